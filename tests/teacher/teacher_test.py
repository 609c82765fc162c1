#!/usr/bin/env python3
"""teacher_test.py PROGRAM SHIPPED_CATALOGUE

kramikon-teacher as a teacher runs it: generated sets pass its own check and
this script's independent one (its own solver with exact fractions, its own
canonical form), a seed gives the same bytes again, and check, wrong options
and missing files end with their exit codes and Polish sentences. Every file
it writes is written whole or not at all, a hostile file cannot reach the
terminal, file names keep their bytes, and use/status put the class's set in
its own folder and take it away again.
"""
import itertools
import os
import random
import re
import resource
import shutil
import stat
import subprocess
import sys
import tempfile
from collections import Counter
from fractions import Fraction

PROGRAM, SHIPPED = sys.argv[1], sys.argv[2]
FIELD, FIELDS, BASKET_PLACES = 5, 12, 8
failures = []


def fail(message):
    failures.append(message)
    print("FAILED:", message)


def run(*arguments, environment=None, limit_size=None, user=None):
    """The program; with `limit_size` under `ulimit -f` of that many bytes,
    as a disk that fills up; with `user` as that user id, not root."""
    def limit():
        if limit_size is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_size, limit_size))
    command = [PROGRAM, *arguments]
    if user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
    return subprocess.run(command, capture_output=True, text=True, timeout=60, env=environment, preexec_fn=limit,
                          errors="surrogateescape")


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def read_lines(text):
    """Each line as (level, kinds, baskets of the shown customers), read field by field."""
    puzzles = []
    for number, line in enumerate(text.splitlines(), 1):
        if len(line) != FIELD * FIELDS:
            fail(f"line {number} is {len(line)} characters long")
            continue
        fields = [int(line[i:i + FIELD]) for i in range(0, FIELD * FIELDS, FIELD)]
        level, kinds = fields[0], fields[1]
        counts = [fields[3 + 3 * c:6 + 3 * c] for c in range(3)]
        if kinds == 2 and (any(basket[2] for basket in counts) or any(counts[2])):
            fail(f"line {number}: a two-fruit line with a third count or a third customer")
        puzzles.append((number, level, kinds, [basket[:kinds] for basket in counts[:kinds]]))
    return puzzles


def solve(baskets, totals):
    """The one price list that gives the totals, by Gauss-Jordan elimination over
    exact fractions; None when the counts leave more than one."""
    kinds = len(baskets)
    rows = [[Fraction(n) for n in basket] + [Fraction(total)] for basket, total in zip(baskets, totals)]
    for column in range(kinds):
        pivot = next((r for r in range(column, kinds) if rows[r][column] != 0), None)
        if pivot is None:
            return None
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for r in range(kinds):
            if r != column and rows[r][column] != 0:
                factor = rows[r][column] / rows[column][column]
                rows[r] = [a - factor * b for a, b in zip(rows[r], rows[column])]
    return [rows[k][kinds] / rows[k][k] for k in range(kinds)]


def canonical(baskets):
    kinds = len(baskets)
    return min(tuple(sorted(tuple(basket[c] for c in columns) for basket in baskets))
               for columns in itertools.permutations(range(kinds)))


def level_counts(puzzles):
    return Counter(level for _, level, _, _ in puzzles)


def check_catalogue(name, text, shipped_counts, draw):
    puzzles = read_lines(text)
    if level_counts(puzzles) != shipped_counts:
        fail(f"{name}: puzzles per level {sorted(level_counts(puzzles).items())}, "
             f"shipped {sorted(shipped_counts.items())}")
    seen = set()
    for number, level, kinds, baskets in puzzles:
        where = f"{name}:{number}"
        if any(sum(basket) > BASKET_PLACES or sum(basket) == 0 for basket in baskets):
            fail(f"{where}: a basket of {[sum(b) for b in baskets]} pieces")
        if any(all(basket[kind] == 0 for basket in baskets) for kind in range(kinds)):
            fail(f"{where}: a fruit nobody bought")
        # Prices the game could draw come back as the only answer to their totals.
        prices = [draw.randint(1, 9) for _ in range(kinds)]
        totals = [sum(n * p for n, p in zip(basket, prices)) for basket in baskets]
        answer = solve(baskets, totals)
        if answer != prices:
            fail(f"{where}: prices {prices} give totals {totals}, whose answer is {answer or 'not one list'}")
        key = (level, canonical(baskets))
        if key in seen:
            fail(f"{where}: a puzzle repeated on level {level}")
        seen.add(key)


def expect(result, code, pattern, stream="stdout"):
    text = getattr(result, stream)
    if result.returncode != code or not re.search(pattern, text, re.MULTILINE):
        fail(f"{result.args[1:]}: exit {result.returncode} (want {code}), {stream} lacks {pattern!r}:\n"
             f"stdout: {result.stdout[-600:]}\nstderr: {result.stderr[-600:]}")


