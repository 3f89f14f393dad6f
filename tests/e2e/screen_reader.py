"""Both games in the screen-reader mode on a pseudo-terminal, typed line by
line as a player would: the whole winning route of each game, with the help,
a re-read on an empty line and a walk by digit on the way, and a death.

The oracle is the game itself: each reply must be the route transcript's
reply, and the room line, the items lying there and the status are read off
the same route played through the plain mode, screen by screen, so the
screen-reader mode must tell exactly what the screen shows anew, and nothing
when nothing changed. The output must be plain text: printable characters and
line ends only, with the typed lines echoed by the terminal itself.

Usage: python3 screen_reader.py <skarnwick1> <skarnwick2> <tests-source-dir>
"""
import os
import re
import select
import subprocess
import sys
import tempfile
import time

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what)


def route(path):
    """The opening message and the (command, reply lines) of a route transcript."""
    opening, steps = [], []
    for line in open(path, encoding="ascii").read().split("\n"):
        if line.startswith("> "):
            steps.append((line[2:], []))
        elif line.startswith("#"):
            continue
        elif steps:
            steps[-1][1].append(line.strip())
        else:
            opening.append(line.strip())
    tidy = lambda lines: "\n".join(lines).strip("\n").split("\n")
    return tidy(opening), [(c, tidy(r)) for c, r in steps]


# --- what the screen shows: the route through the plain mode -----------------

ROOM = re.compile(r"^ [A-Z][a-z]+ [^:]+: .*\.$")


def screens(program, commands):
    keys = "".join(c + "\n" for c in commands).encode()
    env = {k: v for k, v in os.environ.items() if k != "TERM"}
    out = subprocess.run([program], input=keys, capture_output=True, env=env, check=True,
                         cwd=tempfile.mkdtemp()).stdout.decode()
    return [f.split("\n")[:21] for f in out.split("\f\n")[:-1]]


def words(text):
    return " ".join(text.split())


def seen(frame):
    """What a screen shows: room line, description, items, and the status parts."""
    r = next(i for i in range(2, 15) if ROOM.match(frame[i]) and frame[i + 1].startswith(" You're "))
    end = r + 1
    while end < 15 and frame[end].strip():
        end += 1
    items = [row for row in frame[end:15] if row.strip()]
    weight, relics = re.match(r"^ (Weight \d+/\d+) +(Relics \d+/\d+)", frame[17]).groups()
    carried = [frame[y][x:x + 24].strip() for x in (1, 25) for y in (18, 19, 20)]
    areas = [frame[y][x:x + 10].strip() for x in (50, 60, 70) for y in (17, 18, 19, 20)]
    return {
        "room": frame[r].strip(),
        "description": words(" ".join(frame[r + 1:end])),
        "items": words(" ".join(items)),
        "weight": weight,
        "relics": relics,
        "carried": [c[0].lower() + c[1:] for c in carried if c],
        "areas": [a.lower() for a in areas if a],
    }


# --- the program on a pseudo-terminal ------------------------------------------

class Terminal:
    def __init__(self, program, cwd):
        master, slave = os.openpty()
        env = dict(os.environ, TERM="xterm-256color")
        self.proc = subprocess.Popen([program, "--screen-reader"], stdin=slave, stdout=slave,
                                     stderr=slave, cwd=cwd, env=env, start_new_session=True)
        os.close(slave)
        self.master = master
        self.raw = b""

    def read_until(self, endings, seconds=10):
        """Everything written up to one of the endings (prompt or Enter wait)."""
        start = len(self.raw)
        deadline = time.monotonic() + seconds
        while not any(self.raw.endswith(e) for e in endings) or len(self.raw) == start:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise TimeoutError(self.raw[start:].decode(errors="replace")[-400:])
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            self.raw += chunk
        return self.raw[start:].decode("ascii", errors="replace").replace("\r\n", "\n")

    def type(self, line, endings=(b"> ",)):
        """Types a line; answers the lines written after its echo."""
        os.write(self.master, line.encode() + b"\n")
        out = self.read_until(endings)
        echo, _, rest = out.partition("\n")
        if echo != line:
            fail(f"the terminal did not echo '{line}' (got '{echo}')")
        lines = rest.split("\n")
        if lines and lines[-1] in ("> ", ""):
            lines.pop()
        return lines

    def finish(self):
        try:
            status = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            status = "still running"
        try:
            while select.select([self.master], [], [], 0.2)[0]:
                chunk = os.read(self.master, 65536)
                if not chunk:
                    break
                self.raw += chunk
        except OSError:
            pass
        os.close(self.master)
        bad = sorted({b for b in self.raw if not (32 <= b < 127 or b in (10, 13))})
        if bad:
            fail(f"bytes other than plain text in the output: {bad}")
        return status


