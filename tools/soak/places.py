"""The places of the game's folder, as the game itself lists them, and the starts that meet something hostile at one.

The drive program lists every path that went through the game's one opening for writing, its one move into place, its
one removal and its one walk of a folder (--places), over the two starts of `folder_starts`."""

import os
import re
import signal
import subprocess
import time

from steps import UPDATE_SITE, Fault, Game, publish_sound, remove, tail, user_of

PIPE_START_SECONDS = 30
PIPE_QUIT_SECONDS = 20


def folder_starts(soak, folder, listing=None, place=None):
    """A start on a new folder that installs a soft update and plays, then one that finds an older app version in the
    preferences and no update for its own, and plays; with LISTING, each lists its places in LISTING-1 and LISTING-2.
    Returns the starts that took longer than PIPE_START_SECONDS, those that failed, and the player that the save held
    after each start ("" where there was none). A start that set aside what stood at PLACE as damaged may say so with
    an error, as it does of any damaged file; the next start must then play without one."""
    data = folder / "data"
    publish_sound(data)
    late, failed, users = [], [], []
    for round in (1, 2):
        options = ("--places", f"{listing}-{round}") if listing else ()
        if round == 2:
            preferences = data / "preferences.json"
            if preferences.is_file():
                text = preferences.read_text()
                preferences.write_text(re.sub(r'"GameVersion": "[0-9]*"', '"GameVersion": "1"', text))
            (data / UPDATE_SITE / "update.json").unlink(missing_ok=True)
        out = folder / f"out-{round}"
        game = Game(soak, data, f"bot {soak.sized(1, 3)}", round, out, options=options)
        status, _ = game.wait(PIPE_START_SECONDS)
        users.append(user_of(folder))
        if game.late:
            late.append(f"start {round}")
            continue
        # The error that any damaged file gets.
        if status != 0 and place and round == 1 and (data / f"{place}.bad").exists() and re.search(
                r"^Line 1 \(bot [0-9]*\): The game logged an error", out.read_text(errors="replace"), re.MULTILINE):
            status = 0
        if status != 0:
            failed.append(round)
    return late, failed, users


def folder_places(soak, *uses):
    """The paths within the folder that the game's starts used in one of those ways, sorted."""
    folder = soak.work / "places"
    if not (folder / "done").exists():
        folder_starts(soak, folder, folder / "used")
        listings = [folder / "used-1", folder / "used-2"]
        if not all(listing.is_file() and listing.stat().st_size for listing in listings):
            ends = "\n".join(tail(folder / f"out-{round}") for round in (1, 2))
            raise Fault(f"  the starts that list the places failed:\n{ends}")
        (folder / "done").touch()
    lines = (folder / "used-1").read_text().splitlines() + (folder / "used-2").read_text().splitlines()
    return sorted({line.split(" ", 1)[1] for line in lines if line.split(" ", 1)[0] in uses})


def place_case(soak, kind, place):
    """A new folder with a link to a folder elsewhere (KIND link) or a named pipe (KIND pipe) at PLACE, met by the
    starts: a link must leave the file it leads to, and every start must end within PIPE_START_SECONDS and end well.
    A pipe must then let the desktop game end within PIPE_QUIT_SECONDS of a request to terminate."""
    folder = soak.work / f"{kind}-{place.replace('/', '_')}"
    outside = folder.with_name(folder.name + "-outside")
    at = folder / "data" / place
    at.parent.mkdir(parents=True, exist_ok=True)
    outside.mkdir(parents=True, exist_ok=True)
    (outside / "kept").write_text("not the game's\n")
    if kind == "link":
        at.symlink_to(outside)
    else:
        os.mkfifo(at)
    late, failed, _ = folder_starts(soak, folder, place=place)
    if late:
        raise Fault(f"a {kind} at {place}: {' and '.join(late)} did not end within {PIPE_START_SECONDS} s")
    try:
        kept = (outside / "kept").read_text()
    except OSError:
        kept = ""
    if kept != "not the game's\n":
        raise Fault(f"a link at {place}: the file it led to is gone")
    if failed:
        raise Fault(f"a {kind} at {place}: {' and '.join(f'start {n}' for n in failed)} failed:\n"
                    + tail(folder / f"out-{failed[-1]}"))
    if kind == "pipe":
        desktop_meets_pipe(soak, folder, place)


def desktop_meets_pipe(soak, folder, place):
    """The desktop game, whose folder is Brasswick in the data home, meets the pipe as the drive program did, and must
    end well within PIPE_QUIT_SECONDS of a request to terminate."""
    at = folder / "data" / place
    remove(at)
    at.parent.mkdir(parents=True, exist_ok=True)
    os.mkfifo(at)
    (folder / "home").mkdir()
    (folder / "data").rename(folder / "home/Brasswick")
    environment = dict(os.environ, XDG_DATA_HOME=str(folder / "home"), SDL_VIDEODRIVER="offscreen",
                       SDL_AUDIODRIVER="dummy")
    with open(folder / "desktop", "wb") as out:
        game = subprocess.Popen([soak.game], stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                env=environment)
    time.sleep(3)
    game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(PIPE_QUIT_SECONDS)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        raise Fault(f"a pipe at {place}: the desktop game did not end within {PIPE_QUIT_SECONDS} s of a request to "
                    "terminate")
    # Asked to terminate, the game quits as a player's closing of its window does.
    if status != 0:
        raise Fault(f"a pipe at {place}: the desktop game ended with status {status}:\n{tail(folder / 'desktop')}")
