"""Draws the balance charts with matplotlib and writes the report as one HTML file that opens offline."""

import collections
import html
import io
import json
import statistics
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import FuncFormatter, PercentFormatter  # noqa: E402

from data import SessionResult, session_row  # noqa: E402

COLOURS = {"casual": "#e07b39", "steady": "#3a7dc9", "expert": "#3aa661"}
KINDS = ["barrier", "wide barrier", "rock"]
MANOEUVRES = ["straight", "lane change", "jump"]
THEMES = ["grass", "snow", "desert", "hell", "heaven"]
LEVELS = [1, 2, 3, 4, 5, 6]
LEVEL_SPEEDS = {1: 20, 2: 25, 3: 30, 4: 35, 5: 40, 6: 45}

plt.rcParams.update({
    "svg.fonttype": "none",  # text stays text: small files that the browser sets in its own font
    "svg.hashsalt": "glumo-balance",  # the same data draws the same file
    "font.size": 9,
    "axes.spines.top": False,
    "axes.spines.right": False,
    "axes.grid": True,
    "grid.alpha": 0.3,
})

thousands = FuncFormatter(lambda v, _: f"{v / 1000:,.0f}k" if abs(v) >= 1000 else f"{v:,.0f}")


def svg(fig) -> str:
    buffer = io.StringIO()
    fig.savefig(buffer, format="svg", bbox_inches="tight", metadata={"Date": None})
    plt.close(fig)
    text = buffer.getvalue()
    return text[text.index("<svg"):]


def survival(times, died):
    """Kaplan-Meier: the share still alive after each time, runs alive at the end counted up to there."""
    pairs = sorted(zip(times, died))
    at_risk, share = len(pairs), 1.0
    xs, ys = [0.0], [1.0]
    i = 0
    while i < len(pairs):
        t, deaths, leaving = pairs[i][0], 0, 0
        while i < len(pairs) and pairs[i][0] == t:
            deaths += pairs[i][1]
            leaving += 1
            i += 1
        if deaths:
            share *= 1.0 - deaths / at_risk
            xs.append(t)
            ys.append(share)
        at_risk -= leaving
    if pairs:
        xs.append(pairs[-1][0])
        ys.append(share)
    return xs, ys


def share_at(xs, ys, x):
    value = 1.0
    for at, share in zip(xs, ys):
        if at > x:
            break
        value = share
    return value


def median_of(xs, ys):
    for at, share in zip(xs, ys):
        if share <= 0.5:
            return at
    return None


class Skill:
    """Everything the report says about one level, worked out once."""

    def __init__(self, name: str, results: list[SessionResult]):
        self.name = name
        self.results = results
        self.minutes = sum(r.minutes for r in results)
        self.deaths = [d for r in results for d in r.deaths]
        self.runs = [run for r in results for run in r.runs]
        self.continues = [c for r in results for c in r.continues]
        self.offers = [o for r in results for o in r.offers]
        self.by_seconds = survival([run.seconds for run in self.runs], [run.died for run in self.runs])
        self.by_score = survival([run.score for run in self.runs], [run.died for run in self.runs])
        self.gems_per_minute = [r.gems_collected / r.minutes for r in results if r.minutes > 0]
        self.gems_collected = sum(r.gems_collected for r in results)
        self.gems_spent = sum(r.gems_spent for r in results)
        self.rate = self.gems_collected / self.minutes if self.minutes else 0.0

    def count(self, key, values):
        counted = collections.Counter(d[key] for d in self.deaths)
        return [counted.get(v, 0) for v in values]

    def headline(self) -> dict:
        gem_continues = [c for c in self.continues if c["way"] == "gems"]
        return {
            "sessions": len(self.results),
            "minutes": round(self.minutes, 2),
            "deaths": len(self.deaths),
            "deathsPer10Minutes": round(10 * len(self.deaths) / self.minutes, 2) if self.minutes else None,
            "runs": len(self.runs),
            "medianRunSeconds": median_of(*self.by_seconds),
            "aliveAt60s": round(share_at(*self.by_seconds, 60.0), 3),
            "aliveAt180s": round(share_at(*self.by_seconds, 180.0), 3),
            "medianRunScore": median_of(*self.by_score),
            "gemsCollected": self.gems_collected,
            "gemsPerMinute": round(self.rate, 2),
            "gemsSpent": self.gems_spent,
            "gemContinues": len(gem_continues),
            "advertContinues": len(self.continues) - len(gem_continues),
        }


