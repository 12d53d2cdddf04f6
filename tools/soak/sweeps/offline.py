"""A long offline spell from a played save, and a second start on the folder of a running game.

Offline, the analytics queue must stay within 16 MiB on the disk, and the memory held over all the runs within 15 % of
that over a quarter of them; the short form floods the queue first, as the long one's runs do by themselves. The second
start must refuse with its message, and the first game's progress must be whole afterwards."""

import fcntl
import shutil
import signal
import time

from steps import Fault, Game, completed_of, parallel, played_save, run_game, tail, user_of

QUEUE_MOST_BYTES = 16 << 20
GROWTH_ALLOWED_PERCENT = 15


def offline_spell(soak, runs, flood):
    """The most memory that the bot held over that many runs offline from a copy of the played save, in KiB, and the
    size of the analytics queue on the disk after them."""
    folder = soak.work / f"offline-{runs}"
    script = f"wait 5\nanalytics {flood}\nwait 5\nbot {runs}" if flood else f"bot {runs}"
    shutil.copytree(played_save(soak), folder, symlinks=True)
    status, peak = run_game(soak, folder / "data", script, 2, folder / "out", options=("--offline",), measured=True)
    if status != 0:
        raise Fault(f"  {runs} runs offline failed:\n{tail(folder / 'out')}")
    return peak, sum(file.stat().st_size for file in (folder / "data").glob("database.bytes*"))


def held(lock):
    """Whether a game holds that lock."""
    try:
        with open(lock) as file:
            fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return False
    except BlockingIOError:
        return True
    except OSError:
        return False


def second_start(soak):
    folder = soak.work / "second"
    shutil.copytree(played_save(soak), folder, symlinks=True)
    first = Game(soak, folder / "data", "bot 10", 3, folder / "first")
    # Once the first game holds its folder, and has played a little, it is held still while the second start meets
    # it: on a quiet machine its ten runs may be over before a second start would come.
    while first.running() and not held(folder / "data/running.lock"):
        time.sleep(0.05)
    time.sleep(0.5)
    if not first.running():
        raise Fault(f"  the first game ended before a second start could meet it:\n{tail(folder / 'first')}")
    first.kill(signal.SIGSTOP)
    try:
        user, completed = user_of(folder), completed_of(folder)
        status, _ = run_game(soak, folder / "data", "bot 1", 4, folder / "second")
    finally:
        first.kill(signal.SIGCONT)
    said = (folder / "second").read_text(errors="replace")
    if status == 0 or "already running" not in said:
        raise Fault(f"  a second start on the folder of a running game did not refuse:\n{tail(folder / 'second', 5)}")
    if first.wait()[0] != 0:
        raise Fault(f"  the first game failed after a second start:\n{tail(folder / 'first')}")
    if user_of(folder) != user or completed_of(folder) < completed:
        now = f"{user_of(folder)} {completed_of(folder)}"
        raise Fault(f"  the first game's progress went from {user} {completed} to {now}")
    print(f'  a second start said "{said.splitlines()[0]}"; the first game\'s progress is whole')


def run(soak):
    runs, flood = soak.sized((40, 30000), (200, 0))
    quarter = runs // 4
    print(f"Offline: {runs} runs from a played save, against {quarter}; then a second start on a running game")
    played_save(soak)
    (short, _), (long, queue) = parallel(soak, lambda spell: offline_spell(soak, spell, flood), (quarter, runs))
    print(f"  memory: {short} KiB at most over {quarter} runs, {long} KiB over {runs}; the queue: {queue} bytes")
    if queue > QUEUE_MOST_BYTES:
        raise Fault(f"  the analytics queue outgrew its bound of {QUEUE_MOST_BYTES} bytes")
    if long * 100 > short * (100 + GROWTH_ALLOWED_PERCENT):
        raise Fault(f"  the long spell held more than {GROWTH_ALLOWED_PERCENT}% more")
    second_start(soak)
