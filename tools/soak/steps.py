"""The steps that the sweeps are made of: a game started on a folder, killed or waited for, the played folder that many
sweeps start from, a soft update published on the built-in back end, a save damaged in one place, and cases run in
parallel. A step that finds a fault raises `Fault` with what a maintainer needs to see."""

import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import threading
import traceback
import zipfile
import zlib
from pathlib import Path


class Fault(Exception):
    """What a case or a sweep found wrong, as it is to be printed."""


class Failed(Fault):
    """A sweep some of whose cases failed; each has printed its fault already."""


class Soak:
    """The settings of one soak and the places that it works in."""

    def __init__(self, root, work, short, jobs):
        self.root = Path(root)
        self.work = Path(work)
        self.short = short
        self.jobs = jobs
        bin = self.root / "build/release/bin"
        self.drive = str(bin / "brasswick-drive")
        self.check = str(bin / "brasswick-check")
        self.game = str(bin / "brasswick")
        self.gallery = str(bin / "brasswick-gallery")
        self.played_lock = threading.Lock()

    def sized(self, short, long):
        """The size of a sweep: the taste of it, or the whole."""
        return short if self.short else long


def tail(path, lines=30):
    """The last lines of a file, as a failure shows them."""
    try:
        text = Path(path).read_text(errors="replace")
    except OSError:
        return ""
    return "\n".join(text.splitlines()[-lines:])


def errors_of(path):
    """The first five errors that a game logged, or the end of its output when it logged none."""
    errors = [line for line in Path(path).read_text(errors="replace").splitlines() if line.startswith("error: ")]
    return "\n".join(errors[:5]) if errors else tail(path, 10)


# --- A game on a folder -----------------------------------------------------------------------------------------------


# The games that play now, so that a soak that is stopped or fails ends them all; none starts once it is stopping.
_games = set()
_games_lock = threading.Lock()
_stopping = threading.Event()


def end_every_game():
    """Ends every game that still plays (and whatever measures it), and lets no other start: the soak is ending."""
    _stopping.set()
    with _games_lock:
        games = list(_games)
    for game in games:
        try:
            game.kill()
        except ProcessLookupError:
            pass


class Game:
    """The drive program playing a script on a folder, its output in the file OUT. As root, `owner_only` takes from it
    the rights that pass over a file's own, so that it meets a file's rights as any user would. A `measured` game
    tells the most memory that it held: `time` starts it, as a process forked from this one would count this one's
    memory as its own."""

    def __init__(self, soak, data, script, seed, out, options=(), owner_only=False, measured=False):
        if _stopping.is_set():
            raise Fault("  the soak is ending")
        command = [soak.drive, "--data", str(data), "--seed", str(seed), *options]
        if owner_only and os.geteuid() == 0:
            command = ["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--", *command]
        self._peak = Path(f"{out}.peak") if measured else None
        if measured:
            command = ["/usr/bin/time", "-f", "%M", "-o", str(self._peak), *command]
        Path(data).parent.mkdir(parents=True, exist_ok=True)
        self._lock = threading.Lock()
        self._ended = False
        self.late = False
        with open(out, "wb") as output:
            # A group of its own, so that a signal meets the game and whatever measures it.
            self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=output, stderr=subprocess.STDOUT,
                                             process_group=0)
        with _games_lock:
            _games.add(self)
            stopping = _stopping.is_set()
        try:
            self._process.stdin.write(script.encode() + b"\n")
            self._process.stdin.close()
        except BrokenPipeError:
            pass
        # The soak began to end while this game started, perhaps after it had ended the others: it ends too.
        if stopping:
            self.kill()

    def running(self):
        """Whether the game plays on; one that ended is left for `wait` to reap."""
        with self._lock:
            return not self._ended and not os.waitid(os.P_PID, self._process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT)

    def kill(self, sig=signal.SIGKILL):
        """Sends the signal (by default the one that ends it at once), unless the game has ended already."""
        with self._lock:
            if not self._ended:
                os.killpg(self._process.pid, sig)

    def wait(self, time_limit=None):
        """Waits for the end, asking the game to terminate once TIME_LIMIT seconds have passed (as it is then late), and
        returns its status and, when it is measured, the most memory that it held, in KiB."""
        timer = None
        if time_limit is not None:
            timer = threading.Timer(time_limit, self._too_late)
            timer.daemon = True
            timer.start()
        os.waitid(os.P_PID, self._process.pid, os.WEXITED | os.WNOWAIT)
        with self._lock:
            self._ended = True
        if timer:
            timer.cancel()
        _, status = os.waitpid(self._process.pid, 0)
        with _games_lock:
            _games.discard(self)
        self._process.returncode = os.waitstatus_to_exitcode(status)
        return self._process.returncode, self._measure()

    def _measure(self):
        """The figure that `time` wrote last, after a line that tells how the game ended when it did not end well;
        none when the game was not measured or was killed with what measured it."""
        words = self._peak.read_text().split() if self._peak and self._peak.exists() else []
        return int(words[-1]) if words and words[-1].isdigit() else None

    def _too_late(self):
        with self._lock:
            if not self._ended:
                self.late = True
                os.killpg(self._process.pid, signal.SIGTERM)
        # A game that does not hear the request is ended all the same, so that the sweep goes on to say so.
        ending = threading.Timer(10, self.kill)
        ending.daemon = True
        ending.start()