def chart_survival(skills: list[Skill], seconds: float) -> str:
    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 3.4))
    for s in skills:
        label = f"{s.name} ({len(s.runs)} runs)"
        left.plot(*s.by_seconds, drawstyle="steps-post", color=COLOURS[s.name], label=label)
        right.plot(*s.by_score, drawstyle="steps-post", color=COLOURS[s.name], label=label)
    left.set(title="Runs still alive, by seconds of play", xlabel="seconds since the run started", xlim=(0, seconds))
    right.set(title="Runs still alive, by score", xlabel="score")
    right.xaxis.set_major_formatter(thousands)
    for ax in (left, right):
        ax.set_ylim(0, 1.02)
        ax.yaxis.set_major_formatter(PercentFormatter(1.0))
        ax.legend(frameon=False)
    return svg(fig)


def chart_causes(skills: list[Skill]) -> str:
    panels = [
        ("What was hit", "kind", KINDS, ["barrier", "wide\nbarrier", "rock"]),
        ("What the ball was doing", "manoeuvre", MANOEUVRES, ["straight\non", "lane\nchange", "jump"]),
        ("Speed level", "speedLevel", LEVELS, [f"{lv}\n{LEVEL_SPEEDS[lv]}/s" for lv in LEVELS]),
        ("Theme", "theme", THEMES, THEMES),
    ]
    fig, axes = plt.subplots(1, 4, figsize=(13, 3.2), gridspec_kw={"width_ratios": [3, 3, 6, 5]})
    width = 0.8 / max(1, len(skills))
    for ax, (title, key, values, labels) in zip(axes, panels):
        for i, s in enumerate(skills):
            counts = s.count(key, values)
            total = max(1, sum(counts))
            xs = [x + (i - (len(skills) - 1) / 2) * width for x in range(len(values))]
            ax.bar(xs, [c / total for c in counts], width, color=COLOURS[s.name],
                   label=f"{s.name} ({sum(counts)} deaths)")
        ax.set_xticks(range(len(values)), labels)
        ax.set_title(title)
        ax.yaxis.set_major_formatter(PercentFormatter(1.0, decimals=0))
    axes[0].set_ylabel("share of the level's deaths")
    fig.tight_layout(rect=(0, 0, 1, 0.9))
    handles, labels = axes[0].get_legend_handles_labels()
    fig.legend(handles, labels, frameon=False, loc="upper center", ncol=len(skills))
    return svg(fig)


def chart_scores(skills: list[Skill]) -> str:
    fig, ax = plt.subplots(figsize=(6.5, 3.2))
    # Even steps on a log scale from 100; a lower score counts in the first step.
    lowest = 100.0
    top = max([run.final_score for s in skills for run in s.runs] + [lowest * 2])
    bins = [lowest * 2 ** (k / 2) for k in range(0, 60) if lowest * 2 ** ((k - 1) / 2) <= top]
    for s in skills:
        ax.hist([max(run.final_score, lowest) for run in s.runs], bins=bins, histtype="step", linewidth=1.6,
                color=COLOURS[s.name], label=f"{s.name} ({len(s.runs)} runs)")
    ax.set_xscale("log")
    ax.xaxis.set_major_formatter(thousands)
    ax.set(title="Score each run ended on (continues included)", xlabel="score (100 or less in the first step)",
           ylabel="runs")
    ax.legend(frameon=False)
    return svg(fig)


