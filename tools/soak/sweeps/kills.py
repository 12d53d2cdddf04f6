"""Kills at random moments, each followed by a start that must find the same player's save, or nothing beside an update.

Eight chains of kills, each in a folder of its own. A kill must leave no damaged save, and the start after it must carry
on with the same player and play a run without an error. Then kills while a soft update is unpacked: the start after
each, offline, must play a run and leave nothing of the install beside the installed update or the packs."""

import random
import time
from pathlib import Path

from steps import Fault, Game, must_play, parallel, publish_update, user_of

CHAINS = 8
# Large enough to be cut short in the middle: an update's unpacking takes a good part of a second.
PADDED_UPDATE_BYTES = 1500 << 10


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


def install_kill(soak, case):
    """A new game killed soon after it begins to unpack a soft update from the built-in back end."""
    folder = soak.work / f"install-kill-{case}"
    folder.mkdir(parents=True, exist_ok=True)
    padded = folder / "energy.json"
    padded.write_text(Path("assets/config/energy.json").read_text() + " " * PADDED_UPDATE_BYTES)
    data = folder / "data"
    publish_update(data, 1, [padded])
    staged = data / "data/updates/68000000.new"
    game = Game(soak, data, "wait 30", case, folder / "out")
    while game.running() and not staged.exists():
        time.sleep(0.001)
    time.sleep(random.randrange(200) / 1000)
    game.kill()
    game.wait()
    must_play(soak, data, "bot 1", case, folder / "out", f"the start after install kill {case} failed", ("--offline",))
    left = [str(path.relative_to(data)) for kind in ("updates", "packs") if (data / "data" / kind).is_dir()
            for path in (data / "data" / kind).iterdir() if path.suffix in (".new", ".old")]
    if left:
        raise Fault(f"the start after install kill {case} left {', '.join(left)}")


def run(soak):
    kills = soak.sized(16, 200)
    print(f"Kills: {kills} at random moments, in {CHAINS} chains")
    parallel(soak, lambda chain: kill_chain(soak, kills, chain), range(1, CHAINS + 1))
    print("  every start found its save")
    installs = soak.sized(4, 28)
    print(f"Kills: {installs} while a soft update is unpacked")
    parallel(soak, lambda case: install_kill(soak, case), range(1, installs + 1))
    print("  every start left nothing of them")
