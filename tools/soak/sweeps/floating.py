"""Every scene of the gallery in the four languages and six shapes of screen: nothing floats amiss.

The scenes come from the gallery's own list (`brasswick-gallery --list`), and the gallery's judge (`--judge`) finds
every card, tooltip, tip, bubble and notice over each by what it is, and fails on one that leaves the screen, hides a
control or another item's words or pictures, hides what it speaks of or stands away from it, lies under anything or
lets a tap through. A fault listed as not yet mended is told and passes, and a listed one that no longer falls fails
(the gallery weighs them). The short form judges each scene in one language, the four in turn."""

import re
import subprocess

from steps import Fault, parallel

PROGRAMS = ("brasswick-gallery",)
LANGUAGES = ("English", "Japanese", "Portuguese", "Spanish")
SCENE_SECONDS = 600
# A fault that the judge found, of any scene: "scene at W x H in Language: …".
JUDGED = re.compile(r"^\S+ at \d+ x \d+ in \w+: ")


def scenes(soak):
    listing = subprocess.run([soak.gallery, "--list"], capture_output=True, text=True)
    if listing.returncode != 0:
        raise Fault(f"  the gallery could not list its scenes:\n{listing.stdout}{listing.stderr}")
    return [line for line in listing.stdout.splitlines() if line]


def judge(soak, scene, language):
    # A name is a filter of names, so one scene's name may find others too; only the lines of this one count.
    try:
        done = subprocess.run([soak.gallery, "--judge", "--language", language, scene], capture_output=True,
                              text=True, timeout=SCENE_SECONDS)
    except subprocess.TimeoutExpired:
        raise Fault(f"{scene} in {language}: not judged within {SCENE_SECONDS} s")
    faults = [line for line in done.stdout.splitlines() if line.startswith(scene + " at ")]
    if faults:
        raise Fault("\n".join(faults))
    # It fails for the faults of the other scenes that the name finds too; failing without any, it broke down.
    if done.returncode != 0 and not any(JUDGED.match(line) for line in done.stdout.splitlines()):
        raise Fault(f"{scene} in {language}: the gallery ended with status {done.returncode}:\n{done.stderr[-2000:]}")
    return sum(line.startswith("not yet mended: " + scene + " at ") for line in done.stdout.splitlines())


def run(soak):
    names = scenes(soak)
    if soak.short:
        cases = [(name, LANGUAGES[n % len(LANGUAGES)]) for n, name in enumerate(names)]
    else:
        cases = [(name, language) for name in names for language in LANGUAGES]
    print(f"What floats over the gallery's scenes: {len(names)} scenes, {len(cases)} of them in a language, each in "
          "every shape of screen")
    known = sum(parallel(soak, lambda case: judge(soak, *case), cases))
    print(f"  nothing floats amiss but {known} faults listed as not yet mended" if known else "  nothing floats amiss")