def status_parts(s):
    return {
        "weight": s["weight"],
        "relics": s["relics"],
        "carried": "Carrying " + (", ".join(s["carried"]) if s["carried"] else "nothing"),
        "areas": "Fast travel to " + ", ".join(s["areas"]),
    }


def status_line(now, before):
    parts = status_parts(now)
    old = status_parts(before) if before else {}
    changed = [parts[k] for k in ("weight", "relics", "carried", "areas") if parts[k] != old.get(k)]
    return ". ".join(changed) + "." if changed else None


def tidy(lines):
    """Lines as words, the fast-node mark taken off and the item lines as one."""
    return words(" ".join(reader_room(x) for x in lines))


def room_lines(s):
    return [s["room"], s["description"]]


def reader_room(line):
    return line.replace(" (fast node):", ":")


def told(lines, want_reply, now, before, name, fresh=False):
    """Checks one command's output: reply, then room, items and status as they changed."""
    n = len(want_reply)
    if lines[:n] != want_reply:
        fail(f"{name}: reply {lines[:n]}, want {want_reply}")
        return
    rest = lines[n:]
    moved = fresh or now["room"] != before["room"] or now["description"] != before["description"]
    status = status_line(now, before)
    want = {
        "room": room_lines(now) if moved else [],
        "items": now["items"] if (moved or now["items"] != before["items"]) and now["items"] else "",
        "status": status or "",
    }
    got = {"room": [], "items": "", "status": ""}
    if moved:
        got["room"], rest = [reader_room(x) for x in rest[:2]], rest[2:]
    if status and rest:
        got["status"], rest = rest[-1], rest[:-1]
    got["items"] = words(" ".join(rest))
    if got != want:
        fail(f"{name}: after the reply {lines[n:]}, want {want}")


def play(program, route_file, tests):
    name = os.path.basename(program)
    opening, steps = route(route_file)
    commands = [c for c, _ in steps]
    # The plain screens of the same commands, with a digit walk and back first.
    frames = screens(program, commands)
    shown = [seen(f) for f in frames[:-1]]  # the last one is the ending screen
    if len(shown) != len(commands):
        fail(f"{name}: {len(shown)} plain screens for {len(commands)} commands")
        return
    help_frame = screens(program, ["help"])[1]

    work = tempfile.mkdtemp()
    t = Terminal(program, work)
    try:
        first = t.read_until((b"> ",)).split("\n")[:-1]
        start = seen(frames[0])
        want = opening + room_lines(start) + ([start["items"]] if start["items"] else [])
        want.append(status_line(start, None))
        if tidy(first) != tidy(want):
            fail(f"{name}: first lines {first}, want {want}")
        if not first[len(opening)].endswith(" (fast node): " + start["room"].split(": ")[1]):
            fail(f"{name}: the start room is not told as a fast node: {first[len(opening)]}")

        # Help as text, waiting for Enter, then its reply and nothing else.
        text = t.type("help", (b"Press Enter...\r\n",))
        want = [row.strip() for row in help_frame[1:18]]
        while want and not want[-1]:
            want.pop()
        if text[:-1] != want or text[-1] != "Press Enter...":
            fail(f"{name}: help text {text}, want {want} and 'Press Enter...'")
        back = t.type("")
        if back != ["Continue your quest."]:
            fail(f"{name}: after help {back}")

        # An empty line, and one of only ignored keys, read everything again.
        for line in ("", "  !?  "):
            again = t.type(line)
            want = room_lines(start) + ([start["items"]] if start["items"] else []) + [status_line(start, None)]
            if tidy(again) != tidy(want):
                fail(f"{name}: re-read on '{line}' gave {again}, want {want}")

        before = start
        for i, (command, reply) in enumerate(steps):
            last = i == len(steps) - 1
            lines = t.type(command, (b"Press Enter...\r\n",) if last else (b"> ",))
            if last:
                ending = ["Well done. Successful ending!", "Press Enter..."]
                if lines != reply + ending:
                    fail(f"{name}: winning output {lines}, want {reply + ending}")
                break
            fresh = command in ("new", "resume")
            told(lines, reply, shown[i + 1], before, f"{name} '{command}' (command {i + 1})", fresh)
            before = shown[i + 1]
            if i == len(steps) // 2:
                # Halfway: a re-read tells the whole status.
                again = t.type("")
                want = room_lines(before) + ([before["items"]] if before["items"] else []) + [status_line(before, None)]
                if tidy(again) != tidy(want):
                    fail(f"{name}: halfway re-read {again}, want {want}")
        os.write(t.master, b"\n")
    except (TimeoutError, IndexError, StopIteration) as e:
        fail(f"{name}: stopped: {e!r}")
    status = t.finish()
    if status != 0:
        fail(f"{name}: exit status {status} after the ending")


