"""scripts/balance: plays the bot's sessions headless and writes build/balance/report.html."""

import argparse
import os
import sys
import time
from pathlib import Path

import data
import report
import sessions


def positive_int(text: str) -> int:
    value = int(text)
    if value < 1:
        raise argparse.ArgumentTypeError(f"'{text}' is not a whole number of 1 or more")
    return value


def positive_minutes(text: str) -> float:
    try:
        value = float(text)
    except ValueError:
        value = -1.0
    if not 0.0 < value <= 600.0:
        raise argparse.ArgumentTypeError(f"'{text}' is not a number of minutes above 0 and at most 600")
    return value


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(prog="scripts/balance", description=__doc__)
    parser.add_argument("--seeds", type=positive_int, default=100, help="sessions per level, seeds 1..N (100)")
    parser.add_argument("--first-seed", type=positive_int, default=1,
                        help="the first seed, so the seeds are K..K+N-1 (1)")
    parser.add_argument("--minutes", type=positive_minutes, default=10.0, help="simulated minutes a session (10)")
    parser.add_argument("--skill", choices=sessions.SKILLS, help="only this level (default: all three)")
    parser.add_argument("--glumo", required=True, help="the game's binary")
    parser.add_argument("--out", default="build/balance", help="where the report and its data go")
    parser.add_argument("--jobs", type=positive_int, default=sessions.cores(),
                        help="sessions at once (default: the cores this process may use)")
    args = parser.parse_args(argv)
    if not (os.path.isfile(args.glumo) and os.access(args.glumo, os.X_OK)):
        parser.error(f"--glumo: '{args.glumo}' is not a program that can be run")

    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    seconds = args.minutes * 60.0
    notes = []
    recording = sessions.records(args.glumo)
    if not recording:
        notes.append("This build of glumo has no --record: no replays were written; each death names the "
                     "command that plays its session again (the same seed plays the same session).")
        print(f"balance: {notes[-1]}", file=sys.stderr)
    skills = [args.skill] if args.skill else list(sessions.SKILLS)
    plan = sessions.plan(out, skills, range(args.first_seed, args.first_seed + args.seeds), seconds, recording)
    started = time.monotonic()
    problems = sessions.play_all(args.glumo, plan, args.jobs)
    played = time.monotonic() - started
    for problem in problems:
        print(f"balance: {problem}", file=sys.stderr)
    if problems:
        return 1

    results = [data.read(s, "glumo", sessions.play_command(args.glumo, s)) for s in plan]
    data.write_csv(out, results)
    path = report.write(out, results, seconds, notes)
    print(f"balance: {len(plan)} sessions of {args.minutes:g} minutes in {played:.1f} s on {args.jobs} "
          f"cores; the report is {path}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
