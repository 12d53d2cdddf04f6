"""A played save cut short, then worthless saves: the player is still among the set-aside copies.

The start on the cut save sets it aside; then as many starts as there are copies kept (twice as many in the long form),
each on a save that holds no player, set theirs aside after it. Every start must end well, and the cut save must be
among the copies, whole, with no more than five copies kept. The long form cuts at five lengths, the short one at 60 %
alone."""

import os

from steps import Fault, copy_of_played, cut, errors_of, parallel, played_save, set_aside_copies, start_goes_on, user_of

KEPT = 5


def worthless(start):
    """The Nth save that holds no player: broken, empty or bytes of no format, in turn."""
    return (b'{"broken', b"", os.urandom(4096))[start % 3]


def aside_case(soak, share, saves):
    data = copy_of_played(soak, f"aside-{share}")
    folder, files = data.parent, data / "files"
    user = user_of(played_save(soak))
    kept = cut((files / "state.json").read_bytes(), share)
    (files / "state.json").write_bytes(kept)
    for start in range(saves + 1):
        if start:
            (files / "state.json").write_bytes(worthless(start))
        if not start_goes_on(soak, data, 2, folder / "out"):
            what = f"worthless save {start}" if start else "the cut save"
            raise Fault(f"cut at {share} %, {what}: the start failed:\n{errors_of(folder / 'out')}")
    copies = set_aside_copies(files, "state.json")
    found = [copy for copy in copies if copy.is_file() and copy.read_bytes() == kept]
    if not found:
        listing = "\n".join(sorted(file.name for file in files.iterdir()))
        raise Fault(f"cut at {share} %: after {saves} worthless saves the player is not among the set-aside copies:\n"
                    + listing)
    if (files / f"state.json.bad.{KEPT}").exists():
        raise Fault(f"cut at {share} %: more than {KEPT} copies were kept")
    with_id = ", with the player's id" if user and user.encode() in found[-1].read_bytes() else ""
    return f"  cut at {share} %: found as {found[-1].name}{with_id}"


def run(soak):
    shares, saves = soak.sized(((60,), KEPT), ((20, 40, 60, 80, 95), 2 * KEPT))
    played_save(soak)
    print(f"Set aside: the played save cut at {' '.join(map(str, shares))} %, then {saves} worthless saves")
    for line in parallel(soak, lambda share: aside_case(soak, share, saves), shares):
        print(line)