def generated_sets(scratch, shipped_counts):
    draw = random.Random(7)
    first = run("generate", "--seed", "1")
    second = run("generate", "--seed", "18446744073709551615", "--out", os.path.join(scratch, "second.eq"))
    expect(first, 0, r"\A( +\d+){12}\n")
    expect(second, 0, r"\A\Z")
    with open(os.path.join(scratch, "second.eq")) as file:
        second_text = file.read()
    if first.stdout == second_text:
        fail("two seeds gave the same set")
    for name, text in (("seed 1", first.stdout), ("seed 2^64-1", second_text)):
        check_catalogue(name, text, shipped_counts, draw)
    with open(os.path.join(scratch, "first.eq"), "w") as file:
        file.write(first.stdout)
    # Nothing to report, not even a warning: the closing line alone.
    passed = rf"\AZestaw jest w porządku \(zagadki: {sum(shipped_counts.values())}, ostrzeżenia: 0\)\.\n\Z"
    for name in ("first.eq", "second.eq"):
        expect(run("check", os.path.join(scratch, name)), 0, passed)

    again = run("generate", "--seed", "1")
    if again.stdout != first.stdout:
        fail("the same seed gave another set")
    fresh = run("generate")
    seed = re.fullmatch(r"ziarno: (\d+)\n", fresh.stderr)
    if fresh.returncode != 0 or not seed:
        fail(f"generate without a seed: exit {fresh.returncode}, stderr {fresh.stderr!r}")
    elif run("generate", "--seed", seed.group(1)).stdout != fresh.stdout:
        fail("the seed told on stderr does not make the same set again")
    return first.stdout.splitlines()


def broken_sets(scratch, lines):
    """Each case breaks one line of a good set; check names that line."""
    three = next(number for number, line in enumerate(lines, 1) if int(line[5:10]) == 3)
    cases = [
        ("counts that give no single answer", 3, lambda line: line[:15] + "    1    2    0    2    4" + line[40:],
         r"wyznacznik 0"),
        ("a basket of nine", three, lambda line: line[:15] + "    5    4    0" + line[30:],
         r"kupił 9 szt\., a koszyk mieści 8"),
        ("a field that is no number", 5, lambda line: line[:5] + "    x" + line[10:],
         r"„    x” nie jest liczbą całkowitą"),
        ("the line before with its customers swapped", 4,
         lambda line: lines[2][:15] + lines[2][30:45] + lines[2][15:30] + lines[2][45:],
         r"ta sama zagadka co w wierszu 3 tego samego poziomu, tylko z zamienionymi klientami"),
    ]
    for what, number, breaking, pattern in cases:
        broken = list(lines)
        broken[number - 1] = breaking(broken[number - 1])
        path = os.path.join(scratch, "broken.eq")
        with open(path, "w") as file:
            file.write("\n".join(broken) + "\n")
        result = run("check", path)
        expect(result, 1, rf"^{re.escape(path)}:{number}: .*{pattern}.*\.$")
        expect(result, 1, r"^Błędy: 1, ostrzeżenia: 0\.")


def wrong_calls(scratch):
    cases = [
        (["check", os.path.join(scratch, "nothing.eq")], 2, r"Nie ma pliku .*nothing\.eq\.", "stderr"),
        (["check", scratch], 2, r"jest folder\.", "stderr"),
        (["check"], 2, r"potrzebuje pliku", "stderr"),
        (["check", "a.eq", "b.eq"], 2, r"niepotrzebny argument b\.eq", "stderr"),
        (["--no-such-option"], 2, r"nieznana opcja --no-such-option", "stderr"),
        (["generate", "-x"], 2, r"nieznana opcja -x", "stderr"),
        (["generate", "--seed"], 2, r"wymaga wartości", "stderr"),
        (["generate", "--seed", "-3"], 2, r"ziarno „-3” nie jest liczbą", "stderr"),
        (["generate", "--seed", "18446744073709551616"], 2, r"nie jest liczbą", "stderr"),
        (["generate", "--out", os.path.join(scratch, "no", "such", "folder.eq")], 2, r"Nie można zapisać pliku .*: nie ma takiego folderu\.",
         "stderr"),
        (["sort"], 2, r"nieznane polecenie sort", "stderr"),
        ([], 2, r"brak polecenia", "stderr"),
        (["--help"], 0, r"^Użycie: kramikon-teacher", "stdout"),
        (["generate", "--help"], 0, r"^  generate", "stdout"),
        (["--version"], 0, r"\Akramikon-teacher \d+\.\d+\n\Z", "stdout"),
    ]
    for arguments, code, pattern, stream in cases:
        expect(run(*arguments), code, pattern, stream)


