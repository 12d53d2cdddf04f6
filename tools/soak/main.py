"""Plays the release build harder than any test does, sweep by sweep, and fails at the end of the first sweep that
finds a fault. `scripts/soak` builds what the sweeps play and runs this."""

import argparse
import os
import signal
import sys
import tempfile
from pathlib import Path

from steps import Fault, Soak, end_every_game
from sweeps import SWEEPS

ABOUT = """Plays the release build harder than any test does, and fails at the end of the first sweep that finds a
fault. With no names, every sweep runs, in the order below; with names, only those. JOBS sets how many games play at
once (as many as there are cores by default)."""

SHORT = """a taste of each sweep, as CI runs it: fewer seeds, runs and kills, a sample of the broken updates, every
nineteenth of the damaged saves (an odd stride meets all four ends of the integers), and a sample of the numbers of
the content and of the save; both forms meet every way of the hostile host"""


def summary(sweep):
    return sweep.__doc__.strip().splitlines()[0]


def options():
    parser = argparse.ArgumentParser(
        prog="scripts/soak",
        description=ABOUT,
        epilog="sweeps:\n" + "\n".join(f"  {name:<11} {summary(sweep)}" for name, sweep in SWEEPS.items()),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("--short", action="store_true", help=SHORT)
    parser.add_argument("--programs", action="store_true",
                        help=argparse.SUPPRESS)  # what the chosen sweeps play, for the build
    parser.add_argument("sweeps", nargs="*", metavar="SWEEP", help="a sweep to run (all when none is named)")
    chosen = parser.parse_args()
    unknown = [name for name in chosen.sweeps if name not in SWEEPS]
    if unknown:
        parser.error(f"no sweep is named {', '.join(unknown)}; the sweeps are {' '.join(SWEEPS)}")
    return chosen


def main():
    chosen = options()
    root = Path(__file__).resolve().parents[2]
    os.chdir(root)
    wanted = [sweep for name, sweep in SWEEPS.items() if not chosen.sweeps or name in chosen.sweeps]
    if chosen.programs:
        programs = {"brasswick-drive", "brasswick-check"}
        for sweep in wanted:
            programs |= set(getattr(sweep, "PROGRAMS", ()))
        print(" ".join(sorted(programs)))
        return 0
    sys.stdout.reconfigure(line_buffering=True)
    jobs = int(os.environ.get("JOBS") or os.cpu_count())
    # A request to terminate ends the soak as Ctrl+C does: its games, the hostile host and its folder go with it.
    signal.signal(signal.SIGTERM, stopped)
    with tempfile.TemporaryDirectory() as work:
        soak = Soak(root, work, chosen.short, jobs)
        try:
            for sweep in wanted:
                sweep.run(soak)
        except Fault as fault:
            if str(fault):
                print(fault)
            return 1
        except KeyboardInterrupt:
            print("the soak was stopped", file=sys.stderr)
            return 130
        finally:
            end_every_game()
    return 0


def stopped(number, frame):
    raise KeyboardInterrupt


if __name__ == "__main__":
    sys.exit(main())
