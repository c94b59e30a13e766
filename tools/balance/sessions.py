"""Plays the balance sessions: one headless game a seed and skill, as many at once as there are cores."""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

SKILLS = ("casual", "steady", "expert")
RUN_SCENE = "OYUN"


@dataclass(frozen=True)
class Session:
    skill: str
    seed: int
    seconds: float
    events: Path  # the game's --events file
    dump: Path  # the game's --dump-state file
    replay: Path | None  # the game's --record file, when this build records

    @property
    def name(self) -> str:
        return f"{self.skill}-{self.seed:04d}"


def records(glumo: str) -> bool:
    """Whether this build of the game can record a replay (its --help lists --record)."""
    help_text = subprocess.run([glumo, "--help"], capture_output=True, text=True, check=False).stdout
    return "--record" in help_text


def plan(out: Path, skills, seeds: range, seconds: float, recording: bool) -> list[Session]:
    sessions_dir = out / "sessions"
    replays_dir = out / "replays"
    sessions = []
    for skill in skills:
        for seed in seeds:
            name = f"{skill}-{seed:04d}"
            sessions.append(
                Session(
                    skill,
                    seed,
                    seconds,
                    sessions_dir / f"{name}.events.jsonl",
                    sessions_dir / f"{name}.dump.json",
                    replays_dir / f"{name}.replay" if recording else None,
                )
            )
    return sessions


def command(glumo: str, session: Session, data_dir: str) -> list[str]:
    """The game's command line for a session; play_command() is the same without the files."""
    line = play_command(glumo, session) + [
        "--data-dir", data_dir,
        "--events", str(session.events),
        "--dump-state", str(session.dump),
        "--quiet",
    ]
    if session.replay is not None:
        line += ["--record", str(session.replay)]
    return line


def play_command(glumo: str, session: Session) -> list[str]:
    """The session as anyone can play it again: the same seed gives the same session."""
    return [
        glumo, "--headless", "--scene", RUN_SCENE, "--autoplay", "--skill", session.skill,
        "--seed", str(session.seed), "--seconds", f"{session.seconds:g}",
    ]


def play_one(glumo: str, session: Session) -> str | None:
    """Plays one session in a fresh data folder; None, or what went wrong."""
    scratch = tempfile.mkdtemp(prefix="glumo-balance-")
    try:
        # The game's own log file goes to the scratch folder too, not to the user's.
        env = dict(os.environ, XDG_STATE_HOME=scratch)
        result = subprocess.run(
            command(glumo, session, os.path.join(scratch, "data")),
            capture_output=True, text=True, env=env, check=False,
        )
        if result.returncode != 0:
            return f"{session.name}: exit {result.returncode}: {result.stderr.strip()[-400:]}"
        return None
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def cores() -> int:
    """The cores this process may run on (taskset narrows them)."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:
        return max(1, os.cpu_count() or 1)


class Progress:
    """A one-line bar on stderr, redrawn in place on a terminal and every tenth otherwise."""

    def __init__(self, total: int):
        self.total = total
        self.done = 0
        self.start = time.monotonic()
        self.tty = sys.stderr.isatty()
        self.last_tenth = -1

    def step(self):
        self.done += 1
        tenth = self.done * 10 // self.total
        if not self.tty and tenth == self.last_tenth and self.done != self.total:
            return
        self.last_tenth = tenth
        width = 30
        filled = self.done * width // self.total
        elapsed = time.monotonic() - self.start
        line = f"[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} sessions, {elapsed:.0f} s"
        sys.stderr.write(("\r" if self.tty else "") + line + ("" if self.tty else "\n"))
        if self.tty and self.done == self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def play_all(glumo: str, sessions: list[Session], jobs: int) -> list[str]:
    """Plays every session, jobs at a time; the problems of the ones that failed."""
    for session in sessions:
        session.events.parent.mkdir(parents=True, exist_ok=True)
        if session.replay is not None:
            session.replay.parent.mkdir(parents=True, exist_ok=True)
    progress = Progress(len(sessions))
    problems = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play_one, glumo, s) for s in sessions]
        for future in concurrent.futures.as_completed(futures):
            progress.step()
            if problem := future.result():
                problems.append(problem)
    return sorted(problems)
