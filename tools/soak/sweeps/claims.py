"""Every claim and purchase killed in each of its next four frames: whole on the disk or absent.

The drive program looks at the save on the disk after every frame, as a kill at that moment would leave it, and fails at
one that holds a part of what a frame changed (a claim without what it counts, a purchase without its offer's count).
The kinds are read from the game as it plays: the source that each grant carries into the wallet, and each product that
the store delivers; the bot claims, the restless player buys. A start on the folder after each watched game must then
play a run without an error."""

from steps import parallel, play


def claims_seed(soak, seed, runs, moves):
    folder = play(soak, "claims", seed, f"watch-saves\nbot {runs}\nsaves\nmonkey {moves}\nsaves")
    watched = (folder / "out").read_text()
    play(soak, "claims", seed, "bot 1")
    return [line for line in watched.splitlines() if line.startswith("saves=")]


def run(soak):
    seeds, runs, moves = soak.sized((2, 5, 5000), (8, 20, 40000))
    print(f"Claims and purchases: {runs} bot runs and {moves} moves from each of {seeds} seeds, watched")
    # Each summary is "saves=N whole; KIND=COUNT ...; not met: KIND ...", either list left out when it is empty.
    saves, counts, missed, games = 0, {}, {}, 0
    for summaries in parallel(soak, lambda seed: claims_seed(soak, seed, runs, moves), range(1, seeds + 1)):
        for summary in summaries:
            watched, _, unmet = summary.partition("; not met:")
            head, _, met = watched.partition(";")
            saves += int(head.split()[0].removeprefix("saves="))
            for kind, count in (field.split("=") for field in met.split()):
                counts[kind] = counts.get(kind, 0) + int(count)
            for kind in unmet.split():
                missed[kind] = missed.get(kind, 0) + 1
            games += 1
    kinds = "".join(f" {kind}={count}" for kind, count in sorted(counts.items()))
    never = "".join(f" {kind}" for kind, times in sorted(missed.items()) if times == games and kind not in counts)
    print(f"  saves={saves} whole; kinds, each looked over four frames:{kinds}\n  never met:{never}")
