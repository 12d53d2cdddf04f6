"""A link to a folder elsewhere at each place that the game removes or walks: its file stays.

The link stands there from before the first of two starts on a new folder (one that installs a soft update and plays,
and one that finds an older app version and no update for its own); the file that it leads to must still be there after
both, and both must end well: what stands in the way is set aside, removed or done without."""

from places import folder_places, place_case
from steps import parallel

PROGRAMS = ("brasswick",)


def run(soak):
    places = folder_places(soak, "removed", "walked")
    print(f"Links: {len(places)} places that the game removes or walks, each a link to a folder elsewhere")
    parallel(soak, lambda place: place_case(soak, "link", place), places)
    print("  every file elsewhere was kept")
