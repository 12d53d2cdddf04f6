"""Every whole number of a played save in other forms: the save is kept, with a warning that names it.

The numbers are those that the game's reader lists of the played save (`brasswick-check --ranges SAVE`), each in turn
past 64 bits, 1e308, 0.5, 1e-320 and 4294967296.5: a start on it must keep the save, not set it aside, and warn of the
member by its name. The record's `Version` alone may set it aside: read as 0 or 1, it is older than any save that can be
brought up to date."""

import json
import shutil

from steps import (Fault, errors_of, named_place, parallel, played_save, played_tree, ranges, start_goes_on,
                   start_with_save)

FORMS = ("99999999999999999999999", "1e308", "0.5", "1e-320", "4294967296.5")


def form_case(soak, save, n, where, form):
    """A start on the played save with the number at WHERE written in that form."""
    what, path = f"{where} = {form}", where.split(": ", 1)[1]
    tree = json.loads(json.dumps(save))
    parent, key = named_place(tree, path)
    parent[key] = json.loads(form)
    data = start_with_save(soak, f"forms-{n}", tree)
    out = data.parent / "out"
    if not start_goes_on(soak, data, 2, out):
        raise Fault(f"{what}: the start failed:\n{errors_of(out)}")
    said = out.read_text(errors="replace")
    if (data / "files/state.json.bad").exists() and path != "Version":
        lines = [line for line in said.splitlines() if "state.json" in line]
        raise Fault(f"{what}: the save was set aside:\n" + "\n".join(lines[:5]))
    if f"{path}: " not in said:
        raise Fault(f"{what}: no warning names the member")
    shutil.rmtree(data.parent)


def run(soak):
    save = played_tree(soak)
    listed = ranges(soak, played_save(soak) / "data/files/state.json")
    wholes = [where for where, _, _, kind in listed if kind.strip() == "whole"]
    cases = [(where, form) for where in wholes for form in FORMS][:: soak.sized(31, 1)]
    print(f"Other forms: {len(cases)} saves, each with one whole number written as one of: {' '.join(FORMS)}")
    parallel(soak, lambda case: form_case(soak, save, case[0], *case[1]), enumerate(cases))
    print("  every save was kept, with a warning that named the member")