def digit_walk_and_death(program):
    """Save, new and resume; a digit alone walks; a death ends on the failure
    line; end of input exits 0."""
    t = Terminal(program, tempfile.mkdtemp())
    try:
        t.read_until((b"> ",))
        lines = t.type("get crowbar")
        if lines[0] != "Took crowbar.":
            fail(f"get crowbar: {lines}")
        # Save, a new game and a resume: the room is told again after both.
        if t.type("save") != ["Your game has been saved."]:
            fail("save told more than its reply")
        lines = t.type("new")
        if lines[:2] != ["Skarnwick 1: Duskmere - 1.0. Use help for info.",
                         "Good luck on your quest! Unlocked fast-travel to the start."] \
                or lines[2] != "Start Shed (fast node): N." or lines[-2:] != [
                    "See strong crowbar.", "Weight 0/6. Carrying nothing."]:
            fail(f"new: {lines}")
        lines = t.type("resume")
        if lines[0] != "Your game has been resumed." or lines[1] != "Start Shed (fast node): N." \
                or lines[-1] != "Weight 1/6. Carrying strong crowbar." or len(lines) != 4:
            fail(f"resume: {lines}")
        lines = t.type("8")
        if lines[:2] != ["Moved north.", "Garden Gravel: S, W, NW."]:
            fail(f"digit 8 did not walk north: {lines}")
        lines = t.type("GO  West")  # capitals, two spaces: "go west", no such command
        if lines[0] != "Type a recognised item, click menu, or use numpad. Help provides more info.":
            fail(f"a line with capitals and double spaces: {lines}")
        for c in ["w", "w", "use crowbar grate", "d", "get clippers", "u", "e", "s", "s", "s", "nw"]:
            t.type(c)
        lines = t.type("get sprig", (b"Press Enter...\r\n",))
        want = ["Approaching the mistletoe causes the slug to spit poisonous slime onto you.",
                "You've died. Failure ending!", "Press Enter..."]
        if lines != want:
            fail(f"death: {lines}, want {want}")
        os.write(t.master, b"\n")
    except (TimeoutError, IndexError) as e:
        fail(f"digit walk and death: stopped: {e!r}")
    status = t.finish()
    if status != 0:
        fail(f"exit status {status} after the failure ending")

    # End of input (Ctrl-D at the prompt) ends the game with status 0.
    t = Terminal(program, tempfile.mkdtemp())
    t.read_until((b"> ",))
    os.write(t.master, b"\x04")
    status = t.finish()
    if status != 0:
        fail(f"exit status {status} at end of input")


def main():
    game1, game2, tests = (os.path.realpath(a) for a in sys.argv[1:4])
    started = time.monotonic()
    play(game1, os.path.join(tests, "routes", "game1.txt"), tests)
    play(game2, os.path.join(tests, "routes", "game2.txt"), tests)
    digit_walk_and_death(game1)
    if failures:
        print(f"screen reader: {len(failures)} checks failed")
        sys.exit(1)
    print(f"screen reader: all checks passed in {time.monotonic() - started:.1f} s")


main()
