"""Every list of the content that a draw picks from, emptied and left out in an update: refused, and play goes on.

The lists come from the game's own reader (`brasswick-check --draws`), each declared beside its member with what its
draw needs of it. Each alone, emptied and then left out, in an update of that one file, must be refused by the check,
which names its file and its key. The first list of each declaration, emptied, is then offered to the game as a soft
update over a played save: a start must play a run without an error and leave the update uninstalled. The short form
checks only the first list of each declaration."""

import json
import re
import shutil
import subprocess
from pathlib import Path

from steps import Fault, installed_update, must_play, named_place, parallel, played_save, publish_update, tail
from sweeps.numbers import shipped

FORMS = ("emptied", "left out")


def draws(soak):
    """The place of every list that a draw picks from, as the game's reader names it ("cards: PlaceholderCards")."""
    listing = subprocess.run([soak.check, "--draws"], capture_output=True, text=True)
    if listing.returncode != 0:
        raise Fault(f"  the check could not list the draws:\n{listing.stdout}{listing.stderr}")
    return [line for line in listing.stdout.splitlines() if line]


def declaration(place):
    """The member that a place is of, whatever the entries of the lists around it."""
    return re.sub(r"\[\d+\]", "[]", place)


def broken(files, place, form):
    """The file of PLACE and its text with that list emptied or left out."""
    file, path = place.split(": ", 1)
    tree = json.loads(Path(files[file]).read_text())
    parent, key = named_place(tree, path)
    if form == "emptied":
        parent[key] = []
    else:
        del parent[key]
    return file, json.dumps(tree, ensure_ascii=False)


def check_case(soak, files, n, place, form):
    file, text = broken(files, place, form)
    update = soak.work / "draws" / str(n)
    update.mkdir(parents=True)
    (update / f"{file}.json").write_text(text)
    output = update.with_suffix(".out")
    with open(output, "wb") as out:
        status = subprocess.run([soak.check, str(update)], stdout=out, stderr=subprocess.STDOUT).returncode
    named = any(line.startswith(place + ": ") for line in output.read_text(errors="replace").splitlines())
    if status == 0:
        raise Fault(f"{place}, {form}: the check took it")
    if status != 1 or not named:
        raise Fault(f"{place}, {form}: the check ended with status {status}, naming it {named}:\n{tail(output)}")


def game_case(soak, files, n, place):
    file, text = broken(files, place, "emptied")
    folder = soak.work / "draws" / f"game-{n}"
    data = folder / "data"
    shutil.copytree(played_save(soak) / "data", data, symlinks=True)
    copy = folder / f"{file}.json"
    copy.write_text(text)
    publish_update(data, 2, [copy])
    must_play(soak, data, "bot 1", 2, folder / "out", f"{place}, emptied: the game failed")
    target = installed_update(data)
    if target.is_dir() and any(target.iterdir()):
        raise Fault(f"{place}, emptied: the update was installed")


def run(soak):
    places = draws(soak)
    firsts = {}
    for place in places:
        firsts.setdefault(declaration(place), place)
    chosen = list(firsts.values()) if soak.short else places
    cases = [(place, form) for place in chosen for form in FORMS]
    print(f"Lists that a draw picks from: {len(places)} lists of {len(firsts)} declarations; {len(chosen)} of them each "
          f"emptied and left out in an update ({len(cases)} updates)")
    files = shipped()
    parallel(soak, lambda case: check_case(soak, files, case[0], *case[1]), enumerate(cases))
    print("  the check refused every one, naming it; the first of each declaration offered to the game")
    parallel(soak, lambda case: game_case(soak, files, *case), enumerate(firsts.values()))
    print("  every start played, and none installed it")
