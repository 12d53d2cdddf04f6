"""Soft updates that each bring a broken file, or two files of one name: refused, and play goes on.

Every file of the configuration and of one island's levels is served by the built-in back end as a soft update in each
broken form: cut in half, "{}", every number negated, every number zeroed, every list emptied (the short form takes
eight at random). From a played save, three starts (the update offered, offered again, the host gone) must each play a
run without an error; a fourth, with the broken file installed as an older version of the game might have left it, must
play too, setting it aside when it fails the content check. A form that does no harm, such as volumes negated, passes
and is installed.

Then come updates whose files the game reads by name, whatever their endings: an archive beside a configuration file and
beside a level file, a sound copy with another ending beside a broken file, and the reverse, each refused whole as two
files of one name; and an archive alone, which the game reads as the level file of its name, refused by the content
check. For a new player and for a played one, three starts must each play a run and leave nothing installed, and a start
on the files installed as an older version of the game might have left them must set them aside and play."""

import json
import random
import shutil
from pathlib import Path

from steps import (UPDATE_SITE, Fault, installed_update, must_play, parallel, played_save, publish_update)

FORMS = ("unparsable", "empty", "negated", "zeroed", "emptied")
ISLAND = "location1"
TWIN_FORMS = ("archive-config", "archive-level", "copy-broken", "broken-copy", "lone-archive")
TWIN_BASES = ("new", "played")
SHORT_SAMPLE = 8


def broken_files(soak):
    """(file, form) for each broken update; in the short form, a sample of them, spread over files and forms."""
    files = sorted(Path("assets/config").glob("*.json")) + sorted(Path(f"assets/levels/{ISLAND}").glob("*.json"))
    every = [(str(file), form) for file in files for form in FORMS]
    return sorted(random.sample(every, SHORT_SAMPLE)) if soak.short else every


def walk(value, number, array):
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        return number(value)
    if isinstance(value, list):
        return array([walk(v, number, array) for v in value])
    if isinstance(value, dict):
        return {k: walk(v, number, array) for k, v in value.items()}
    return value


def broken(text, form):
    """A file's text in that broken form."""
    if form == "unparsable":
        return text[: len(text) // 2]
    if form == "empty":
        return "{}"
    number, array = {
        "negated": (lambda n: -n, lambda a: a),
        "zeroed": (lambda n: 0, lambda a: a),
        "emptied": (lambda n: n, lambda a: []),
    }[form]
    return json.dumps(walk(json.loads(text), number, array))


def start(soak, folder, what, seed):
    """A start on FOLDER that must play a run without an error."""
    must_play(soak, folder / "data", "bot 1", seed, folder / f"out-{seed}", f"{folder.name}, {what}: the game failed")


def broken_update(soak, file, form):
    """The four starts on a copy of the played save: whether the update passed the content check and was installed."""
    folder = soak.work / f"update-{Path(file).stem}-{form}"
    data = folder / "data"
    shutil.copytree(played_save(soak) / "data", data, symlinks=True)
    copy = folder / Path(file).name
    copy.write_text(broken(Path(file).read_text(), form))
    publish_update(data, 2, [copy])
    start(soak, folder, "offered", 2)
    start(soak, folder, "offered again", 3)
    shutil.rmtree(data / UPDATE_SITE)
    start(soak, folder, "the host gone", 4)
    # As an older version of the game might have installed it, with nothing to check it.
    target = installed_update(data)
    harmless = (target / "2.zip").exists()
    target.mkdir(parents=True, exist_ok=True)
    shutil.copy(copy, target)
    (target / "2.zip").write_bytes(b"")
    start(soak, folder, "installed", 5)
    return harmless


def twin_files(form, out):
    """Writes the update's files in that form to the folder OUT."""
    energy, enemies = Path("assets/config/energy.json"), Path(f"assets/levels/{ISLAND}/location1_enemies.json")
    sound, garbage = {
        "archive-config": ((energy, "energy.json"), "energy.zip"),
        "archive-level": ((enemies, "location1_enemies.json"), "location1_enemies.zip"),
        "copy-broken": ((energy, "energy.a"), "energy.json"),
        "broken-copy": ((energy, "energy.json"), "energy.a"),
        "lone-archive": ((energy, "energy.json"), "location1_enemies.zip"),
    }[form]
    out.mkdir(parents=True, exist_ok=True)
    shutil.copy(sound[0], out / sound[1])
    (out / garbage).write_text("{garbage\n")


def twin_folder(soak, folder, base):
    """A new game's folder, or a copy of the played save."""
    if base == "played":
        shutil.copytree(played_save(soak) / "data", folder / "data", symlinks=True)
    else:
        (folder / "data").mkdir(parents=True)


def twin_update(soak, form, base):
    folder = soak.work / f"twin-{form}-{base}"
    data = folder / "data"
    twin_folder(soak, folder, base)
    twin_files(form, folder / "files")
    publish_update(data, 2, sorted((folder / "files").iterdir()))
    for seed, what in enumerate(("offered", "offered again", "the host gone"), 2):
        if what == "the host gone":
            shutil.rmtree(data / UPDATE_SITE)
        start(soak, folder, what, seed)
        target = installed_update(data)
        if target.is_dir() and any(target.iterdir()):
            raise Fault(f"{folder.name}, {what}: the update was installed")
    # As an older version of the game might have installed it, with nothing to check it.
    folder = folder.with_name(folder.name + "-installed")
    target = installed_update(folder / "data")
    twin_folder(soak, folder, base)
    twin_files(form, target)
    (target / "2.zip").write_bytes(b"")
    start(soak, folder, "installed", 5)
    if target.exists() or not target.with_name(target.name + ".bad").is_dir():
        raise Fault(f"{folder.name}: the installed update was not set aside")


def run(soak):
    updates = broken_files(soak)
    print(f"Broken soft updates: {len(updates)} of them, each met by four starts")
    played_save(soak)
    harmless = parallel(soak, lambda update: broken_update(soak, *update), updates)
    print(f"  every start played; {sum(harmless)} passed the content check and were installed")
    print(f"Soft updates with two files of one name: {len(TWIN_FORMS)} forms for each of {len(TWIN_BASES)} players, "
          "each met by four starts")
    parallel(soak, lambda twin: twin_update(soak, *twin), [(form, base) for form in TWIN_FORMS for base in TWIN_BASES])
    print("  every start played, and none installed them")
