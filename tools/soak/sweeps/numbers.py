"""Every number of the content at -1 and -1e9 in an update: refused unless its range takes it.

The members come from the game's own reader (`brasswick-check --ranges`): the first number of each, whatever the entry
of its list or map. Set alone to -1 and to -1e9 in an update of that one file, each must be refused by the check unless
its member's range takes it; those that it takes are the few that may be below zero, and are listed. A number that its
range takes may still break another rule: that is the rule's to say, and no fault here."""

import json
import os
import re
import subprocess
from pathlib import Path

from steps import Fault, named_place, parallel, ranges, tail

VALUES = (-1, -1000000000)


def shipped():
    """Each content file by the name that the reader lists it under."""
    files = {}
    for root, _, names in os.walk("assets"):
        if "/texts" not in root:
            for name in names:
                if name.endswith(".json"):
                    files.setdefault(name[:-5], os.path.join(root, name))
    return files


def number_case(soak, files, n, where, lowest, value):
    """The check on an update of one file with the member at WHERE set to VALUE: whether its range took it."""
    file, path = where.split(": ", 1)
    tree = json.loads(Path(files[file]).read_text())
    parent, key = named_place(tree, path)
    parent[key] = value
    update = soak.work / "numbers" / str(n)
    update.mkdir(parents=True)
    (update / f"{file}.json").write_text(json.dumps(tree, ensure_ascii=False))
    with open(update.with_suffix(".out"), "wb") as out:
        status = subprocess.run([soak.check, str(update)], stdout=out, stderr=subprocess.STDOUT).returncode
    # The check refuses with 1; anything else is no verdict of it.
    if status not in (0, 1):
        raise Fault(f"{where} = {value}: the check ended with status {status}:\n{tail(update.with_suffix('.out'))}")
    taken = status == 0
    if taken and value < lowest:
        raise Fault(f"{where} = {value}: the check took it")
    return f"{where} = {value}" if value >= lowest else None


def run(soak):
    members = {}
    for where, lowest, _, kind in ranges(soak):
        if kind in ("real", "whole"):
            members.setdefault(re.sub(r"\[\d+\]", "[]", where), (where, float(lowest)))
    chosen = list(members.values())[:: soak.sized(23, 1)]
    cases = [(where, lowest, value) for where, lowest in chosen for value in VALUES]
    print(f"Numbers of the content: {len(chosen)} members, each alone at -1 and at -1e9 in an update ({len(cases)} "
          "updates)")
    files = shipped()
    taken = parallel(soak, lambda case: number_case(soak, files, case[0], *case[1]), enumerate(cases))
    print("  the check refused every number below its member's range; the ranges take these:")
    for what in sorted(what for what in taken if what):
        print(f"    {what}")
