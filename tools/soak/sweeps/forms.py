"""Every whole number, enum, number key and tag of a played save in other forms: the save is kept, and named.

The numbers are those that the game's reader lists of the played save (`brasswick-check --ranges SAVE`), a tag being
the number that names a record's class; each in turn past 64 bits, 1e308, 0.5, 1e-320 and 4294967296.5: a start on it
must keep the save, not set it aside, and warn of the member by its name. A key is written in another form by renaming
it, its entry kept in its place; a map of number keys that the played save leaves empty is first given the entry
"1": 1, which a map of numbers or of texts takes. The record's `Version` alone may set the save aside: read as 0 or 1,
it is older than any save that can be brought up to date. The short form takes every 31st of each kind apart, so that
the few keys and tags are met too."""

import json
import shutil

from steps import (Fault, errors_of, named_place, parallel, played_save, played_tree, ranges, start_goes_on,
                   start_with_save)

FORMS = ("99999999999999999999999", "1e308", "0.5", "1e-320", "4294967296.5")
KINDS = ("whole", "enum", "key", "tag")


def with_keys(soak, save):
    """The save with an entry in every map of number keys that it leaves empty, and what the reader lists of it."""
    base = json.loads(json.dumps(save))
    for where, _, _, kind in ranges(soak, played_save(soak) / "data/files/state.json"):
        if kind == "map":
            parent, key = named_place(base, where.split(": ", 1)[1])
            if not parent[key]:
                parent[key]["1"] = 1
    file = soak.work / "forms-base.json"
    file.write_text(json.dumps(base))
    return base, ranges(soak, file)


def written_otherwise(save, path, kind, form):
    """The save with the number at PATH written in that form, and the path that then names the member: a key is
    renamed, its entry kept in its place."""
    tree = json.loads(json.dumps(save))
    parent, key = named_place(tree, path)
    if kind != "key":
        parent[key] = json.loads(form)
        return tree, path
    entries = list(parent.items())
    parent.clear()
    parent.update((form if name == key else name, value) for name, value in entries)
    return tree, path[: len(path) - len(key)] + form


def form_case(soak, save, n, where, kind, form):
    """A start on the save with the number at WHERE written in that form."""
    what = f"{where} ({kind}) = {form}"
    tree, path = written_otherwise(save, where.split(": ", 1)[1], kind, form)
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
    save, listed = with_keys(soak, played_tree(soak))
    cases = {wanted: [(where, kind, form) for where, _, _, kind in listed if kind == wanted for form in FORMS]
             [:: soak.sized(31, 1)] for wanted in KINDS}
    counts = (f"{len(cases['whole'])} whole numbers, {len(cases['enum'])} enums, {len(cases['key'])} keys of maps, "
              f"{len(cases['tag'])} tags")
    print(f"Other forms: {sum(map(len, cases.values()))} saves ({counts}), each with one number written as one of: "
          + " ".join(FORMS))
    every = [case for wanted in KINDS for case in cases[wanted]]
    parallel(soak, lambda case: form_case(soak, save, case[0], *case[1]), enumerate(every))
    print("  every save was kept, with a warning that named the member")
