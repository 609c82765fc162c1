#!/usr/bin/env python3
"""The project's one naming style on every source file of the programs,
tools and tests, and none of the game's original type or field names left
outside the widgets' object names and the handlers.

    naming.py BUILD_DIR SOURCE_DIR [FILE ...]

BUILD_DIR holds the compile_commands.json of a finished build (the moc
files must exist). Without FILEs every file of the rooms below is read.

The style, with whole-name patterns:
  types, functions, methods, enum values, constants   Words_Like_This
  locals, parameters, struct fields, namespaces         words_like_this
  a class's private and protected fields                words_like_this_
  (a test fixture's protected fields, which its tests share, either)
The player's handlers keep the game's own names, one by one in HANDLERS.

clang-tidy's readability-identifier-naming cannot say this: its
Camel_Snake_Case pattern is open at the end, so "LevelPoints" passes. The
declarations are read with libclang instead, each file parsed once, the
library headers from a precompiled header per set of flags."""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import sys
import tempfile

try:
    import clang.cindex as cindex
except ImportError:
    sys.path.append("/usr/lib/python3/dist-packages")
    import clang.cindex as cindex

K = cindex.CursorKind

ROOMS = ("app", "core", "data", "puzzle_set", "sound", "teacher", "tools", "ui", "words", "tests", "bench", "fuzz")

WORD = r"(?:[A-Z][a-z0-9]*|[A-Z][A-Z0-9]*)"
CAMEL_SNAKE = re.compile(rf"^{WORD}(?:_(?:{WORD}|[0-9]+))*$")
LOWER = re.compile(r"^[a-z][a-z0-9]*(?:_[a-z0-9]+)*$")
PRIVATE = re.compile(r"^[a-z][a-z0-9]*(?:_[a-z0-9]+)*_$")

# The player's actions keep the names the game was designed with.
HANDLERS = frozenset((
    "tb_StartClick", "tb_Warm_PlayClick", "tb_SoundClick", "tb_CloseClick",
    "tb_Enabled_Move", "tb_Enabled_Leave", "p_Help_Click", "p_CCalculClick",
    "i_Change_Price", "i_ProjektMouseMove", "i_ProjektMouseLeave",
    "e_ControlKeyDown", "l_ResultClick", "t_GameTimer", "t_UETimer",
))
# What the standard library's algorithms and range-for call by name, and
# what libFuzzer calls.
CONTAINER = frozenset(("begin", "end", "size", "push_back", "erase", "empty", "data"))
EXTERNAL = frozenset(("main", "LLVMFuzzerTestOneInput"))

# Type and field names of the original design that the project renamed; a
# widget's object name is a string and is not matched here.
ORIGINALS = re.compile(r"\b(T_Form|R_Game|R_Shop|R_PriceList|T_Ue|BKupiec|IKupiec|B_Sound|F_Count|"
                       r"T_Level|B_Level|S_Level|G_Count|G_Random|SetFruits|Bask_Price)\b")

TYPES = {K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.ENUM_DECL, K.CLASS_TEMPLATE,
         K.TYPEDEF_DECL, K.TYPE_ALIAS_DECL, K.TYPE_ALIAS_TEMPLATE_DECL}
FUNCTIONS = {K.FUNCTION_DECL, K.FUNCTION_TEMPLATE, K.CXX_METHOD}
SCOPES = {K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.CLASS_TEMPLATE, K.ENUM_DECL,
          K.FUNCTION_DECL, K.FUNCTION_TEMPLATE, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR,
          K.LAMBDA_EXPR, K.COMPOUND_STMT, K.UNEXPOSED_DECL, K.LINKAGE_SPEC}
BODIES = {K.FUNCTION_DECL, K.FUNCTION_TEMPLATE, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.LAMBDA_EXPR}


def kept_flags(command):
    """The flags that change what a file declares; GCC's own and its
    precompiled header are left out."""
    words = shlex.split(command)[1:]
    kept, i = [], 0
    while i < len(words):
        word = words[i]
        if word in ("-isystem", "-I", "-D", "-U") and i + 1 < len(words):
            kept += [word, words[i + 1]]
            i += 2
            continue
        if word.startswith(("-I", "-D", "-U", "-std=")):
            kept.append(word)
        i += 1
    return kept


