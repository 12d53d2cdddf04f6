"""A restless player who taps anything, drags, pauses, moves the clock and loses the network.

It fails on any logged error but a refused purchase, and at the first frame in which more than one window takes taps."""

from steps import parallel, play

COUNTS = ("touches", "drags", "pauses", "clock_jumps", "network_changes")


def run(soak):
    seeds, moves = soak.sized((2, 20000), (8, 125000))
    print(f"Restless player: {moves} moves from each of {seeds} seeds")
    folders = parallel(soak, lambda seed: play(soak, "monkey", seed, f"monkey {moves}"), range(1, seeds + 1))
    totals = dict.fromkeys(COUNTS, 0)
    for folder in folders:
        for line in (folder / "out").read_text().splitlines():
            if line.startswith("touches="):
                for count, value in (field.split("=") for field in line.split()):
                    totals[count] += int(value)
    print("  " + " ".join(f"{count}={value}" for count, value in totals.items()))
