#!/usr/bin/env python3
"""escaped_output_test.py GAME TEACHER

Bytes from outside (an option, a file's name, a line of a set) reach the
terminal and the game's error boxes only in their visible escaped form:
control bytes (C0, DEL, C1) and bytes that are no UTF-8 as \\xNN. The game's
boxes are read from its stderr copy of each box, under Qt's offscreen
display, where the first box stays up until the program is stopped.
"""
import os
import subprocess
import sys
import tempfile
import time

GAME, TEACHER = sys.argv[1], sys.argv[2]
failures = []

# What a hostile file or argument holds, and how it must be shown; each fits
# in a set's five-column level field.
HOSTILE = [
    ("ESC", b"\x1b[2J", b"\\x1B[2J"),
    ("OSC ended by BEL", b"\x1b]0;\x07", b"\\x1B]0;\\x07"),
    ("BEL", b"\x07", b"\\x07"),
    ("CR/LF", b"\r\n", b"\\x0D\\x0A"),
    ("NUL", b"\x00", b"\\x00"),
    ("DEL", b"\x7f", b"\\x7F"),
    ("0x9B alone", b"\x9b", b"\\x9B"),
    ("CSI of C1 in UTF-8", b"\xc2\x9b", b"\\xC2\\x9B"),
    ("invalid UTF-8", b"\xff\xc3(", b"\\xFF\\xC3("),
]


def raw_control(output):
    """The first byte or character of `output` that may drive a terminal,
    but for the line breaks the program writes itself; None when clean."""
    try:
        text = output.decode("utf-8")
    except UnicodeDecodeError as error:
        return f"broken UTF-8 at {error.start}: {output[error.start:error.start + 4]!r}"
    for at, char in enumerate(text):
        if char != "\n" and (ord(char) < 0x20 or 0x7F <= ord(char) <= 0x9F):
            return f"{char!r} at {at}: {text[max(0, at - 20):at + 20]!r}"
    return None


def check(who, where, name, output, escaped, expected_line):
    """`output` is clean, shows `escaped`, and a line of it holds `expected_line`."""
    problem = raw_control(output)
    if problem is not None:
        failures.append(f"{who}, {name} in {where}: raw {problem}")
    elif not any(escaped in line and expected_line.encode() in line for line in output.split(b"\n")):
        failures.append(f"{who}, {name} in {where}: no {escaped!r} in a line with {expected_line!r}: {output!r}")


def teacher(*arguments):
    done = subprocess.run([TEACHER, *arguments], capture_output=True, timeout=60)
    return done.stdout + done.stderr


def game(scratch, *arguments):
    """The game's stderr up to its first error box, which it copies there."""
    environment = dict(os.environ, HOME=scratch, XDG_RUNTIME_DIR=scratch, QT_QPA_PLATFORM="offscreen")
    environment.pop("XDG_DATA_HOME", None)
    log = os.path.join(scratch, "game.log")
    with open(log, "wb") as stderr:
        process = subprocess.Popen([GAME, *arguments], stdout=stderr, stderr=stderr, stdin=subprocess.DEVNULL,
                                   env=environment)
    deadline = time.monotonic() + 20
    while process.poll() is None and time.monotonic() < deadline and b"Kramikon: " not in read(log):
        time.sleep(0.05)
    time.sleep(0.2)  # the whole box text
    process.kill()
    process.wait()
    output = read(log)
    # Qt's own notes on the offscreen display are not the game's words.
    return b"\n".join(line for line in output.split(b"\n") if not line.startswith((b"QStandardPaths", b"This plugin")))


def read(path):
    with open(path, "rb") as file:
        return file.read()


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def line_with_level(field):
    """A puzzle line whose level field is `field`."""
    return field.rjust(5) + b"    1    1    1    0    0    1    0    0    0    0" + b" " * 5 + b"\n"


def main():
    scratch = tempfile.mkdtemp(prefix="kramikon_escaped_")
    for name, raw, escaped in HOSTILE:
        # An option: NUL cannot be in an argument.
        if b"\x00" not in raw:
            option = b"--x" + raw
            check("kramikon", "an option", name, subprocess.run([GAME, option], capture_output=True, timeout=60,
                  env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stderr, escaped, "kramikon: nieznana opcja")
            check("kramikon-teacher", "an option", name, teacher(option), escaped,
                  "kramikon-teacher: nieznana opcja")
            # A missing file's name: NUL cannot be in a path either.
            missing = os.path.join(scratch.encode(), b"brak" + raw.replace(b"/", b"") + b".eq")
            check("kramikon", "a missing set's name", name, game(scratch, "--catalogue", missing), escaped,
                  "Kramikon: Nie ma pliku")
            check("kramikon-teacher", "a missing set's name", name, teacher("check", missing), escaped,
                  "kramikon-teacher: Nie ma pliku")
            # A set's name in the box that lists its problems: the set reads,
            # but its one line is too short for the teachers' rules.
            named = os.path.join(scratch.encode(), b"zestaw" + raw + b".eq")
            write(named, b"    0    1    1    1    0    0    1    0    0    0    0\n")
            check("kramikon", "a set's name", name, game(scratch, "--catalogue", named), escaped,
                  "Kramikon: Zestaw zagadek")
            os.remove(named)
        # A set's line, its level field quoted back; a line ends at LF, so
        # only the CR can be inside one.
        if raw == b"\r\n":
            raw, escaped = b"\r", b"\\x0D"
        broken = os.path.join(scratch, "zestaw.eq")
        write(broken, line_with_level(raw))
        check("kramikon", "a set's line", name, game(scratch, "--catalogue", broken), escaped,
              "Kramikon: Plik ")
        check("kramikon-teacher", "a set's line", name, teacher("check", broken), escaped, "(poziom)")
    subprocess.run(["rm", "-rf", scratch])
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"{len(HOSTILE)} kinds of hostile bytes shown escaped by both programs")
    return 1 if failures else 0


sys.exit(main())