def run_game(soak, data, script, seed, out, options=(), owner_only=False, measured=False):
    """A game played to its end: its status and, when it is measured, the most memory that it held, in KiB."""
    return Game(soak, data, script, seed, out, options, owner_only, measured).wait()


def must_play(soak, data, script, seed, out, failure, options=()):
    """A game that must end well; FAILURE says what failed when it does not."""
    status, _ = run_game(soak, data, script, seed, out, options=options)
    if status != 0:
        raise Fault(f"{failure}:\n{tail(out)}")


def play(soak, name, seed, script):
    """One game from an empty folder, NAME-SEED; its output is kept in the folder's "out"."""
    folder = soak.work / f"{name}-{seed}"
    folder.mkdir(parents=True, exist_ok=True)
    must_play(soak, folder / "data", script, seed, folder / "out", f"{name} with seed {seed} failed")
    return folder


def start_goes_on(soak, data, seed, out, owner_only=False):
    """A start that logs what it does and plays two seconds: whether it neither failed nor failed to start."""
    status, _ = run_game(soak, data, "wait 2", seed, out, options=("--log",), owner_only=owner_only)
    return status == 0 and "Start-up failed" not in Path(out).read_text(errors="replace")


def user_of(folder):
    """The player's identifier in the save of the game folder FOLDER/data, or "" while there is none."""
    try:
        found = re.search(r'"UserId":"[^"]*"', (Path(folder) / "data/files/state.json").read_text(errors="replace"))
    except OSError:
        return ""
    return found.group(0) if found else ""


def completed_of(folder):
    """The best island that the save of the game folder FOLDER/data has completed."""
    text = (Path(folder) / "data/files/state.json").read_text(errors="replace")
    return int(re.search(r'"MaxCompletedLevel":([0-9]*)', text).group(1))


# --- The played folder ------------------------------------------------------------------------------------------------


def played_save(soak):
    """The folder `played`, whose game has played a few runs, made once for every sweep that starts from a played
    save; each plays on a copy of it."""
    folder = soak.work / "played"
    with soak.played_lock:
        if (folder / "done").exists():
            return folder
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        status, _ = run_game(soak, folder / "data", "bot 5", 1, folder / "out")
        if status != 0:
            raise Fault(f"  the runs that make the played save failed:\n{tail(folder / 'out')}")
        shutil.rmtree(folder / "data/logs", ignore_errors=True)
        (folder / "done").touch()
        return folder


def copy_of_played(soak, name):
    """NAME, a fresh copy of the played folder; returns the canonical path of its game folder."""
    folder = soak.work / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    shutil.copytree(played_save(soak) / "data", folder / "data", symlinks=True)
    return (folder / "data").resolve()


# --- Soft updates on the built-in back end ----------------------------------------------------------------------------

UPDATE_SITE = "back_end/projects/brasswick/softupdates/android/68000000"
CATALOGUE_SITE = "back_end/projects/brasswick/expansions/Android"


def installed_update(data):
    """Where a game folder holds its installed soft update."""
    return Path(data) / "data/updates/68000000"


def publish_update(data, version, files):
    """On the built-in back end of the game folder DATA, a soft update of that version holding FILES, each a path
    stored under its own name."""
    site = Path(data) / UPDATE_SITE
    site.mkdir(parents=True, exist_ok=True)
    archive = site / f"{version}.zip"
    with zipfile.ZipFile(archive, "w") as entries:
        for file in files:
            entries.write(file, Path(file).name)
    crc = zlib.crc32(archive.read_bytes())
    (site / "update.json").write_text('{"version": %d, "crc": "%08x"}' % (version, crc))


def publish_sound(data):
    """On the built-in back end, a soft update that changes nothing in play and an empty list of content packs."""
    catalogue = Path(data) / CATALOGUE_SITE
    catalogue.mkdir(parents=True, exist_ok=True)
    (catalogue / "catalog.json").write_text('{"Packs": []}\n')
    publish_update(data, 1, ["assets/config/energy.json"])