def chart_gems(skills: list[Skill]) -> str:
    fig, ax = plt.subplots(figsize=(4.5, 3.2))
    data = [s.gems_per_minute for s in skills]
    box = ax.boxplot(data, patch_artist=True, widths=0.5)
    ax.set_xticks(range(1, len(skills) + 1), [s.name for s in skills])
    for patch, s in zip(box["boxes"], skills):
        patch.set_facecolor(COLOURS[s.name])
        patch.set_alpha(0.6)
    for i, s in enumerate(skills, start=1):
        ax.annotate(f"{s.rate:.0f}/min", (i, s.rate), textcoords="offset points", xytext=(18, 0), fontsize=8)
    ax.set(title="Gems collected per minute of play", ylabel="gems per minute (one box point a session)")
    return svg(fig)


def chart_continues(skills: list[Skill]) -> str:
    fig, (left, right) = plt.subplots(1, 2, figsize=(9, 3.2))
    rows = ["advert offered", "advert taken", "gems offered", "gems taken"]
    width = 0.8 / max(1, len(skills))
    for i, s in enumerate(skills):
        per10 = 10.0 / s.minutes if s.minutes else 0.0
        values = [
            sum(1 for advert, _ in s.offers if advert) * per10,
            sum(1 for c in s.continues if c["way"] == "advert") * per10,
            sum(1 for _, price in s.offers if price is not None) * per10,
            sum(1 for c in s.continues if c["way"] == "gems") * per10,
        ]
        xs = [x + (i - (len(skills) - 1) / 2) * width for x in range(len(rows))]
        left.bar(xs, values, width, color=COLOURS[s.name], label=s.name)
    left.set_xticks(range(len(rows)), [r.replace(" ", "\n") for r in rows])
    left.set(title="Continue offers per 10 minutes of play", ylabel="per 10 minutes")
    left.legend(frameon=False)
    prices = sorted({c["cost"] for s in skills for c in s.continues if c["way"] == "gems"})
    for i, s in enumerate(skills):
        counted = collections.Counter(c["cost"] for c in s.continues if c["way"] == "gems")
        xs = [x + (i - (len(skills) - 1) / 2) * width for x in range(len(prices))]
        right.bar(xs, [counted.get(p, 0) for p in prices], width, color=COLOURS[s.name], label=s.name)
    right.set_xticks(range(len(prices)), [f"{p:,}" for p in prices])
    right.set(title="Gem continues taken, by the price paid", xlabel="gems paid", ylabel="continues")
    if not prices:
        right.text(0.5, 0.5, "no gem continue was taken", ha="center", transform=right.transAxes)
    return svg(fig)


def afford_table(skills: list[Skill], catalogue: list[dict]) -> str:
    head = "".join(f"<th>{html.escape(s.name)}</th>" for s in skills)
    rows = []
    for item in catalogue:
        cells = []
        for s in skills:
            if item["alwaysOwned"]:
                cells.append("<td>owned from the start</td>")
            elif s.rate > 0:
                cells.append(f"<td>{item['price'] / s.rate:,.1f}</td>")
            else:
                cells.append("<td>never</td>")
        rows.append(f"<tr><td>{item['kind']}</td><td>{html.escape(item['name'])}</td>"
                    f"<td>{item['price']:,}</td>{''.join(cells)}</tr>")
    return (f"<table class='afford'><tr><th>kind</th><th>item</th><th>price (gems)</th>{head}</tr>"
            + "".join(rows) + "</table>")


