"""A named pipe at each place that the game writes or moves a file into: no start hangs on it.

The pipe stands there from before the first of two starts on a new folder (as in `links`): each must end within 30 s,
and end well; then the desktop game, started offscreen on that folder, must end well within 20 s of a request
to terminate."""

from places import PIPE_START_SECONDS, folder_places, place_case
from steps import parallel

PROGRAMS = ("brasswick",)


def run(soak):
    places = folder_places(soak, "written", "moved")
    print(f"Pipes: {len(places)} places that the game writes or moves a file into, each a named pipe")
    parallel(soak, lambda place: place_case(soak, "pipe", place), places)
    print(f"  every start ended within {PIPE_START_SECONDS} s, and the desktop game on a request to terminate")