def system_includes(path):
    """The library headers a file includes outside any #if, in order."""
    found, depth = [], 0
    for line in pathlib.Path(path).read_text(encoding="utf-8", errors="replace").splitlines():
        line = line.strip()
        if line.startswith(("#if", "#ifdef", "#ifndef")):
            depth += 1
        elif line.startswith("#endif"):
            depth -= 1
        elif depth == 0 and line.startswith("#include <"):
            found.append(line)
    return found


def make_pch(job):
    """Parsed once per set of flags: the library headers every file of
    that set includes (Qt's and GoogleTest's take most of a file's time)."""
    flags, includes, folder = job
    key = hashlib.sha1(" ".join(flags + includes).encode()).hexdigest()[:12]
    header = os.path.join(folder, key + ".h")
    pathlib.Path(header).write_text("\n".join(includes) + "\n")
    unit = cindex.Index.create().parse(header, args=["-x", "c++-header"] + flags)
    if any(d.severity >= cindex.Diagnostic.Error for d in unit.diagnostics):
        return None
    output = header + ".pch"
    unit.save(output)
    return output


class Reader:
    """The declarations of one parsed file that lie in the project's
    sources, each judged against the style."""

    def __init__(self, source):
        self.source = str(source) + "/"
        self.lines = {}
        self.paths = {}
        self.found = []

    def real(self, name):
        """The file's own path: the build shows each room's headers through
        a link of its own."""
        if name not in self.paths:
            self.paths[name] = os.path.realpath(name)
        return self.paths[name]

    def ours(self, cursor):
        where = cursor.location.file
        if where is None:
            return False
        name = self.real(where.name)
        return name.startswith(self.source) and name[len(self.source):].split("/")[0] in ROOMS

    def written_here(self, cursor):
        """False for a name a macro made (Q_OBJECT, TEST): it is not
        written where the declaration says it stands."""
        name = cursor.location.file.name
        if name not in self.lines:
            self.lines[name] = pathlib.Path(name).read_text(encoding="utf-8", errors="replace").splitlines()
        lines = self.lines[name]
        row, column = cursor.location.line - 1, cursor.location.column - 1
        return row < len(lines) and lines[row][column:column + len(cursor.spelling)] == cursor.spelling

    def report(self, cursor, what):
        where = cursor.location
        self.found.append(f"{self.real(where.file.name)[len(self.source):]}:{where.line}:{where.column}: "
                          f"{what} '{cursor.spelling}' breaks the naming style")

    def walk(self, cursor, in_body=False):
        for child in cursor.get_children():
            if not self.ours(child):
                continue
            if child.spelling and self.written_here(child):
                self.judge(child, in_body)
            if child.kind in SCOPES or child.kind.is_statement() or child.kind.is_expression():
                self.walk(child, in_body or child.kind in BODIES)

    def judge(self, cursor, in_body):
        name, kind = cursor.spelling, cursor.kind
        if kind in TYPES:
            # A forward declaration may name another library's type; ours
            # are judged where they are defined.
            if kind != K.TYPEDEF_DECL and kind != K.TYPE_ALIAS_DECL and not cursor.is_definition():
                return
            if not CAMEL_SNAKE.match(name):
                self.report(cursor, "type")
        elif kind == K.ENUM_CONSTANT_DECL:
            if not CAMEL_SNAKE.match(name):
                self.report(cursor, "enum value")
        elif kind in FUNCTIONS:
            self.judge_function(cursor)
        elif kind == K.FIELD_DECL:
            self.judge_field(cursor)
        elif kind == K.VAR_DECL:
            self.judge_variable(cursor, in_body)
        elif kind == K.PARM_DECL:
            if not LOWER.match(name):
                self.report(cursor, "parameter")
        elif kind == K.NAMESPACE:
            if not LOWER.match(name):
                self.report(cursor, "namespace")

    def judge_function(self, cursor):
        name = cursor.spelling
        if name.startswith("operator") or name in EXTERNAL or name in HANDLERS or name in CONTAINER:
            return
        if any(child.kind == K.CXX_OVERRIDE_ATTR for child in cursor.get_children()):
            return
        if not CAMEL_SNAKE.match(name):
            self.report(cursor, "function")

    def judge_field(self, cursor):
        access, name = cursor.access_specifier, cursor.spelling
        if access == cindex.AccessSpecifier.PROTECTED and self.in_tests(cursor):
            if not (LOWER.match(name) or PRIVATE.match(name)):
                self.report(cursor, "fixture field")
            return
        hidden = access != cindex.AccessSpecifier.PUBLIC
        if not (PRIVATE if hidden else LOWER).match(name):
            self.report(cursor, "private field" if hidden else "field")

    def in_tests(self, cursor):
        """A test fixture's protected fields are what its tests share: they
        may be written as a struct's fields or as a class's."""
        return self.real(cursor.location.file.name)[len(self.source):].startswith("tests/")

    def judge_variable(self, cursor, in_body):
        type_ = cursor.type
        if type_.kind in (cindex.TypeKind.CONSTANTARRAY, cindex.TypeKind.INCOMPLETEARRAY):
            type_ = type_.get_array_element_type()
        constant = type_.is_const_qualified() or "constexpr" in (t.spelling for t in cursor.get_tokens())
        name = cursor.spelling
        if in_body:
            # A constant in a function may read as a constant or as a local.
            if name == "_" or LOWER.match(name) or (constant and CAMEL_SNAKE.match(name)):
                return
            self.report(cursor, "variable")
        elif constant:
            if not CAMEL_SNAKE.match(name):
                self.report(cursor, "constant")
        elif cursor.semantic_parent.kind in (K.CLASS_DECL, K.STRUCT_DECL) and \
                cursor.access_specifier != cindex.AccessSpecifier.PUBLIC:
            if not PRIVATE.match(cursor.spelling):
                self.report(cursor, "private field")
        elif not LOWER.match(cursor.spelling):
            self.report(cursor, "variable")