def write_paths(scratch):
    """Each file the program writes, over an earlier file, when the disk fills,
    into a FIFO or a device node, or over its own input: refused or failed with
    a Polish reason, the earlier file byte for byte as it was, no temporary
    file left."""
    folder = os.path.join(scratch, "writes")
    os.makedirs(folder)
    environment = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"), XDG_DATA_DIRS=folder,
                       QT_QPA_PLATFORM="offscreen")
    earlier = run("generate", "--seed", "5").stdout.encode()
    installed = os.path.join(folder, "data", "kramikon", "class", "A.eq")
    catalogue = os.path.join(folder, "set.eq")
    full_disk = r"Nie można zapisać pliku .*: plik byłby większy, niż system pozwala\."
    not_regular = r"Nie można zapisać pliku .*: to nie jest zwykły plik"
    same_file = r"Plik wyjściowy .* to ten sam plik co zestaw zagadek"

    def fifo(path):
        os.mkfifo(path)

    def device(path):
        # /dev/full's numbers: as root a wrong write would be the device's loss.
        os.mknod(path, 0o600 | stat.S_IFCHR, os.makedev(1, 7))

    # Each asked to replace what is there, so that the write itself is tried.
    sheet = ["worksheet", "--level", "rozgrywka:2", "--seed", "4", "--catalogue", catalogue, "--force", "--out"]
    cases = [
        ("generate, disk full", ["generate", "--seed", "6", "--force", "--out"], "out.eq", None, 4096, full_disk),
        ("generate into a FIFO", ["generate", "--seed", "6", "--force", "--out"], "fifo", fifo, None, not_regular),
        ("generate into a device", ["generate", "--seed", "6", "--force", "--out"], "device", device, None, not_regular),
        ("worksheet, disk full", sheet, "sheet.pdf", None, 65536, full_disk),
        ("worksheet into a FIFO", sheet, "fifo", fifo, None, not_regular),
        ("worksheet into a device", sheet, "device", device, None, not_regular),
        ("worksheet over its catalogue", sheet, "set.eq", None, None, same_file),
        ("worksheet over its catalogue's other name", sheet, "link.eq",
         lambda path: os.link(catalogue, path), None, same_file),
        ("use, disk full", ["use", catalogue], installed, None, 4096, full_disk),
        ("use over a FIFO", ["use", catalogue], installed, fifo, None, not_regular),
    ]
    for what, arguments, target, make, limit_size, reason in cases:
        shutil.rmtree(os.path.join(folder, "data"), ignore_errors=True)
        for name in os.listdir(folder):
            if name != "data":
                os.remove(os.path.join(folder, name))
        os.makedirs(os.path.dirname(installed))
        with open(catalogue, "wb") as file:
            file.write(earlier)
        target = os.path.join(folder, target)
        if make:
            make(target)
        elif target != catalogue:
            with open(target, "wb") as file:
                file.write(earlier)
        before = sorted(os.listdir(os.path.dirname(target)))
        # use writes where the class folder is; the others where --out says.
        out = [] if arguments[0] == "use" else [target]
        result = run(*arguments, *out, environment=environment, limit_size=limit_size)
        if result.returncode != 2 or not re.search(reason, result.stderr):
            fail(f"{what}: exit {result.returncode} (want 2), stderr lacks {reason!r}: {result.stderr[-400:]!r}")
        if stat.S_ISREG(os.lstat(target).st_mode) and read_bytes(target) != earlier:
            fail(f"{what}: the earlier file was changed")
        if not stat.S_ISREG(os.lstat(target).st_mode) and make in (fifo, device) and \
                stat.S_IFMT(os.lstat(target).st_mode) not in (stat.S_IFIFO, stat.S_IFCHR):
            fail(f"{what}: the special file was replaced")
        if sorted(os.listdir(os.path.dirname(target))) != before:
            fail(f"{what}: files left beside it: {sorted(os.listdir(os.path.dirname(target)))}")


