#!/usr/bin/env python3
"""teacher_files_test.py PROGRAM

What kramikon-teacher may write and read back, as a teacher meets it, with a
copy of the program and its game data in a scratch folder:

- a worksheet's reprint command, typed into a shell after the class's set has
  gone or changed, is refused with the set the sheet came from; with that set
  back it makes the same sheet;
- generate and worksheet replace a file only with --force, and then whole,
  keeping its mode and group;
- no command writes into the game's own Base/, Sound/, Work/ or programs,
  by whatever name or link, nor into a class folder that leads there;
- fresh seeds are short, a seed is printed as typed, level names are read in
  any case, a wrong count is told plainly, and no English warning from Qt
  shows when the session set no XDG_RUNTIME_DIR.
"""
import hashlib
import os
import re
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile

SOURCE = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)
    print("FAILED:", message)


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def tree_digest(folder):
    """Every file under `folder` and its bytes, to tell whether any changed."""
    digest = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            digest[os.path.relpath(path, folder)] = hashlib.sha256(read_bytes(path)).hexdigest()
    return digest


class Kit:
    """The program beside a copy of its Base/, Sound/ and Work/, and a
    teacher's home with a class data folder whose name needs quoting."""

    def __init__(self, root):
        self.root = root
        self.game = os.path.join(root, "game")
        os.makedirs(self.game)
        for folder in ("Base", "Sound", "Work"):
            shutil.copytree(os.path.join(os.path.dirname(SOURCE), folder), os.path.join(self.game, folder))
        self.program = os.path.join(self.game, "kramikon-teacher")
        shutil.copy2(SOURCE, self.program)
        self.data_home = os.path.join(root, "dane Ani's")
        self.class_set = os.path.join(self.data_home, "kramikon", "class", "A.eq")
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.environment = {k: v for k, v in os.environ.items()
                            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.environment.update(XDG_DATA_HOME=self.data_home, XDG_DATA_DIRS=os.path.join(root, "school"),
                                XDG_RUNTIME_DIR=runtime, HOME=root,
                                PATH=self.game + os.pathsep + os.environ.get("PATH", ""))

    def path(self, *names):
        return os.path.join(self.root, *names)

    def run(self, *arguments, cwd=None, environment=None):
        return subprocess.run([self.program, *arguments], capture_output=True, text=True, timeout=60,
                              cwd=cwd or self.root, env=environment or self.environment)

    def shell(self, command, cwd):
        return subprocess.run(["sh", "-c", command], capture_output=True, text=True, timeout=60, cwd=cwd,
                              env=self.environment)


def pdf_text(pdf, first=1, last=None):
    pages = int(re.search(r"^Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
                          .stdout, re.MULTILINE).group(1))
    last = pages if last is None else last if last > 0 else pages + last
    return subprocess.run(["pdftotext", "-raw", "-f", str(first), "-l", str(last), pdf, "-"],
                          capture_output=True, text=True).stdout


def answers_text(pdf):
    """The sheet's words in one line, as a teacher copies across lines."""
    return " ".join(pdf_text(pdf).split())


def reprint_command(pdf):
    """The command on the answers page, as a teacher copies it."""
    found = re.search(r"daje polecenie: (kramikon-teacher worksheet .*?) Kramikon · karta", answers_text(pdf))
    return found.group(1) if found else None


def make_set(kit, seed, name):
    path = kit.path(name)
    result = kit.run("generate", "--seed", str(seed), "--out", path)
    if result.returncode != 0:
        fail(f"generate --seed {seed}: exit {result.returncode}: {result.stderr}")
    return path


def reprint(kit):
    first_set, other_set = make_set(kit, 12, "lekcja.eq"), make_set(kit, 13, "inna.eq")
    sheets, again = kit.path("sheets"), kit.path("again")
    os.makedirs(sheets)
    os.makedirs(again)
    kit.run("use", first_set)
    made = kit.run("worksheet", "--level", "rozgrywka:3", "--count", "6", "--seed", "3408", "--out", "karta.pdf",
                   cwd=sheets)
    if made.returncode != 0:
        fail(f"the class's worksheet: exit {made.returncode}: {made.stderr}")
        return
    first = os.path.join(sheets, "karta.pdf")
    fingerprint = hashlib.sha256(read_bytes(first_set)).hexdigest()[:8]
    text = answers_text(first)
    if f"z zestawu {kit.class_set} (skrót {fingerprint})" not in text:
        fail(f"the answers page does not name the set and its fingerprint {fingerprint}: {text[:600]!r}")
    command = reprint_command(first)
    if command is None:
        fail(f"no reprint command on the answers page: {text[:600]!r}")
        return
    wanted = f"o skrócie {fingerprint}"
    cases = [
        # what happened to the class's set, the set then in place, exit, what stderr says
        ("gone back to the shipped set", ["use", "--shipped"], 2, [f"Nie ma pliku {kit.class_set}.", wanted]),
        ("another set in its place", ["use", other_set], 2,
         [wanted, f"zestaw {kit.class_set} ma skrót {hashlib.sha256(read_bytes(other_set)).hexdigest()[:8]}"]),
        ("the same set again", ["use", first_set], 0, []),
    ]
    out = os.path.join(again, "karta.pdf")
    for what, use, code, said in cases:
        kit.run(*use)
        result = kit.shell(command, again)
        if result.returncode != code or not all(words in result.stderr for words in said):
            fail(f"reprint, {what}: exit {result.returncode} (want {code}), stderr lacks {said}: {result.stderr!r}")
        if code != 0 and os.path.exists(out):
            fail(f"reprint, {what}: a sheet was written")
    if os.path.exists(out) and pdf_text(out) != pdf_text(first):
        fail("the reprint with the same set is another sheet")
    # The set named by another path: the same puzzles; the answers page names
    # the copy it was read from.
    copy = kit.path("kopia zestawu.eq")
    shutil.copyfile(first_set, copy)
    os.remove(out)
    words = shlex.split(command)
    named = words.index("--catalogue") + 1 if "--catalogue" in words else 0
    if not named or words[named] != kit.class_set:
        fail(f"the reprint command does not name the class's set: {command}")
        return
    words[named] = copy
    result = subprocess.run([kit.program, *words[1:]], capture_output=True, text=True, timeout=60, cwd=again,
                            env=kit.environment)
    if result.returncode != 0 or pdf_text(out, last=-1) != pdf_text(first, last=-1):
        fail(f"the reprint from a copy of the set: exit {result.returncode}, stderr {result.stderr!r}")
    kit.run("use", "--shipped")


def no_replacing(kit):
    """Onto an existing file: refused and untouched without --force, replaced
    whole with it, keeping the old file's mode and group."""
    earlier = b"a teacher's own set, edited by hand\n"
    other_group = next((g for g in ([100] if os.geteuid() == 0 else os.getgroups()) if g != os.getegid()), None)
    generated = kit.run("generate", "--seed", "21").stdout.encode()
    cases = [
        ("generate", ["generate", "--seed", "21", "--out"], "moj.eq", lambda data: data == generated),
        ("worksheet", ["worksheet", "--level", "zagadki", "--seed", "2", "--out"], "karta.pdf",
         lambda data: data.startswith(b"%PDF-") and data.rstrip().endswith(b"%%EOF")),
    ]
    for what, arguments, name, whole in cases:
        target = kit.path(name)
        with open(target, "wb") as file:
            file.write(earlier)
        os.chmod(target, 0o640)
        if other_group is not None:
            os.chown(target, -1, other_group)
        refused = kit.run(*arguments, target)
        if refused.returncode != 2 or "--force" not in refused.stderr or read_bytes(target) != earlier:
            fail(f"{what} onto an existing file: exit {refused.returncode}, stderr {refused.stderr!r}, "
                 f"file {'kept' if read_bytes(target) == earlier else 'changed'}")
        forced = kit.run(*arguments, target, "--force")
        if forced.returncode != 0 or not whole(read_bytes(target)):
            fail(f"{what} --force: exit {forced.returncode}, stderr {forced.stderr!r}, file not replaced whole")
        status = os.stat(target)
        if stat.S_IMODE(status.st_mode) != 0o640 or (other_group is not None and status.st_gid != other_group):
            fail(f"{what} --force: mode {oct(stat.S_IMODE(status.st_mode))} group {status.st_gid}, "
                 f"want 0o640 and {other_group}")
        os.remove(target)


def game_files(kit):
    """No command writes into the game's own files, whatever name leads there."""
    before = tree_digest(kit.game)
    os.symlink(os.path.join(kit.game, "Base"), kit.path("base_link"))
    a_set = make_set(kit, 5, "zestaw.eq")
    own = "należy do samej gry"
    sheet = ["worksheet", "--level", "rozgrzewka:1", "--seed", "1", "--force", "--out"]
    cases = [
        (["generate", "--force", "--out", os.path.join(kit.game, "Base", "B.eq")], own),
        (["generate", "--force", "--out", os.path.join(kit.game, "Base", "nowy.eq")], own),
        (["generate", "--force", "--out", kit.game + "//Sound/./0.wav"], own),
        (["generate", "--force", "--out", kit.path("base_link", "A.eq")], own),
        (["generate", "--force", "--out", kit.program], own),
        ([*sheet, os.path.join(kit.game, "Work", "karta.pdf")], own),
        ([*sheet, kit.path("base_link", "karta.pdf")], own),
    ]
    for arguments, said in cases:
        result = kit.run(*arguments)
        if result.returncode != 2 or said not in result.stderr:
            fail(f"{arguments}: exit {result.returncode} (want 2), stderr {result.stderr!r}")

    # A class folder that is a link to the game's Base/.
    class_folder = os.path.dirname(kit.class_set)
    shutil.rmtree(class_folder, ignore_errors=True)
    os.makedirs(os.path.dirname(class_folder), exist_ok=True)
    os.symlink(os.path.join(kit.game, "Base"), class_folder)
    for use in (["use", a_set], ["use", "--shipped"]):
        result = kit.run(*use)
        if result.returncode != 2 or "prowadzi do plików samej gry" not in result.stderr:
            fail(f"{use} with the class folder a link to Base/: exit {result.returncode}, stderr {result.stderr!r}")
    os.remove(class_folder)
    # A copy's place taken by a link to a file of the game's: use leaves it.
    os.makedirs(class_folder)
    os.symlink(os.path.join(kit.game, "Base", "A.eq"), kit.class_set)
    result = kit.run("use", a_set)
    if result.returncode != 2 or "to dowiązanie" not in result.stderr:
        fail(f"use over a linked A.eq: exit {result.returncode}, stderr {result.stderr!r}")
    if tree_digest(kit.game) != before:
        fail("the game's own files changed")
    os.remove(kit.class_set)


def small_things(kit):
    shown = kit.run("--help").stdout
    if not all(option in shown for option in ("--force", "--set-fingerprint")):
        fail("--help does not name --force and --set-fingerprint")
    seeds = []
    for _ in range(5):
        seeds.append(re.search(r"ziarno: (\d+)", kit.run("generate").stderr))
    sheet = kit.run("worksheet", "--level", "rozgrywka:1", "--out", kit.path("fresh.pdf"))
    seeds.append(re.search(r"ziarno: (\d+)", sheet.stderr))
    if not all(seed and len(seed.group(1)) <= 6 for seed in seeds):
        fail(f"fresh seeds of more than six digits: {[seed and seed.group(1) for seed in seeds]}")

    # Level names in any case, a seed as typed: the same sheet as the plain one.
    plain = kit.path("plain.pdf")
    kit.run("worksheet", "--level", "rozgrywka:3", "--seed", "42", "--out", plain)
    for level, seed in (("Rozgrywka:3", "42"), ("ROZGRYWKA:3", "0042")):
        out = kit.path(f"{level}-{seed}.pdf")
        result = kit.run("worksheet", "--level", level, "--seed", seed, "--out", out)
        if result.returncode != 0:
            fail(f"--level {level}: exit {result.returncode}: {result.stderr}")
            continue
        if pdf_text(out, last=-1).replace(f"ziarno {seed}", "ziarno 42") != pdf_text(plain, last=-1):
            fail(f"--level {level} --seed {seed} gave other puzzles than rozgrywka:3 with seed 42")
        if f"ziarno {seed} ·" not in pdf_text(out) or f"--seed {seed} " not in answers_text(out):
            fail(f"seed {seed} is not printed as typed")

    result = kit.run("worksheet", "--level", "zagadki", "--count", "30", "--out", kit.path("many.pdf"))
    wanted = "kramikon-teacher: liczba zagadek musi być liczbą całkowitą od 1 do 24, a podano „30”\n"
    if result.returncode != 2 or not result.stderr.startswith(wanted):
        fail(f"--count 30: exit {result.returncode}, stderr {result.stderr!r}")

    # As under sudo: no runtime folder named. Nothing but the seed on stderr.
    environment = {k: v for k, v in kit.environment.items() if k != "XDG_RUNTIME_DIR"}
    environment["TMPDIR"] = kit.path("tmp")
    os.makedirs(environment["TMPDIR"])
    result = kit.run("worksheet", "--level", "rozgrywka:2", "--seed", "7", "--out", kit.path("sudo.pdf"),
                     environment=environment)
    if result.returncode != 0 or result.stderr:
        fail(f"a worksheet without XDG_RUNTIME_DIR: exit {result.returncode}, stderr {result.stderr!r}")


def main():
    with tempfile.TemporaryDirectory() as root:
        kit = Kit(root)
        reprint(kit)
        no_replacing(kit)
        game_files(kit)
        small_things(kit)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
