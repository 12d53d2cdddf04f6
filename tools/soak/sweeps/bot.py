"""The bot over many seeds, and over a staged boss whose fall brings two levels at once.

Every run must end without a logged error or a stall, and the staged boss's run, in which windows pile up as seldom
otherwise, fails at the first frame in which more than one window takes taps."""

from steps import parallel, play


def run(soak):
    seeds, runs = soak.sized((2, 5), (20, 50))
    print(f"Bot: {runs} runs from each of {seeds} seeds")
    # Runs seldom end as the staged boss's does: two levels' cards and the result over the fight, which must take taps
    # one at a time.
    games = [("bot", seed, f"bot {runs}") for seed in range(1, seeds + 1)] + [("bot-boss", 1, "boss-two-levels")]
    folders = parallel(soak, lambda game: play(soak, *game), games)
    total = wins = fallen = games = 0
    for folder in folders:
        for line in (folder / "out").read_text().splitlines():
            if line.startswith("runs="):
                score = dict(field.split("=") for field in line.split())
                total += int(score["runs"])
                wins += int(score["wins"])
                fallen += int(score["completed"]) > 0
                games += 1
    print(f"  runs={total} wins={wins}; on {fallen} of {games} seeds an island fell")
