"""Kills while the analytics queue stores a flood, each followed by a start that finds it whole.

A kill must leave nothing of the queue set aside, and the start after it must play a run with no error logged."""

import random
import time

from steps import Fault, Game, must_play, parallel

CHAINS = 4


def size_of(path):
    try:
        return path.stat().st_size
    except OSError:
        return 0


def queue_kill_chain(soak, kills, chain):
    folder = soak.work / f"queue-{chain}"
    data = folder / "data"
    wal = data / "database.bytes-wal"
    # A first start, so that each killed one has its consent and reaches its analytics at once.
    must_play(soak, data, "bot 1", chain, folder / "out-0", f"the first start of queue chain {chain} failed")
    for round in range(1, kills // CHAINS + 1):
        out = folder / f"out-{round}"
        game = Game(soak, data, "wait 5\nanalytics 20000\nbot 40", chain * 1000 + round, out)
        while game.running() and not any(line.startswith("analytics=") for line in out.read_text().splitlines()):
            time.sleep(0.01)
        # The sender's next pass begins storing them within a second; the kill comes while it is at it.
        before = size_of(wal)
        for _ in range(300):
            if size_of(wal) != before:
                break
            time.sleep(0.005)
        time.sleep(random.randrange(400) / 1000)
        game.kill()
        game.wait()
        if any(data.glob("database.bytes*.bad*")):
            raise Fault(f"kill {round} of queue chain {chain} left a damaged analytics queue")
        must_play(soak, data, "bot 1", chain * 1000 + round, out,
                  f"the start after kill {round} of queue chain {chain} failed")


def run(soak):
    kills = soak.sized(8, 40)
    print(f"Analytics queue: {kills} kills while it stores, in {CHAINS} chains")
    parallel(soak, lambda chain: queue_kill_chain(soak, kills, chain), range(1, CHAINS + 1))
    print("  every queue was whole")