def headline_table(skills: list[Skill]) -> str:
    rows = [
        ("sessions × minutes", lambda s, h: f"{h['sessions']} × {s.results[0].minutes:g}" if s.results else "-"),
        ("deaths per 10 minutes", lambda s, h: f"{h['deathsPer10Minutes']}"),
        ("half of the runs end by", lambda s, h: seconds_text(h["medianRunSeconds"])),
        ("runs alive after 1 minute", lambda s, h: f"{h['aliveAt60s']:.0%}"),
        ("runs alive after 3 minutes", lambda s, h: f"{h['aliveAt180s']:.0%}"),
        ("half of the runs die below score", lambda s, h: score_text(h["medianRunScore"])),
        ("gems collected per minute", lambda s, h: f"{h['gemsPerMinute']:.1f}"),
        ("gems spent on continues (share of collected)",
         lambda s, h: f"{h['gemsSpent']:,} ({h['gemsSpent'] / max(1, h['gemsCollected']):.0%})"),
        ("continues taken: gems / advert", lambda s, h: f"{h['gemContinues']} / {h['advertContinues']}"),
    ]
    heads = [s.headline() for s in skills]
    out = ["<table class='headline'><tr><th></th>"
           + "".join(f"<th style='color:{COLOURS[s.name]}'>{s.name}</th>" for s in skills) + "</tr>"]
    for label, cell in rows:
        out.append(f"<tr><td>{label}</td>" + "".join(f"<td>{cell(s, h)}</td>" for s, h in zip(skills, heads))
                   + "</tr>")
    return "".join(out) + "</table>"


def seconds_text(seconds):
    return "no half died" if seconds is None else f"{seconds:.0f} s"


def score_text(score):
    return "no half died" if score is None else f"{score:,.0f}"


def reading(skills: list[Skill], seconds: float) -> str:
    """What the numbers say, one line a level, worked out from them."""
    lines = []
    for s in skills:
        h = s.headline()
        if not s.deaths:
            lines.append(f"<li><b>{s.name}</b>: no death in {s.minutes:.0f} minutes of play.</li>")
            continue
        causes = collections.Counter((d["kind"], d["manoeuvre"]) for d in s.deaths).most_common(1)[0]
        fast = sum(1 for d in s.deaths if d["speedLevel"] >= 4) / len(s.deaths)
        median = h["medianRunSeconds"]
        when = (f"half of the runs end by {median:.0f} s (score {h['medianRunScore']:,.0f})" if median is not None
                else f"more than half of the runs are still alive after {seconds:.0f} s")
        hat = 1500 / s.rate if s.rate else float("inf")
        lines.append(
            f"<li><b>{s.name}</b>: {when}; {h['deathsPer10Minutes']} deaths per 10 minutes, "
            f"{fast:.0%} of them at speed level 4 or faster; the commonest is a {causes[0][0]} hit "
            f"{'going ' if causes[0][1] == 'straight' else 'in a '}{causes[0][1]} "
            f"({causes[1] / len(s.deaths):.0%}). {s.rate:.0f} gems a minute: a hat takes {hat:.0f} minutes.</li>")
    everyone = [d for s in skills for d in s.deaths]
    if everyone:
        themes = collections.Counter(d["theme"] for d in everyone)
        shares = [themes.get(t, 0) / len(everyone) for t in THEMES]
        wide = {s.name: sum(1 for d in s.deaths if d["kind"] == "wide barrier") / max(1, len(s.deaths))
                for s in skills}
        lines.append(
            "<li>The wide barrier, one obstacle in nine and the only one that must be jumped, takes "
            + ", ".join(f"{share:.0%} of {name}" for name, share in wide.items())
            + f" deaths. The theme makes little difference: each takes {min(shares):.0%} to {max(shares):.0%} "
            "of all deaths.</li>")
    return "<ul>" + "".join(lines) + "</ul>"


def levels_table(skills: list[Skill]) -> str:
    rows = []
    for s in skills:
        level = next((r.level for r in s.results if r.level), {})
        if "sightDistance" not in level:
            continue
        rows.append(f"<tr><td style='color:{COLOURS[s.name]}'>{s.name}</td><td>{level['sightDistance']:g}</td>"
                    f"<td>{level['reactionSeconds']:g}</td><td>{level['misjudgeChance']:.1%}</td>"
                    f"<td>±{level['misreadSeconds']:g}</td></tr>")
    return ("<table class='headline'><tr><th>level</th><th>sight (units ahead)</th><th>reaction (s)</th>"
            "<th>misreads</th><th>by up to (s)</th></tr>" + "".join(rows) + "</table>")


