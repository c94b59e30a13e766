"""Reads the sessions' event files into runs, deaths and continues, and writes them as CSV."""

import csv
import json
import shlex
from dataclasses import dataclass, field
from pathlib import Path

from sessions import Session


@dataclass
class Run:
    """From a run's start (the first or a retry) to its first death, or to the session's end."""
    seconds: float  # to the first death, or to the end while still alive
    score: float
    died: bool
    final_score: float = 0.0  # the score the run ended on, continues included


@dataclass
class SessionResult:
    session: Session
    minutes: float
    deaths: list = field(default_factory=list)  # the death lines, each with "command" and "replayAt"
    continues: list = field(default_factory=list)  # the continue lines
    runs: list = field(default_factory=list)
    offers: list = field(default_factory=list)  # per death: (advert offered, gem price offered or None)
    gems_banked: int = 0  # brought in at the deaths: the game adds a stretch's gems to the balance there
    gems_in_hand: int = 0  # collected since the last death when the session ended, not banked yet
    gems_spent: int = 0
    high_score: float = 0.0  # the best score at a death: what the game saves as its high score
    end: dict = field(default_factory=dict)
    catalogue: list = field(default_factory=list)
    level: dict = field(default_factory=dict)  # what the bot's skill is, as the game tells it

    @property
    def gems_collected(self) -> int:
        return self.gems_banked + self.gems_in_hand


def clock(seconds: float) -> str:
    minutes, rest = divmod(seconds, 60.0)
    return f"{int(minutes)}:{rest:04.1f}"


def replay_command(session: Session, glumo_name: str, play_line: list[str]) -> str:
    """The command that shows the session again: its replay, or else the same seed played again
    from a fresh save, as the session was."""
    if session.replay is not None:
        return shlex.join([glumo_name, "--replay", str(session.replay)])
    return shlex.join([glumo_name] + play_line[1:]) + ' --data-dir "$(mktemp -d)"'



def read(session: Session, glumo_name: str, play_line: list[str]) -> SessionResult:
    lines = [json.loads(line) for line in session.events.read_text().splitlines() if line.strip()]
    result = SessionResult(session, session.seconds / 60.0)
    command = replay_command(session, glumo_name, play_line)
    run = None  # the run in progress
    run_start = 0.0
    for line in lines:
        kind = line["event"]
        if kind == "session":
            result.catalogue = line["catalogue"]
            result.level = line["skill"]
        elif kind == "run":
            run = Run(0.0, 0.0, False)
            run_start = line["time"]
            result.runs.append(run)
        elif kind == "death":
            result.deaths.append(dict(line, command=command, replayAt=clock(line["time"]), seed=session.seed))
            result.offers.append((line["offers"]["advert"], line["offers"]["gemPrice"]))
            result.gems_banked += line["gems"]
            result.high_score = max(result.high_score, line["score"])
            if run is not None:
                if not run.died:
                    run.seconds, run.score, run.died = line["time"] - run_start, line["score"], True
                run.final_score = line["score"]
        elif kind == "continue":
            result.continues.append(line)
            result.gems_spent += line["cost"]
        elif kind == "end":
            result.end = line
            result.gems_in_hand = line.get("gemsInHand", 0)
            if run is not None and line.get("alive"):
                run.final_score = line["score"]
                if not run.died:
                    run.seconds, run.score = line["time"] - run_start, line["score"]
    return result


DEATH_COLUMNS = ["skill", "seed", "death", "run", "time", "frame", "runSeconds", "lifeSeconds", "score",
                 "obstacle", "kind", "manoeuvre", "lane", "speed", "speedLevel", "theme", "gems",
                 "balance", "advertOffered", "gemPriceOffered", "command"]
SESSION_COLUMNS = ["skill", "seed", "minutes", "deaths", "runs", "gemsBanked", "gemsInHand", "gemsSpent",
                   "gemContinues",
                   "advertContinues", "highScore", "endScore", "endBalance", "aliveAtEnd"]


def session_row(r: SessionResult) -> dict:
    return {
        "skill": r.session.skill, "seed": r.session.seed, "minutes": r.minutes, "deaths": len(r.deaths),
        "runs": len(r.runs), "gemsBanked": r.gems_banked, "gemsInHand": r.gems_in_hand,
        "gemsSpent": r.gems_spent,
        "gemContinues": sum(1 for c in r.continues if c["way"] == "gems"),
        "advertContinues": sum(1 for c in r.continues if c["way"] == "advert"),
        "highScore": r.high_score, "endScore": r.end.get("score"), "endBalance": r.end.get("balance"),
        "aliveAtEnd": r.end.get("alive"),
    }


def write_csv(out: Path, results: list[SessionResult]):
    with open(out / "deaths.csv", "w", newline="") as f:
        writer = csv.DictWriter(f, DEATH_COLUMNS)
        writer.writeheader()
        for r in results:
            for d in r.deaths:
                writer.writerow({
                    **{k: d.get(k) for k in DEATH_COLUMNS}, "skill": r.session.skill,
                    "advertOffered": d["offers"]["advert"], "gemPriceOffered": d["offers"]["gemPrice"],
                })
    with open(out / "sessions.csv", "w", newline="") as f:
        writer = csv.DictWriter(f, SESSION_COLUMNS)
        writer.writeheader()
        for r in results:
            writer.writerow(session_row(r))
