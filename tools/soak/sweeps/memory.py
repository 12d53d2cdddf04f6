"""The memory of a long session against a short one: at most 20 % more.

The bot plays 5 runs from an empty folder, and 20 (50 in the long form) from another. Caches fill, but nothing may grow
with every run."""

from steps import Fault, parallel, run_game, tail

GROWTH_ALLOWED_PERCENT = 20


def peak_kb(soak, runs):
    """The most memory that the bot held over that many runs, in KiB."""
    folder = soak.work / f"memory-{runs}"
    status, peak = run_game(soak, folder / "data", f"bot {runs}", 1, folder / "out", measured=True)
    if status != 0:
        raise Fault(f"  the bot failed over {runs} runs:\n{tail(folder / 'out')}")
    return peak


def run(soak):
    long_runs = soak.sized(20, 50)
    short, long = parallel(soak, lambda runs: peak_kb(soak, runs), (5, long_runs))
    print(f"Memory: {short} KiB at most over 5 runs, {long} KiB over {long_runs}")
    if long * 100 > short * (100 + GROWTH_ALLOWED_PERCENT):
        raise Fault(f"  the long session held more than {GROWTH_ALLOWED_PERCENT}% more")