def installed(data):
    """A fingerprint of the soft update, the content packs and their stored list that the game folder DATA holds: a
    line for each file, with its digest."""
    lines = []
    for kind in ("updates", "packs"):
        base = Path(data) / "data"
        for file in sorted((base / kind).rglob("*")) if (base / kind).is_dir() else ():
            if file.is_file() and not file.is_symlink():
                lines.append(f"{hashlib.sha1(file.read_bytes()).hexdigest()}  {file.relative_to(base)}")
    return lines


# --- A save damaged in one place --------------------------------------------------------------------------------------


def places_in(value, path=()):
    """Every place of a JSON tree below its root, as its path of keys and indices and the value there."""
    children = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for key, child in children:
        yield path + (key,), child
        yield from places_in(child, path + (key,))


def is_number(value):
    return type(value) in (int, float)


def changed(tree, path, new):
    """A copy of the tree with the value at that path of keys replaced."""
    copy = json.loads(json.dumps(tree))
    parent = copy
    for key in path[:-1]:
        parent = parent[key]
    parent[path[-1]] = new
    return copy


def named_place(tree, path):
    """The parent and the key of the value at the path that the game's reader names it with ("Chests[2].Price")."""
    parent, key = None, None
    while path:
        if path.startswith("["):
            end = path.index("]")
            parent, key, path = tree, int(path[1:end]), path[end + 1 :]
        else:
            path = path.lstrip(".")
            # The longest key that the path goes on from: a key may hold a dot.
            key = max((k for k in tree if path == k or path.startswith(k + ".") or path.startswith(k + "[")), key=len)
            parent, path = tree, path[len(key) :]
        tree = parent[key]
    return parent, key


def ranges(soak, *save):
    """What the game's reader lists of the content, or of a save: (where, lowest, highest, kind) for every number."""
    listing = subprocess.run([soak.check, "--ranges", *map(str, save)], capture_output=True, text=True)
    if listing.returncode != 0:
        raise Fault(f"  the check could not list the numbers:\n{listing.stdout}{listing.stderr}")
    return [tuple(line.rsplit(" ", 3)) for line in listing.stdout.splitlines() if line]


def played_tree(soak):
    """The played save, read."""
    return json.loads((played_save(soak) / "data/files/state.json").read_text())


def start_with_save(soak, name, tree):
    """NAME, a copy of the played folder whose save is TREE; returns its game folder."""
    data = copy_of_played(soak, name)
    (data / "files/state.json").write_text(json.dumps(tree))
    return data


def with_null(save):
    """That save file with its energy null, which a start sets aside."""
    tree = json.loads(Path(save).read_text())
    tree["EnergyData"] = None
    Path(save).write_text(json.dumps(tree))


def cut_before(key, save):
    """That save file cut short where its member KEY begins."""
    text = Path(save).read_bytes()
    at = text.find(f'"{key}":'.encode())
    if at < 0:
        raise Fault(f"the played save holds no {key}")
    Path(save).write_bytes(text[:at])


def damage(path, way):
    """Puts in that place a folder that holds a file (WAY folder), or bytes of no format (WAY bytes)."""
    path = Path(path)
    remove(path)
    if way == "folder":
        (path / "inside").mkdir(parents=True)
        (path / "inside/file").write_text("kept\n")
    else:
        path.write_bytes(DAMAGED_BYTES)


DAMAGED_BYTES = b'\x00{"broken'


def remove(path):
    """Removes whatever stands at the path, a folder, a file or a link."""
    path = Path(path)
    if path.is_dir() and not path.is_symlink():
        shutil.rmtree(path)
    elif path.exists() or path.is_symlink():
        path.unlink()


def set_aside_copies(files, name):
    """The copies of a file in that folder that the game set aside, newest first."""
    return sorted(Path(files).glob(name + ".bad*"))


def cut(data, share):
    """The bytes of a save file cut at that share of its length, in per cent."""
    return data[: len(data) * share // 100]


# --- Cases in parallel ------------------------------------------------------------------------------------------------


def parallel(soak, case, items):
    """Runs CASE on each item, JOBS at once, and returns what each returned, in the items' order. A case that fails
    prints its fault when it ends and the others play on; then the sweep fails."""
    items = list(items)
    results = [None] * len(items)
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=soak.jobs) as pool:
        running = {pool.submit(case, item): n for n, item in enumerate(items)}
        try:
            for done in concurrent.futures.as_completed(running):
                try:
                    results[running[done]] = done.result()
                except Fault as fault:
                    say(str(fault))
                    failed = True
                except Exception:
                    say(traceback.format_exc().rstrip())
                    failed = True
        except BaseException:
            # Stopped: the cases that have not begun never do, and those that play end with their games.
            pool.shutdown(wait=False, cancel_futures=True)
            end_every_game()
            raise
    if failed:
        raise Failed()
    return results


_say = threading.Lock()


def say(text):
    """Prints a line or a few at once, whole among those of other cases."""
    with _say:
        print(text, flush=True)
