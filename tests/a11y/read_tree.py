# Reads the game's accessible tree over AT-SPI, as a screen reader does, and
# checks what a blind child needs: every control named, the baskets and
# totals as text, the price rows by their fruit; then a price typed on the
# focused row shows in its row, and the result line announces its change.
#   read_tree.py WINDOW_ID
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CONTROLS = {"push button", "check box", "radio button", "toggle button"}
# A price row is an entry a price is typed into.
ENTRIES = {"text", "entry"}


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Kramikon":
                return app
        time.sleep(0.1)
    sys.exit("the game is not on the accessibility bus")


def showing(root):
    """Every showing node below root, as (role, name, node)."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_SHOWING):
            found.append((child.getRoleName(), child.name, child))
        found.extend(showing(child))
    return found


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def until(found, seconds=10):
    """Polls `found` until it gives something, as a busy machine answers late."""
    for _ in range(int(seconds * 10)):
        result = found()
        if result:
            return result
        time.sleep(0.1)
    return found()


failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


game = application()


def active():
    return any(child is not None and child.getState().contains(pyatspi.STATE_ACTIVE) for child in game)


def help_up():
    return any(name.startswith("Zasady gry: ") for _, name, _ in showing(game))


# Keys go to the window once it is the active one.
check(until(active), "the game's window is active")
key("Return")
check(until(lambda: not help_up()), "a key closed the help page")
key("ctrl+n")


def started():
    nodes = showing(game)
    return nodes if any(name.startswith("Klient 1: ") for _, name, _ in nodes) else None


nodes = until(started) or showing(game)
controls = [(role, name) for role, name, _ in nodes if role in CONTROLS]
check(len(controls) >= 11, "%d controls showing" % len(controls))
unnamed = [role for role, name in controls if not name.strip()]
check(not unnamed, "every control is named (unnamed: %s)" % unnamed)
for name in ["Rezygnuję z kontynuacji tej gry", "Tryb gry: rozgrzewka", "Poziom 1", "Poziom 7", "Zasady gry"]:
    check(any(n == name for _, n in controls), "a control named %r" % name)
# The switches are buttons named by their state or what they do now, with
# no "checked" to read backwards.
for role, name in [("push button", "Rezygnuję z kontynuacji tej gry"), ("push button", "Tryb gry: rozgrzewka"),
                   ("push button", "Dźwięki włączone")]:
    check((role, name) in controls, "%s %r (controls: %s)" % (role, name, [c for c in controls if c[1] == name]))
baskets = [name for role, name, _ in nodes if role == "label" and name.startswith("Klient ")]
check(len(baskets) >= 2 and all(" razem " in b and b.endswith(" zł") for b in baskets),
      "baskets and totals as text: %s" % baskets)
rows = [name for role, name, _ in nodes if role in ENTRIES and name.startswith("Cena ")]
check(len(rows) >= 2 and all(r.endswith(": nieznana") for r in rows), "price rows as entries by their fruit: %s" % rows)
editable = [node.getState().contains(pyatspi.STATE_EDITABLE) for role, name, node in nodes
            if role in ENTRIES and name.startswith("Cena ")]
check(editable and all(editable), "an open price row is editable")
pictures = [name for role, name, _ in nodes if role == "image" and name]
check(len(pictures) >= 4, "the fruit pictures carry their names: %s" % pictures[:6])
check(any(role == "progress bar" and name.startswith("Zagadka 1 z ") for role, name, _ in nodes),
      "the clock says how far through the level")

# A digit typed on the focused row: the row says so, and the result line's
# change is announced.
announced = []


def heard(event):
    if event.source is not None and event.source.getRoleName() == "label":
        announced.append(event.source.name)


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
loop = GLib.MainLoop()
GLib.timeout_add(300, lambda: key("1") or False)
GLib.timeout_add(5000, loop.quit)
GLib.timeout_add(100, lambda: loop.quit() if announced else True)
loop.run()
pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
rows_now = until(lambda: [name for role, name, _ in showing(game)
                          if role in ENTRIES and name.startswith("Cena ") and "zł" in name]) or []
check(any("1,00 zł" in r for r in rows_now), "the first row shows the price typed: %s" % rows_now)
results = {"To jest właściwa cena", "To nie jest właściwa cena"}
check(any(name in results for name in announced), "the result line's change was announced: %s" % announced)
# Read as a sighted child reads the board: the customers, the price list,
# then the result line.
nodes = showing(game)
order = [name for _, name, _ in nodes]
first_row = next((i for i, n in enumerate(order) if n.startswith("Cena ")), -1)
last_basket = max((i for i, n in enumerate(order) if n.startswith("Klient ") and " razem " in n), default=-1)
result_line = next((i for i, (role, n, _) in enumerate(nodes) if role == "label" and n in results), -1)
check(0 <= last_basket < first_row < result_line, "customers, then prices, then the result line (%d, %d, %d)"
      % (last_basket, first_row, result_line))
sys.exit(1 if failures else 0)