def read_file(job):
    file, flags, pch, source = job
    arguments = flags + (["-include-pch", pch] if pch else [])
    unit = cindex.Index.create().parse(file, args=arguments)
    errors = [str(d) for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]
    if errors:
        return [f"{file}: does not parse: {errors[0]}"]
    reader = Reader(source)
    reader.walk(unit.cursor)
    return reader.found


def original_names(source, files):
    found = []
    for path in files:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = re.sub(r'"(?:\\.|[^"\\])*"', '""', line.split("//")[0])
            if ORIGINALS.search(code):
                found.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
    return found


def jobs_for(build, source, only, folder):
    """Every file is read with the union of all files' flags, so that one
    precompiled header serves them all: another target's include folders
    and Qt module macros change what a file may see, not what it declares."""
    commands = json.loads((build / "compile_commands.json").read_text())
    files, flags, includes = [], [], []
    for entry in commands:
        path = pathlib.Path(entry["file"])
        try:
            relative = path.relative_to(source)
        except ValueError:
            continue
        if relative.parts[0] not in ROOMS or (only and path not in only):
            continue
        files.append(str(path))
        words = kept_flags(entry["command"])
        pairs = [words[i:i + 2] if words[i] in ("-isystem", "-I", "-D", "-U") else [words[i]]
                 for i in range(len(words)) if i == 0 or words[i - 1] not in ("-isystem", "-I", "-D", "-U")]
        for pair in pairs:
            if pair not in flags:
                flags.append(pair)
        includes += [line for line in system_includes(path) if line not in includes]
    flags = [word for pair in flags for word in pair]
    pch = make_pch((flags, includes, folder)) if files else None
    return [(file, flags, pch, source) for file in files]


def main():
    build, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    only = {pathlib.Path(name).resolve() for name in sys.argv[3:]}
    sources = sorted(p for room in ROOMS for p in (source / room).rglob("*")
                     if p.suffix in (".cpp", ".h") and (not only or p in only))
    failures = original_names(source, [p for p in sources if p.parts[len(source.parts)] != "tests"])
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ProcessPoolExecutor(os.cpu_count() or 2) as pool:
        jobs = jobs_for(build, source, only, folder)
        if not jobs:
            print(f"no sources of the programs in {build}/compile_commands.json")
            return 1
        for found in pool.map(read_file, jobs, chunksize=2):
            failures += found
    for failure in sorted(set(failures)):
        print(failure)
    if failures:
        print(f"{len(set(failures))} names break the naming style (tests/lint/naming.py, docs/GLOSSARY.md)")
        return 1
    print(f"{len(jobs)} source files, every name in the project's style")
    return 0


if __name__ == "__main__":
    sys.exit(main())
