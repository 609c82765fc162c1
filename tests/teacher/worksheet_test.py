#!/usr/bin/env python3
"""worksheet_test.py PROGRAM SHIPPED_CATALOGUE

kramikon-teacher worksheet as a teacher runs it, on no display: the PDF
renders, its text shows every basket and total, the answers on the last page
solve every puzzle on the sheet (checked with this script's own Polish word
forms and exact arithmetic, not the program's), each puzzle's counts are a
line of the level in the catalogue the game would play, the fonts are
embedded and the pictures are at 300 dpi or more and match the words; every
word a child or teacher reads (what each basket holds included) is black and
at least the body size, the command on the answers page is whole and above
the answers, and nothing is drawn outside the printable area; a seed gives
the same sheet again; the catalogue comes from where the game finds it;
wrong calls end with exit code 2 and a Polish reason.
"""
import hashlib
import html
import os
import shlex
import shutil
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

PROGRAM, SHIPPED = sys.argv[1], sys.argv[2]
FIELD = 5
failures = []

# Each fruit's article in the price list, and its name after 1, after 2-4
# (but 12-14) and after other counts.
FRUITS = {
    "Za ananasa": ("ananas", "ananasy", "ananasów"),
    "Za arbuza lub melona": ("arbuz", "arbuzy", "arbuzów"),
    "Za banana": ("banan", "banany", "bananów"),
    "Za brzoskwinię": ("brzoskwinia", "brzoskwinie", "brzoskwiń"),
    "Za cytrynę": ("cytryna", "cytryny", "cytryn"),
    "Za grejpfruta": ("grejpfrut", "grejpfruty", "grejpfrutów"),
    "Za gruszkę": ("gruszka", "gruszki", "gruszek"),
    "Za jabłko": ("jabłko", "jabłka", "jabłek"),
    "Za morelę": ("morela", "morele", "moreli"),
    "Za pomarańczę": ("pomarańcza", "pomarańcze", "pomarańczy"),
    "Za śliwkę": ("śliwka", "śliwki", "śliwek"),
    "Za kiść winogron": ("kiść winogron", "kiście winogron", "kiści winogron"),
}


def fail(message):
    failures.append(message)
    print("FAILED:", message)


def form(count):
    if count == 1:
        return 0
    if count % 10 in (2, 3, 4) and count % 100 not in (12, 13, 14):
        return 1
    return 2


def money(whole, hundredths):
    if hundredths != "00":
        fail(f"an amount of {whole},{hundredths} zł is not in whole złoty")
    return int(whole)


class Scratch:
    def __init__(self, root):
        self.root = root
        self.data_home = os.path.join(root, "data")
        self.school = os.path.join(root, "school")
        runtime = os.path.join(root, "runtime")
        for folder in (self.data_home, self.school, runtime):
            os.makedirs(folder)
        os.chmod(runtime, 0o700)
        # No display at all, and only this scratch's data folders.
        self.environment = {k: v for k, v in os.environ.items()
                            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        self.environment.update(XDG_DATA_HOME=self.data_home, XDG_DATA_DIRS=self.school,
                                XDG_RUNTIME_DIR=runtime, HOME=root)

    def path(self, name):
        return os.path.join(self.root, name)

    def run(self, *arguments):
        return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=60,
                              env=self.environment)


