#!/usr/bin/env python3
"""teacher_test.py PROGRAM SHIPPED_CATALOGUE

kramikon-teacher as a teacher runs it: generated sets pass its own check and
this script's independent one (its own solver with exact fractions, its own
canonical form), a seed gives the same bytes again, and check, wrong options
and missing files end with their exit codes and Polish sentences.
"""
import itertools
import os
import random
import re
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


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=60)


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
        (["generate", "--out", os.path.join(scratch, "no", "such", "folder.eq")], 2, r"nie można zapisać pliku",
         "stderr"),
        (["sort"], 2, r"nieznane polecenie sort", "stderr"),
        ([], 2, r"brak polecenia", "stderr"),
        (["--help"], 0, r"^Użycie: kramikon-teacher", "stdout"),
        (["generate", "--help"], 0, r"^  generate", "stdout"),
        (["--version"], 0, r"\Akramikon-teacher \d+\.\d+\n\Z", "stdout"),
    ]
    for arguments, code, pattern, stream in cases:
        expect(run(*arguments), code, pattern, stream)


def main():
    with open(SHIPPED) as file:
        shipped_counts = level_counts(read_lines(file.read()))
    with tempfile.TemporaryDirectory() as scratch:
        lines = generated_sets(scratch, shipped_counts)
        broken_sets(scratch, lines)
        wrong_calls(scratch)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