def death_list(skill: Skill) -> str:
    rows = []
    for d in sorted(skill.deaths, key=lambda d: (d["seed"], d["time"])):
        rows.append(
            f"<tr><td>{d['seed']}</td><td>{d['death']}</td><td>{d['replayAt']}</td><td>{d['score']:,.0f}</td>"
            f"<td>{d['obstacle']} ({d['kind']})</td><td>{d['manoeuvre']}</td><td>{d['speedLevel']}</td>"
            f"<td>{d['theme']}</td><td><code>{html.escape(d['command'])}</code> at {d['replayAt']}</td></tr>")
    return (f"<details><summary>{skill.name}: {len(skill.deaths)} deaths</summary><table class='deaths'>"
            "<tr><th>seed</th><th>death of the run</th><th>at</th><th>score</th><th>hit</th><th>doing</th>"
            "<th>level</th><th>theme</th><th>to see it again</th></tr>" + "".join(rows) + "</table></details>")


STYLE = """
body{font-family:'DejaVu Sans',sans-serif;margin:24px;color:#222;max-width:1320px}
h1{font-size:22px;margin-bottom:4px} h2{font-size:16px;margin-top:28px}
table{border-collapse:collapse;font-size:12px} td,th{border-bottom:1px solid #ddd;padding:3px 8px;text-align:left}
table.headline td:not(:first-child),table.afford td:nth-child(n+3){text-align:right}
.note{color:#666;font-size:12px} .charts{display:flex;flex-wrap:wrap;gap:12px} svg{max-width:100%;height:auto}
code{font-size:11px}
"""


def write(out: Path, results: list[SessionResult], seconds: float, notes: list[str]) -> Path:
    by_skill = collections.defaultdict(list)
    for r in results:
        by_skill[r.session.skill].append(r)
    skills = [Skill(name, by_skill[name]) for name in ("casual", "steady", "expert") if name in by_skill]
    catalogue = next((r.catalogue for r in results if r.catalogue), [])
    numbers = {
        "skills": {s.name: s.headline() for s in skills},
        "sessions": [session_row(r) for r in results],
    }
    seeds = len({r.session.seed for r in results})
    body = [
        "<h1>Glumo balance report</h1>",
        f"<p class='note'>{seeds} seeds × {seconds / 60:g} simulated minutes for each level, the bot playing "
        f"from a fresh save in the run scene. A run lasts from its start (or a retry) to its first death; runs "
        f"still alive at the end count as alive up to there. Raw data: deaths.csv, sessions.csv, "
        f"sessions/*.events.jsonl.</p>",
        *[f"<p class='note'>{html.escape(n)}</p>" for n in notes],
        "<h2>What it says</h2>", reading(skills, seconds), headline_table(skills),
        "<h2>The levels</h2>",
        "<p class='note'>The bot plays each level as a player of it would: it knows of an obstacle only once it "
        "is within its sight (the fog begins 40 units ahead; obstacles stand 10 apart) and its reaction time "
        "has passed, and it misreads the distance of a share of them, swiping or jumping early or late.</p>",
        levels_table(skills),
        "<h2>Survival</h2>", chart_survival(skills, seconds),
        "<h2>Deaths by cause</h2>", chart_causes(skills),
        "<h2>Scores, gems and continues</h2>",
        "<div class='charts'>", chart_scores(skills), chart_gems(skills), chart_continues(skills), "</div>",
        "<h2>Minutes of play to afford</h2>",
        "<p class='note'>The item's price over the gems a level collects per minute (the game banks them at "
        "each death), continues not subtracted.</p>",
        afford_table(skills, catalogue),
        "<h2>Every death, and how to see it again</h2>",
        *[death_list(s) for s in skills],
        "<script type='application/json' id='balance-numbers'>"
        + json.dumps(numbers).replace("</", "<\\/") + "</script>",
    ]
    page = ("<!DOCTYPE html><html lang='en'><head><meta charset='utf-8'><title>Glumo balance report</title>"
            f"<style>{STYLE}</style></head><body>" + "\n".join(body) + "</body></html>\n")
    path = out / "report.html"
    path.write_text(page)
    return path