def raw_bytes(scratch):
    """A hostile file's bytes are printed escaped; a Latin-2 file name opens
    and is written under its own name."""
    hostile = os.path.join(scratch, "hostile.eq")
    with open(hostile, "wb") as file:
        file.write(b"    0\x1b[2J\x1b]0;x\x07\xff    1    1    1    0    0    1    0    0    0    0\n")
    result = subprocess.run([PROGRAM, "check", hostile], capture_output=True, timeout=60)
    if b"\x1b" in result.stdout or b"\x07" in result.stdout or b"\xff" in result.stdout:
        fail(f"check copies control bytes or broken UTF-8 to the terminal: {result.stdout[:300]!r}")
    if not all(escaped in result.stdout for escaped in (b"\\x1B[2J", b"\\x07", b"\\xFF")):
        fail(f"check does not show the hostile bytes escaped: {result.stdout[:300]!r}")

    latin2 = os.path.join(scratch.encode(), b"zestaw_\xbf\xf3\xb3w.eq")
    made = subprocess.run([PROGRAM, "generate", "--seed", "8", "--out", latin2], capture_output=True, timeout=60)
    if made.returncode != 0 or not os.path.exists(latin2):
        fail(f"generate --out with a Latin-2 name: exit {made.returncode}, made {os.listdir(scratch.encode())}")
        return
    checked = subprocess.run([PROGRAM, "check", latin2], capture_output=True, timeout=60)
    if checked.returncode != 0:
        fail(f"check of a Latin-2 name: exit {checked.returncode}: {checked.stderr!r}")
    sheet = os.path.join(scratch.encode(), b"karta_\xbf\xf3\xb3w.pdf")
    printed = subprocess.run([PROGRAM, "worksheet", "--level", "zagadki", "--seed", "1", "--catalogue", latin2,
                              "--out", sheet], capture_output=True, timeout=60)
    if printed.returncode != 0 or read_bytes(sheet)[:5] != b"%PDF-":
        fail(f"worksheet with Latin-2 names: exit {printed.returncode}: {printed.stderr!r}")


def class_set_commands(scratch, lines):
    """use and status as a teacher and as an administrator: the set goes to
    the class folder only when it passes, --system needs root, --shipped
    takes each away again."""
    folder = os.path.join(scratch, "class_sets")
    user_home, school = os.path.join(folder, "home"), os.path.join(folder, "school")
    environment = dict(os.environ, XDG_DATA_HOME=user_home, XDG_DATA_DIRS=school)
    users = os.path.join(user_home, "kramikon", "class", "A.eq")
    schools = os.path.join(school, "kramikon", "class", "A.eq")
    good, broken = os.path.join(folder, "good.eq"), os.path.join(folder, "broken.eq")
    os.makedirs(folder)
    with open(good, "w") as file:
        file.write("\n".join(lines) + "\n")
    with open(broken, "w") as file:
        file.write("\n".join(lines[:11] + [lines[11][:15] + "    5    4    0" + lines[11][30:]] + lines[12:]) + "\n")

    def status(pattern):
        expect(run("status", environment=environment), 0, pattern)

    status(r"^Gra gra zestawem dołączonym do gry: .*/Base/A\.eq$")
    expect(run("use", broken, environment=environment), 1, rf"^{re.escape(broken)}:12: .*\n(.*\n)*Zestaw nie został")
    if os.path.exists(users):
        fail("use installed a set that fails the check")
    expect(run("use", good, environment=environment), 0, rf"^Zestaw ustawiony dla tego użytkownika: {re.escape(users)}$")
    if not os.path.exists(users) or read_bytes(users) != read_bytes(good):
        fail("use did not install the set byte for byte")
    status(rf"^Gra gra zestawem klasy tego użytkownika: {re.escape(users)}$")
    expect(run("use", "--system", good, environment=environment, user=65534), 2,
           r"ustawia administrator: sudo kramikon-teacher use --system", "stderr")
    expect(run("use", "--system", good, environment=environment), 0,
           rf"^Zestaw ustawiony dla wszystkich użytkowników: {re.escape(schools)}$")
    if os.path.exists(schools) and stat.S_IMODE(os.stat(schools).st_mode) != 0o644:
        fail(f"the set for every user is not readable by all: {oct(os.stat(schools).st_mode)}")
    status(rf"^Gra gra zestawem klasy tego użytkownika: ")
    expect(run("use", "--shipped", environment=environment), 0,
           rf"Gra gra zestawem klasy dla wszystkich użytkowników: {re.escape(schools)}$")
    expect(run("use", "--shipped", "--system", environment=environment), 0,
           r"Gra gra zestawem dołączonym do gry: ")
    for path in (users, schools):
        if os.path.exists(path):
            fail(f"use --shipped left {path}")
    expect(run("use", environment=environment), 2, r"potrzebuje pliku z zagadkami albo opcji --shipped", "stderr")
    expect(run("use", "--shipped", good, environment=environment), 2, r"nie potrzebuje pliku", "stderr")


def main():
    with open(SHIPPED) as file:
        shipped_counts = level_counts(read_lines(file.read()))
    with tempfile.TemporaryDirectory() as scratch:
        lines = generated_sets(scratch, shipped_counts)
        broken_sets(scratch, lines)
        wrong_calls(scratch)
        write_paths(scratch)
        raw_bytes(scratch)
        class_set_commands(scratch, lines)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