def tool(*arguments):
    result = subprocess.run(arguments, capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        fail(f"{' '.join(arguments)}: exit {result.returncode}: {result.stderr[-300:]}")
    return result.stdout


def catalogue_levels(path):
    """level -> the count matrices of its lines, in file order, shown customers and kinds only."""
    levels = {}
    with open(path) as file:
        for line in file:
            if not line.strip():
                continue
            fields = [int(line[i:i + FIELD]) for i in range(0, 12 * FIELD, FIELD)]
            kinds = fields[1]
            counts = tuple(tuple(fields[3 + 3 * c:3 + 3 * c + kinds]) for c in range(kinds))
            levels.setdefault(fields[0], []).append(counts)
    return levels


def read_basket(words, articles, where):
    """'2 ananasy, 1 gruszka' -> counts by the price list's kinds."""
    counts = [0] * len(articles)
    for item in words.split(", "):
        match = re.fullmatch(r"(\d+) (.+)", item)
        kind = next((k for k, article in enumerate(articles) if match and match.group(2) in FRUITS[article]), None)
        if kind is None:
            fail(f"{where}: '{item}' names no fruit of the price list {articles}")
            continue
        count = int(match.group(1))
        wanted = FRUITS[articles[kind]][form(count)]
        if match.group(2) != wanted:
            fail(f"{where}: '{item}' should read '{count} {wanted}'")
        counts[kind] += count
    return counts


def read_puzzle_page(text, page):
    """Puzzles of a page as drawn: number, customers' words and totals, price list articles."""
    puzzles = []
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        heading = re.fullmatch(r"Zagadka (\d+)", lines[i])
        i += 1
        if not heading:
            continue
        puzzle = {"number": int(heading.group(1)), "page": page, "words": [], "totals": [], "articles": []}
        while i < len(lines) and re.fullmatch(r"Klient \d", lines[i]):
            total = re.fullmatch(r"razem: (\d+),(\d\d) zł", lines[i + 2])
            if not total:
                fail(f"page {page}, puzzle {puzzle['number']}: no total after '{lines[i + 1]}'")
                break
            puzzle["words"].append(lines[i + 1])
            puzzle["totals"].append(money(*total.groups()))
            i += 3
        # The price list, its articles maybe wrapped and on a line with its label.
        price_list = []
        while i < len(lines) and not re.fullmatch(r"Zagadka \d+", lines[i]):
            price_list.append(lines[i])
            i += 1
        entries = " ".join(" ".join(price_list).split())
        if entries.startswith("Cennik "):
            puzzle["articles"] = [article.strip() for article in entries[len("Cennik "):].split(" zł")[:-1]]
            if not all(article in FRUITS for article in puzzle["articles"]):
                fail(f"page {page}, puzzle {puzzle['number']}: price list {entries!r}")
        puzzles.append(puzzle)
    return puzzles


def read_answers(text):
    """Each puzzle's answers, read across the lines an article wraps onto."""
    answers = {}
    joined = " ".join(text.split())
    for number, entries in re.findall(r"Zagadka (\d+): (.*?)(?= Zagadka \d+:|$)", joined):
        answers[int(number)] = [(article, money(whole, hundredths))
                                for article, whole, hundredths in re.findall(r"(Za [^:]+): (\d+),(\d\d) zł", entries)]
    return answers


def unique_solution(counts):
    """Exact Gauss-Jordan: whether the square count matrix leaves one price list."""
    rows = [[Fraction(n) for n in row] for row in counts]
    size = len(rows)
    for column in range(size):
        pivot = next((r for r in range(column, size) if rows[r][column] != 0), None)
        if pivot is None:
            return False
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for r in range(column + 1, size):
            factor = rows[r][column] / rows[column][column]
            rows[r] = [a - factor * b for a, b in zip(rows[r], rows[column])]
    return True


def pdf_pages(pdf):
    return int(re.search(r"^Pages:\s+(\d+)", tool("pdfinfo", pdf), re.MULTILINE).group(1))


def page_images(pdf, page):
    """(width, height, x-ppi, y-ppi) of every picture drawn on the page."""
    listing = tool("pdfimages", "-list", "-f", str(page), "-l", str(page), pdf).splitlines()[2:]
    return [(int(f[3]), int(f[4]), int(f[12]), int(f[13])) for f in (line.split() for line in listing)]


def page_texts(pdf, pages):
    return [tool("pdftotext", "-raw", "-f", str(p), "-l", str(p), pdf, "-") for p in range(1, pages + 1)]


POINTS_PER_MM = 72 / 25.4
BODY_POINTS = 10
# DejaVu Sans's height from descent to ascent, as pdftotext's boxes give it.
FONT_HEIGHT_PER_POINT = 1.1734
PRINTABLE_INSET_MM = 10
# Below this the footer: the one line not meant for the child.
FOOTER_TOP_MM = 282
DPI = 150


def page_words(pdf, page):
    """(text, x0, y0, x1, y1) in points of every word on the page."""
    xml = tool("pdftotext", "-bbox", "-f", str(page), "-l", str(page), pdf, "-")
    return [(html.unescape(text), float(x0), float(y0), float(x1), float(y1)) for x0, y0, x1, y1, text in re.findall(
        r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', xml)]


def page_pixels(pdf, page, folder):
    """The page rendered in grey at DPI: (width, height, bytes a row after another)."""
    stem = os.path.join(folder, f"grey-{page}")
    tool("pdftoppm", "-gray", "-r", str(DPI), "-f", str(page), "-l", str(page), "-singlefile", pdf, stem)
    with open(stem + ".pgm", "rb") as file:
        data = file.read()
    magic, width, height, _, pixels = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data, re.S).groups()
    return int(width), int(height), pixels


def darkest(pixels, width, box):
    x0, y0, x1, y1 = (int(v * DPI / 72) for v in box)
    return min(min(pixels[y * width + x0:y * width + x1 + 1]) for y in range(y0, y1 + 1))


def fingerprint(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()[:8]


def again(arguments, count, pdf, catalogue):
    """The command the answers page gives to make the same sheet again, from
    the set it was drawn from and no other."""
    options = dict(zip(arguments[::2], arguments[1::2]))
    level = {"zagadki": "rozgrywka:7"}.get(options["--level"], options["--level"])
    return (f"kramikon-teacher worksheet --level {level} --count {count} --seed {options['--seed']}"
            f" --catalogue {shlex.quote(catalogue)} --set-fingerprint {fingerprint(catalogue)} --out {shlex.quote(pdf)}")


def check_readable(name, pdf, pages, folder, command):
    """Every word above the footer is black and at least the body size, the
    answers page's command is whole and above the answers, and no ink lies
    outside the printable area."""
    inset = int(PRINTABLE_INSET_MM * DPI / 25.4)
    counts_seen = False
    for page in range(1, pages + 1):
        width, height, pixels = page_pixels(pdf, page, folder)
        words = page_words(pdf, page)
        for text, x0, y0, x1, y1 in words:
            if y0 >= FOOTER_TOP_MM * POINTS_PER_MM:
                continue
            counts_seen = counts_seen or (page < pages and re.fullmatch(r"\d+", text) is not None)
            points = (y1 - y0) / FONT_HEIGHT_PER_POINT
            if points < BODY_POINTS - 0.05:
                fail(f"{name}, page {page}: „{text}” at {points:.1f} pt, under the body size")
            if darkest(pixels, width, (x0, y0, x1, y1)) > 0x30:
                fail(f"{name}, page {page}: „{text}” is not printed in black")
        bands = [pixels[y * width:(y + 1) * width] for y in list(range(inset)) + list(range(height - inset, height))]
        bands += [pixels[y * width:y * width + inset] + pixels[(y + 1) * width - inset:(y + 1) * width]
                  for y in range(height)]
        if min(min(band) for band in bands) < 0xF0:
            fail(f"{name}, page {page}: ink within {PRINTABLE_INSET_MM} mm of the page's edge")
    if not counts_seen:
        fail(f"{name}: no basket's counts among the words checked")

    # Every answer's "zł" on the line of its amount, however the answer wraps.
    words = page_words(pdf, pages)
    for before, after in zip(words, words[1:]):
        if after[0] == "zł" and (not re.fullmatch(r"\d+,\d\d", before[0]) or abs(before[2] - after[2]) > 0.5):
            fail(f"{name}, answers: „zł” is not on the line of its amount, after „{before[0]}”")

    answers = tool("pdftotext", "-raw", "-f", str(pages), "-l", str(pages), pdf, "-")
    if command not in " ".join(answers.split()):
        fail(f"{name}: the command is not whole on the answers page: {answers[:400]!r}")
    words = page_words(pdf, pages)
    out = [y1 for text, _, _, _, y1 in words if text == command.split()[-1]]
    first_answer = min((y0 for text, _, y0, _, _ in words if text == "Zagadka"), default=0)
    if not out or out[0] > first_answer:
        fail(f"{name}: the command's file name is cut or runs into the answers")


def check_sheet(scratch, name, arguments, count, level, levels, catalogue=None):
    """Runs one worksheet and checks all of it; returns its whole text. The
    set is `catalogue`, else the one given with --catalogue, else the game's."""
    pdf = scratch.path(name + ".pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    options = dict(zip(arguments[::2], arguments[1::2]))
    catalogue = catalogue or options.get("--catalogue") or os.path.join(os.path.dirname(PROGRAM), "Base", "A.eq")
    result = scratch.run("worksheet", *arguments, "--out", pdf)
    if result.returncode != 0:
        fail(f"{name}: exit {result.returncode}: {result.stderr}")
        return ""
    pages = pdf_pages(pdf)
    tool("pdftoppm", "-r", "30", "-png", pdf, scratch.path(name))
    rendered = [f for f in os.listdir(scratch.root) if re.fullmatch(rf"{re.escape(name)}-\d+\.png", f)]
    if len(rendered) != pages or any(os.path.getsize(scratch.path(f)) == 0 for f in rendered):
        fail(f"{name}: {len(rendered)} pages rendered of {pages}")

    fonts = tool("pdffonts", pdf).splitlines()[2:]
    if not fonts or any(line.split()[-5] != "yes" for line in fonts):
        fail(f"{name}: fonts not all embedded:\n" + "\n".join(fonts))
    if not any(line.startswith("DejaVuSans") for line in fonts):
        fail(f"{name}: the game's font DejaVu Sans is not used")

    check_readable(name, pdf, pages, scratch.root, again(arguments, count, pdf, catalogue))

    texts = page_texts(pdf, pages)
    if "Odpowiedzi dla nauczyciela" not in texts[-1] or any("Odpowiedzi" in t for t in texts[:-1]):
        fail(f"{name}: the answers are not on the last page alone")
    puzzles = [p for page, text in enumerate(texts[:-1], 1) for p in read_puzzle_page(text, page)]
    answers = read_answers(texts[-1])
    if [p["number"] for p in puzzles] != list(range(1, count + 1)) or sorted(answers) != list(range(1, count + 1)):
        fail(f"{name}: puzzles {[p['number'] for p in puzzles]}, answers {sorted(answers)}, want 1 to {count}")

    matrices = []
    pictures = {page: 0 for page in range(1, pages + 1)}
    for puzzle in puzzles:
        where = f"{name}, puzzle {puzzle['number']}"
        articles, kinds = puzzle["articles"], len(puzzle["articles"])
        if kinds not in (2, 3) or len(puzzle["totals"]) != kinds or len(set(articles)) != kinds:
            fail(f"{where}: {len(puzzle['totals'])} customers, price list {articles}")
            continue
        answer = answers.get(puzzle["number"], [])
        if [article for article, _ in answer] != articles:
            fail(f"{where}: answers for {[a for a, _ in answer]}, price list {articles}")
            continue
        prices = [price for _, price in answer]
        counts = [read_basket(words, articles, where) for words in puzzle["words"]]
        for customer, (basket, total) in enumerate(zip(counts, puzzle["totals"]), 1):
            paid = sum(n * p for n, p in zip(basket, prices))
            if paid != total:
                fail(f"{where}: customer {customer} pays {paid} zł at the answers {prices}, the sheet says {total} zł")
        if min(prices) < 1 or not unique_solution(counts):
            fail(f"{where}: prices {prices} for counts {counts} are not the one answer in whole złoty")
        if tuple(map(tuple, counts)) not in levels[level]:
            fail(f"{where}: counts {counts} are no line of level {level} in the catalogue")
        matrices.append(tuple(map(tuple, counts)))
        pictures[puzzle["page"]] += sum(map(sum, counts)) + kinds
    pictures[pages] = sum(len(a) for a in answers.values())

    for page in range(1, pages + 1):
        images = page_images(pdf, page)
        if len(images) != pictures[page]:
            fail(f"{name}, page {page}: {len(images)} pictures for {pictures[page]} pieces and prices in the words")
        low = [image for image in images if min(image[2:]) < 300]
        if low:
            fail(f"{name}, page {page}: pictures below 300 dpi: {low[:3]}")

    lines = levels[level]
    if level < 7:
        # A warm-up level comes in catalogue order, as the game plays it.
        if matrices != [lines[i % len(lines)] for i in range(count)]:
            fail(f"{name}: the warm-up lines are not in catalogue order")
    elif len(set(matrices[:len(lines)])) != min(count, len(set(lines))):
        fail(f"{name}: a play level's line came twice before every line came once")
    return "".join(texts)


def sheets(scratch, shipped, generated_path):
    generated = catalogue_levels(generated_path)
    # A catalogue deep in a teacher's folders: the command runs over three lines.
    long_path = scratch.path("zestawy_klasy_3b/lekcja_we_wtorek/zestaw_z_generatora.eq")
    os.makedirs(os.path.dirname(long_path))
    with open(generated_path, "rb") as source, open(long_path, "wb") as copy:
        copy.write(source.read())
    cases = [
        ("play3", ["--level", "rozgrywka:3", "--seed", "42"], 6, 9, shipped),
        ("riddles", ["--level", "zagadki", "--seed", "5"], 6, 13, shipped),
        ("riddles_by_button", ["--level", "rozgrywka:7", "--seed", "5", "--count", "2"], 2, 13, shipped),
        ("warm1", ["--level", "rozgrzewka:1", "--seed", "1", "--count", "3"], 3, 0, shipped),
        ("warm7_full", ["--level", "rozgrzewka:7", "--seed", str(2 ** 32 - 1), "--count", "24"], 24, 6, shipped),
        ("generated", ["--level", "rozgrywka:6", "--seed", "8", "--catalogue", generated_path], 6, 12, generated),
        ("long_names", ["--level", "rozgrzewka:3", "--seed", "9", "--catalogue", long_path], 6, 2, generated),
    ]
    texts = {}
    for name, arguments, count, level, levels in cases:
        texts[name] = check_sheet(scratch, name, arguments, count, level, levels)
    if texts["riddles"] == check_sheet(scratch, "riddles", ["--level", "zagadki", "--seed", "6"], 6, 13, shipped):
        fail("seeds 5 and 6 gave the same riddles")
    if texts["play3"] != check_sheet(scratch, "play3", ["--level", "rozgrywka:3", "--seed", "42"], 6, 9, shipped):
        fail("seed 42 gave another sheet the second time")

    fresh = scratch.run("worksheet", "--level", "rozgrywka:2", "--out", scratch.path("fresh.pdf"))
    seed = re.search(r"^ziarno: (\d+)$", fresh.stderr, re.MULTILINE)
    if fresh.returncode != 0 or not seed:
        fail(f"worksheet without a seed: exit {fresh.returncode}, stderr {fresh.stderr!r}")
        return
    first = "".join(page_texts(scratch.path("fresh.pdf"), pdf_pages(scratch.path("fresh.pdf"))))
    if first != check_sheet(scratch, "fresh", ["--level", "rozgrywka:2", "--seed", seed.group(1)], 6, 8, shipped):
        fail("the seed told on stderr does not make the same sheet again")


def class_sets(scratch, shipped):
    """The catalogue of the user's data folder, as the game would play it."""
    base = os.path.join(scratch.data_home, "kramikon", "class")
    os.makedirs(base)
    own = os.path.join(base, "A.eq")
    with open(own, "w") as file:
        file.write("".join(f"{v:5d}" for v in (7, 3, 0, 1, 2, 0, 0, 1, 3, 2, 0, 1)) + "\n")
    check_sheet(scratch, "class", ["--level", "rozgrywka:1", "--seed", "3", "--count", "2"], 2, 7,
                catalogue_levels(own), own)
    # --catalogue before the class's set; its path, in the command to type
    # again, printed without ligatures ("ffl", "fi").
    copied = scratch.path("offline_fiction.eq")
    shutil.copyfile(SHIPPED, copied)
    check_sheet(scratch, "override", ["--level", "rozgrywka:1", "--seed", "3", "--catalogue", copied], 6, 7,
                shipped)
    os.remove(own)
    os.makedirs(own)
    result = scratch.run("worksheet", "--level", "rozgrywka:1", "--out", scratch.path("broken.pdf"))
    if result.returncode != 2 or f"W miejscu pliku {own} jest folder." not in result.stderr:
        fail(f"a folder in place of the class's catalogue: exit {result.returncode}, stderr {result.stderr!r}")
    os.rmdir(own)


def wrong_calls(scratch):
    out = ["--out", scratch.path("wrong.pdf")]
    one_level = scratch.path("one_level.eq")
    with open(one_level, "w") as file:
        file.write("".join(f"{v:5d}" for v in (0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0)) + "\n")
    cases = [
        (["--level", "rozgrywka:8", *out], 2, r"nie ma poziomu „rozgrywka:8”; poziomy to rozgrzewka:1"),
        (["--level", "gra:3", *out], 2, r"nie ma poziomu „gra:3”"),
        (["--level", "9", *out], 2, r"nie ma poziomu „9”"),
        ([*out], 2, r"potrzebuje opcji --level"),
        (["--level", "rozgrzewka:1"], 2, r"potrzebuje pliku PDF: --out"),
        (["--level", "rozgrzewka:1", "--count", "0", *out], 2, r"liczba zagadek musi być liczbą całkowitą od 1 do 24, a podano „0”"),
        (["--level", "rozgrzewka:1", "--count", "25", *out], 2, r"liczba zagadek musi być .*, a podano „25”"),
        (["--level", "rozgrzewka:1", "--count", "dwie", *out], 2, r"liczba zagadek musi być .*, a podano „dwie”"),
        (["--level", "rozgrzewka:1", "--seed", "4294967296", *out], 2, r"ziarno „4294967296” nie jest liczbą całkowitą od 0 do 4294967295"),
        (["--level", "rozgrzewka:1", "--seed", "-1", *out], 2, r"ziarno „-1”"),
        (["--level", "rozgrzewka:1", "--set-fingerprint", "9e374f4", *out], 2,
         r"skrót zestawu musi mieć osiem cyfr szesnastkowych, jak na stronie z odpowiedziami, a podano „9e374f4”"),
        (["--level", "rozgrzewka:1", "--level"], 2, r"wymaga wartości"),
        (["--level", "rozgrzewka:1", "--colour", *out], 2, r"nieznana opcja --colour"),
        (["--level", "rozgrzewka:1", "--out", scratch.path("no/such/folder.pdf")], 2, r"Nie można zapisać pliku"),
        (["--level", "rozgrzewka:1", "--catalogue", scratch.path("none.eq"), *out], 2, r"Nie ma pliku .*none\.eq\."),
        (["--level", "rozgrzewka:2", "--catalogue", one_level, *out], 1,
         r"W pliku .*one_level\.eq nie ma żadnej zagadki poziomu 2 rozgrzewki"),
    ]
    for arguments, code, pattern in cases:
        result = scratch.run("worksheet", *arguments)
        if result.returncode != code or not re.search(pattern, result.stderr):
            fail(f"worksheet {' '.join(arguments)}: exit {result.returncode} (want {code}), "
                 f"stderr lacks {pattern!r}: {result.stderr!r}")
    if os.path.exists(scratch.path("wrong.pdf")):
        fail("a wrong call left a PDF behind")
    help_text = scratch.run("worksheet", "--help")
    if help_text.returncode != 0 or "--level POZIOM" not in help_text.stdout:
        fail("worksheet --help does not explain --level")


def main():
    shipped = catalogue_levels(SHIPPED)
    with tempfile.TemporaryDirectory() as root:
        scratch = Scratch(root)
        generated = scratch.path("generated.eq")
        if scratch.run("generate", "--seed", "3", "--out", generated).returncode != 0:
            fail("generate --seed 3 failed")
            return 1
        sheets(scratch, shipped, generated)
        class_sets(scratch, shipped)
        wrong_calls(scratch)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
