#!/usr/bin/env python3
"""The project's one naming style, as .clang-tidy states it, on every source
file of the programs and tools; and none of the game's original type or
field names left outside the widgets' object names and the handlers.

    naming.py BUILD_DIR SOURCE_DIR

BUILD_DIR holds the compile_commands.json of a finished build (the moc
files must exist). The precompiled header GCC made is left out, as clang
cannot read it."""
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOMS = ("app", "core", "data", "puzzle_set", "sound", "teacher", "tools", "ui", "words")
# Type and field names of the original design that the project renamed; a
# widget's object name is a string and is not matched here.
ORIGINALS = re.compile(r"\b(T_Form|R_Game|R_Shop|R_PriceList|T_Ue|BKupiec|IKupiec|B_Sound|F_Count|"
                       r"T_Level|B_Level|S_Level|G_Count|G_Random|SetFruits|Bask_Price)\b")


def product_commands(build, source):
    commands = json.loads((build / "compile_commands.json").read_text())
    kept = []
    for entry in commands:
        path = pathlib.Path(entry["file"])
        try:
            relative = path.relative_to(source)
        except ValueError:
            continue
        if relative.parts[0] not in ROOMS:
            continue
        command = re.sub(r"-include \S*cmake_pch\S*|-Winvalid-pch", "", entry["command"])
        kept.append({"directory": entry["directory"], "file": entry["file"], "command": command})
    return kept


def tidy(database, file):
    result = subprocess.run(["clang-tidy", "-p", database, "--quiet", file], capture_output=True, text=True)
    found = [line for line in result.stdout.splitlines() if ": warning:" in line or ": error:" in line]
    return file, found


def original_names(source):
    found = []
    for room in ROOMS:
        for path in sorted((source / room).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                code = re.sub(r'"(?:\\.|[^"\\])*"', '""', line.split("//")[0])
                if ORIGINALS.search(code):
                    found.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
    return found


def main():
    build, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    failures = original_names(source)
    with tempfile.TemporaryDirectory() as database:
        commands = product_commands(build, source)
        if not commands:
            print(f"no sources of the programs in {build}/compile_commands.json")
            return 1
        pathlib.Path(database, "compile_commands.json").write_text(json.dumps(commands))
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            for file, found in pool.map(lambda entry: tidy(database, entry["file"]), commands):
                failures += found
    for failure in sorted(set(failures)):
        print(failure.replace(str(source) + "/", ""))
    if failures:
        print(f"{len(set(failures))} names break the naming style (.clang-tidy, docs/GLOSSARY.md)")
        return 1
    print(f"{len(commands)} source files, every name in the project's style")
    return 0


sys.exit(main())
