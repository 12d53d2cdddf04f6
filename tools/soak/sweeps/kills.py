"""Kills at random moments, each followed by a start that must find the same player's save.

Eight chains of kills, each in a folder of its own. A kill must leave no damaged save, and the start after it must carry
on with the same player and play a run without an error."""

import random
import time

from steps import Fault, Game, must_play, parallel, user_of

CHAINS = 8


def kill_chain(soak, kills, chain):
    """A game in one folder, killed again and again, each time at a random moment of play."""
    folder = soak.work / f"kill-{chain}"
    for round in range(1, (kills + CHAINS - 1) // CHAINS + 1):
        before = user_of(folder)
        game = Game(soak, folder / "data", "bot 40", chain * 1000 + round, folder / "out")
        time.sleep(random.randrange(2000) / 1000)
        game.kill()
        game.wait()
        if (folder / "data/files/state.json.bad").exists():
            raise Fault(f"kill {round} of chain {chain} left a damaged save")
        must_play(soak, folder / "data", "bot 1", chain * 1000 + round, folder / "out",
                  f"the start after kill {round} of chain {chain} failed")
        user = user_of(folder)
        if before and user != before:
            raise Fault(f"kill {round} of chain {chain} lost the save: {before} became {user}")


def run(soak):
    kills = soak.sized(16, 200)
    print(f"Kills: {kills} at random moments, in {CHAINS} chains")
    parallel(soak, lambda chain: kill_chain(soak, kills, chain), range(1, CHAINS + 1))
    print("  every start found its save")
