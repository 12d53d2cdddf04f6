"""A played save with one number at an end of a 32- or 64-bit integer: no number comes out negative.

From a played save, three runs on each. They must open no window without end (the bot fails when no run ends within an
hour). The record's `Version` alone may set the save aside: below zero it is older than any kept version, and such a
save must be set aside, and every other kept. One set aside must be among its set-aside copies byte for byte, and a new
game must have begun, with a player of its own; a save that is kept must keep its player. Then no number of the save
may be below -1, the least that any marks "none", nor, in a save that was kept, negative where it was not before; a
time zone's offset may be either. The short form takes every nineteenth save, an odd stride that meets all four
ends."""

import json
import shutil

from steps import (Fault, changed, is_number, must_play, parallel, places_in, played_save, played_tree,
                   set_aside_copies, start_with_save, user_of)

ENDS = (2**31 - 1, 2**63 - 1, -(2**31), -(2**63))


def limit_case(soak, save, n, path, end):
    """Whether the game set that save aside."""
    what = ".".join(map(str, path)) + f" = {end}"
    before = changed(save, path, end)
    data = start_with_save(soak, f"limits-{n}", before)
    files = data / "files"
    damaged, player = (files / "state.json").read_bytes(), user_of(played_save(soak))
    must_play(soak, data, "bot 3", 2, data.parent / "out", f"{what}: the runs failed")
    copies = set_aside_copies(files, "state.json")
    set_aside = bool(copies)
    if set_aside != (before["Version"] < 0):
        raise Fault(f"{what}: " + ("the save was set aside, but its version is one that the game keeps" if set_aside
                                   else "the save is older than any kept version, but was not set aside"))
    if set_aside and not any(copy.is_file() and copy.read_bytes() == damaged for copy in copies):
        raise Fault(f"{what}: the save was set aside, but no set-aside copy holds it whole: "
                    + ", ".join(copy.name for copy in copies))
    if set_aside and user_of(data.parent) in ("", player):
        raise Fault(f"{what}: the save was set aside, but no new game began")
    if not set_aside and user_of(data.parent) != player:
        raise Fault(f"{what}: a new game began, but the save was not set aside")
    was = {place: value for place, value in places_in(before) if is_number(value)}
    after = json.loads((files / "state.json").read_text())
    wrong = [f"{'.'.join(map(str, place))} = {value}" for place, value in places_in(after)
             if is_number(value) and place[-1] != "TimeZone"
             and (value < -1 or (value < 0 and not set_aside and was.get(place, -1) >= 0))]
    if wrong:
        raise Fault(f"{what}: after three runs " + ", ".join(wrong[:5]))
    shutil.rmtree(data.parent)
    return set_aside


def run(soak):
    save = played_tree(soak)
    cases = [(path, end) for path, value in places_in(save) if is_number(value) for end in ENDS][:: soak.sized(19, 1)]
    print(f"Limits: {len(cases)} saves, each with one number at an end of a 32-bit or 64-bit integer")
    set_aside = parallel(soak, lambda case: limit_case(soak, save, case[0], *case[1]), enumerate(cases))
    named = [".".join(map(str, path)) + f" = {end}" for (path, end), aside in zip(cases, set_aside) if aside]
    print("  no number came out negative; "
          + (f"{len(named)} saves were set aside whole, and a new game began on each:" if named else
             "the game kept every save")
          + "".join(f"\n    {what}" for what in named))
