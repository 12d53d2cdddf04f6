"""A played save set aside, then six damaged new games: the played save is among the copies kept.

The played save is set aside by the start on it, damaged by one null or cut short before the island it reached (the long
form also cuts it at 60 % and before the hero's rank); then six new games in a row are each damaged by a null and set
aside. Every start must end well, and the played save must be among the copies kept."""

from steps import (Fault, copy_of_played, cut, cut_before, errors_of, parallel, played_save, set_aside_copies,
                   start_goes_on, with_null)

DAMAGED_NEW_GAMES = 6


def damaged(soak, how, save):
    """Damages the played save file so."""
    if how == "null":
        with_null(save)
    elif how == "cut":
        save.write_bytes(cut((played_save(soak) / "data/files/state.json").read_bytes(), 60))
    else:
        cut_before({"island": "GameData", "rank": "UpgradesData"}[how], save)


def new_games_case(soak, how):
    data = copy_of_played(soak, f"new-games-{how}")
    save = data / "files/state.json"
    damaged(soak, how, save)
    played = save.read_bytes()
    for start in range(DAMAGED_NEW_GAMES + 1):
        if start:
            if not save.is_file():
                raise Fault(f"{how}: new game {start} was not saved")
            with_null(save)
        if not start_goes_on(soak, data, 2, data.parent / "out"):
            raise Fault(f"{how}: start {start} failed:\n{errors_of(data.parent / 'out')}")
    copies = set_aside_copies(save.parent, save.name)
    found = [copy for copy in copies if copy.is_file() and copy.read_bytes() == played]
    if not found:
        listing = "\n".join(sorted(file.name for file in save.parent.iterdir()))
        raise Fault(f"{how}: after {DAMAGED_NEW_GAMES} damaged new games the played save is not among the set-aside "
                    f"copies:\n{listing}")
    return f"  {how}: the played save kept as {found[-1].name}"


def run(soak):
    damages = soak.sized(("null", "island"), ("null", "cut", "island", "rank"))
    played_save(soak)
    print(f"New games: the played save damaged ({' '.join(damages)}), then {DAMAGED_NEW_GAMES} damaged new games")
    for line in sorted(parallel(soak, lambda how: new_games_case(soak, how), damages)):
        print(line)
