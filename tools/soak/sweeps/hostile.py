"""A hostile host in each of its ways, after each of which the game must play on unharmed.

The host is scripts/hostile-host, on loopback; each way is met by a game that has a sound soft update installed. While
it faces the host, the game may log what it refuses, but it must not end badly, hold more than 150 MiB, write any file
longer than the archive limit, or change what it had installed; it must ask for what the way floods; and the next start,
against the built-in back end, must play a run without an error. Two kinds of request are left out, as nothing in the
game makes them: its client of the languages API is there to be called, and has no caller, and a content pack is fetched
only when asked for, which nothing does. Their limits are the tests' to show."""

import difflib
import json
import subprocess
import time
from pathlib import Path

from steps import Fault, installed, must_play, parallel, publish_sound, run_game, tail

PEAK_ALLOWED_KIB = 150 * 1024
FORMS = ("endless", "gigabyte", "trickle")
KINDS = ("time", "manifest", "update", "catalogue", "analytics")
# The ways that the archive itself is hostile in.
ARCHIVES = ("bomb", "liar", "crowd")


def ways():
    """Every way; the trickle of the time checks, which holds each of them for its whole time limit, plays far longer
    than the others, so it starts first and they share the other games meanwhile."""
    every = [f"{form}-{kind}" for form in FORMS for kind in KINDS] + list(ARCHIVES)
    return sorted(every, key=lambda way: way != "trickle-time")


def archive_limit():
    return json.loads(Path("assets/config/settings.json").read_text())["ArchiveLimitMegabytes"]


def hostile(soak, host, requests, way):
    """One game against one way of the host: the most memory that it held, in KiB."""
    folder = soak.work / f"hostile-{way}"
    data = folder / "data"
    flooded = "update" if way in ARCHIVES else way.split("-", 1)[1]
    # A trickle holds each of the many time checks for its whole time limit.
    script = "wait 20" if way == "trickle-time" else "wait 3000"
    publish_sound(data)
    must_play(soak, data, "bot 1", 1, folder / "out", f"{way}: the sound start before it failed")
    before = installed(data)
    if not any(line.endswith("1.zip") for line in before) or not any(line.endswith("catalog.json") for line in before):
        raise Fault(f"{way}: the sound start installed no soft update or no list of content packs")

    hosts = {name: f"{host}/{way}" for name in ("StaticHost", "ApiHost", "AnalyticsHost")}
    (data / "settings.json").write_text(json.dumps(hosts))
    status, peak = run_game(soak, data, script, 2, folder / "out", measured=True)
    if status != 0:
        raise Fault(f"{way}: the game against the host failed:\n{tail(folder / 'out')}")
    limit = archive_limit() << 20
    large = [str(file) for file in data.rglob("*")
             if file.is_file() and not file.is_relative_to(data / "back_end") and file.stat().st_size > limit]
    after = installed(data)
    if peak > PEAK_ALLOWED_KIB or large or after != before:
        changes = "".join(f"\n{line}" for line in difflib.unified_diff(before, after, lineterm="", n=0))
        large = " ".join(large) or "none"
        raise Fault(f"{way}: held {peak} KiB; files past the archive limit: {large}; installed data:{changes}")
    if f"{way} {flooded}" not in requests.read_text().splitlines():
        raise Fault(f"{way}: the game never asked for what this way floods")

    (data / "settings.json").unlink()
    must_play(soak, data, "bot 1", 3, folder / "out", f"{way}: the start after it failed")
    return peak


def run(soak):
    print(f"Hostile host: {len(ways())} ways, each limited to {archive_limit()} MB an archive")
    address, requests = soak.work / "host-address", soak.work / "host-requests"
    with open(address, "w") as out, open(requests, "w") as err:
        host = subprocess.Popen(["scripts/hostile-host"], stdout=out, stderr=err)
    try:
        while not address.read_text().strip():
            if host.poll() is not None:
                raise Fault("  the hostile host did not start")
            time.sleep(0.2)
        url = address.read_text().strip()
        peaks = parallel(soak, lambda way: hostile(soak, url, requests, way), ways())
    finally:
        host.kill()
        host.wait()
    print(f"  the game held {max(peaks)} KiB at most")
