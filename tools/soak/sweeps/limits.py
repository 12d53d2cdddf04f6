"""A played save with one number at an end of a 32- or 64-bit integer: no number comes out negative.

From a played save, three runs on each. They must open no window without end (the bot fails when no run ends within an
hour); and then no number of the save may be negative where it was not before, nor below -1, the least that any marks
"none", but for a time zone's offset. The short form takes every nineteenth save, an odd stride that meets all four
ends."""

import json
import shutil

from steps import Fault, changed, is_number, must_play, parallel, places_in, played_tree, start_with_save

ENDS = (2**31 - 1, 2**63 - 1, -(2**31), -(2**63))


def limit_case(soak, save, n, path, end):
    what = ".".join(map(str, path)) + f" = {end}"
    before = changed(save, path, end)
    data = start_with_save(soak, f"limits-{n}", before)
    must_play(soak, data, "bot 3", 2, data.parent / "out", f"{what}: the runs failed")
    was = {place: value for place, value in places_in(before) if is_number(value)}
    after = json.loads((data / "files/state.json").read_text())
    wrong = [f"{'.'.join(map(str, place))} = {value}" for place, value in places_in(after)
             if is_number(value) and place[-1] != "TimeZone"
             and (value < -1 or (value < 0 and was.get(place, -1) >= 0))]
    if wrong:
        raise Fault(f"{what}: after three runs " + ", ".join(wrong[:5]))
    shutil.rmtree(data.parent)


def run(soak):
    save = played_tree(soak)
    cases = [(path, end) for path, value in places_in(save) if is_number(value) for end in ENDS][:: soak.sized(19, 1)]
    print(f"Limits: {len(cases)} saves, each with one number at an end of a 32-bit or 64-bit integer")
    parallel(soak, lambda case: limit_case(soak, save, case[0], *case[1]), enumerate(cases))
    print("  no number came out negative")
