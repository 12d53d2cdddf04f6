"""A played save with one value null, for every key down to five levels: each start plays on.

The first start on such a save may set it aside, logging why, but must not stop, nor log an error while it keeps the
save; the next must play a run without an error. The short form takes every nineteenth key."""

import shutil

from steps import (Fault, changed, errors_of, must_play, parallel, places_in, played_tree, start_goes_on,
                   start_with_save)

DEPTH = 5


def null_case(soak, save, n, path):
    """Whether the start on a save with a null at that path set the save aside."""
    what = ".".join(map(str, path)) + " = null"
    data = start_with_save(soak, f"nulls-{n}", changed(save, path, None))
    first = data.parent / "first"
    kept = lambda: not (data / "files/state.json.bad").exists()
    if not start_goes_on(soak, data, 2, first) or (kept() and "\nerror: " in "\n" + first.read_text(errors="replace")):
        raise Fault(f"{what}: the first start failed:\n{errors_of(first)}")
    must_play(soak, data, "bot 1", 3, data.parent / "out", f"{what}: the run after it failed")
    set_aside = not kept()
    shutil.rmtree(data.parent)
    return set_aside


def run(soak):
    save = played_tree(soak)
    paths = [path for path, _ in places_in(save) if len(path) <= DEPTH][:: soak.sized(19, 1)]
    print(f"Nulls: {len(paths)} keys of a played save, each set to null")
    set_aside = parallel(soak, lambda case: null_case(soak, save, *case), enumerate(paths))
    print(f"  {sum(set_aside)} of them set the save aside, the others kept it")
