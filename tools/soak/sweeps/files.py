"""A plain file at each place that the game makes a folder: set aside, kept, and the save survives a restart.

The file stands there from before the first of two starts on a new folder (as in `links`). The first start must set it
aside within the game's folder, its bytes whole, and make the folder; it may say so with an error, as of any damaged
file. Both starts must end well, and the second, a restart, must find the player that the first saved.

One kind of place differs: one that the game also removes before it makes it is its own scratch (a soft update is
staged there), and what stands there may go."""

from places import PIPE_START_SECONDS, folder_places, folder_starts
from steps import Fault, parallel, set_aside_copies, tail

NOT_A_FOLDER = b"a file where a folder belongs\n"


def file_case(soak, place, scratch):
    folder = soak.work / f"file-{place.replace('/', '_')}"
    at = folder / "data" / place
    at.parent.mkdir(parents=True, exist_ok=True)
    at.write_bytes(NOT_A_FOLDER)
    late, failed, users = folder_starts(soak, folder, place=place)
    if late:
        raise Fault(f"a file at {place}: {' and '.join(late)} did not end within {PIPE_START_SECONDS} s")
    if failed:
        raise Fault(f"a file at {place}: {' and '.join(f'start {n}' for n in failed)} failed:\n"
                    + tail(folder / f"out-{failed[-1]}"))
    kept = [copy for copy in set_aside_copies(at.parent, at.name) if copy.is_file()
            and copy.read_bytes() == NOT_A_FOLDER]
    if not scratch:
        if not kept:
            left = "left in its place" if at.is_file() else "gone"
            raise Fault(f"a file at {place}: it was not set aside whole; it is {left}")
        if not at.is_dir():
            raise Fault(f"a file at {place}: no folder was made in its place")
    if not users[0] or users[1] != users[0]:
        raise Fault(f"a file at {place}: the save went from {users[0] or 'none'} to {users[1] or 'none'} over a "
                    "restart")


def run(soak):
    # The game's folder itself is made before the game can set anything aside within it.
    places = [place for place in folder_places(soak, "made") if place != "."]
    scratch = set(folder_places(soak, "removed"))
    print(f"Files: {len(places)} places that the game makes a folder at, each a plain file")
    parallel(soak, lambda place: file_case(soak, place, place in scratch), places)
    aside = [place for place in places if place not in scratch]
    print(f"  every start went on, and every save was found again after a restart; {len(aside)} files were set aside "
          f"whole and a folder made, {len(places) - len(aside)} were the game's scratch: "
          + " ".join(sorted(set(places) - set(aside))))
