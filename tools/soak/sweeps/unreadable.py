"""Each kind of set-aside copy, with five that the game may neither read nor remove: it starts.

The kinds are those the game itself makes: each file of a played folder in turn is damaged, by a folder in its place and
by bytes of no format, and every path that a start then sets aside (the one way to a name that ends in ".bad") is a
kind. For each kind, a start with the kind damaged again and all five copies refusing the game (four files it may not
read, the oldest a folder it may not empty) must go on as any start does, and the damage must leave the path. A root's
rights pass over a file's own, so as root the game runs without them."""

import shutil

from steps import (DAMAGED_BYTES, Fault, copy_of_played, damage, errors_of, parallel, played_save, run_game,
                   start_goes_on)

KEPT = 5
WAYS = ("folder", "bytes")


def discover_case(soak, n, relative, way):
    """The kinds that a start sets aside after that file is damaged so: (path within the folder, way)."""
    data = copy_of_played(soak, f"discover-{n}")
    damage(data / relative, way)
    run_game(soak, data, "wait 2", 2, data.parent / "out")
    return [(str(path.relative_to(data))[: -len(".bad")], way) for path in data.rglob("*.bad")]


def own_again(path):
    """Gives the owner back the rights to read, write and walk all below the path, so that it can be removed."""
    if path.is_symlink():
        return
    path.chmod(0o700 if path.is_dir() else 0o600)
    if path.is_dir():
        for child in path.iterdir():
            own_again(child)


def unreadable_case(soak, n, relative, way):
    """That kind damaged again, with five copies that refuse the game."""
    data = copy_of_played(soak, f"unreadable-{n}")
    target, played = data / relative, played_save(soak) / "data" / relative
    copies = [target.with_name(target.name + ".bad" + (f".{age}" if age else "")) for age in range(KEPT)]
    for copy in copies[:-1]:
        if played.is_file():
            shutil.copyfile(played, copy)
        else:
            copy.write_text("a copy\n")
    damage(copies[-1], "folder")
    for copy in copies:
        copy.chmod(0)
    damage(target, way)
    what = f"{relative}, damaged by {way}, with copies that refuse the game"
    try:
        out = data.parent / "out"
        if not start_goes_on(soak, data, 2, out, owner_only=True):
            lines = [line for line in out.read_text(errors="replace").splitlines()
                     if line.startswith("error: ") or "Start-up failed" in line]
            raise Fault(f"{what}: the start failed:\n" + ("\n".join(lines[:5]) if lines else errors_of(out)))
        left = target.is_file() and target.read_bytes() == DAMAGED_BYTES
        if (target / "inside/file").exists() or (way == "bytes" and left):
            raise Fault(f"{what}: the damage was left in its place")
    finally:
        own_again(data.parent)


def run(soak):
    played = played_save(soak) / "data"
    files = sorted(str(path.relative_to(played)) for path in played.rglob("*")
                   if path.is_file() and not path.is_symlink())
    cases = [(relative, way) for relative in files for way in WAYS]
    found = parallel(soak, lambda case: discover_case(soak, case[0], *case[1]), enumerate(cases, 1))
    kinds = sorted({kind for kinds in found for kind in kinds})
    print(f"Unreadable copies: {len({relative for relative, _ in kinds})} kinds of set-aside copy, each with five that "
          "refuse the game")
    if not kinds:
        raise Fault("  no start set anything aside")
    parallel(soak, lambda case: unreadable_case(soak, case[0], *case[1]), enumerate(kinds, 1))
    for relative, way in kinds:
        print(f"  {relative} (found by {way}): the start went on")
