# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window as a screen reader meets it: the real program, with a dictionary named on
its command line, read through AT-SPI. Fails on any control without a name, on a row with
more than its two cells, and on a check box that tells nothing.

Usage: check_accessibility.py PROGRAM (on a display and a session bus of the caller's own).
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi

# Roles of what a user works with or looks at, as against panes, fillers and labels.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "entry",
    "password text", "slider", "spin button", "combo box", "list", "tree", "tree table",
    "table", "menu item", "check menu item", "icon", "image", "table cell",
}
MENU_ROLES = {"menu", "popup menu", "menu bar"}


def dictionary(words):
    """A dictionary image: the header, then each word's usage, last index and UTF-16 text."""
    body = b"".join(struct.pack("<HH", usage, len(text) - 1) + text.encode("utf-16-le")
                    for text, usage in words)
    header = struct.pack("<HHHHH", 4096, 0, 0, 15, len(words))
    return (header + body).ljust(4096, b"\0")


def find_application(name, program, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if program.poll() is not None:
            sys.exit(f"FAIL: the program ended early with status {program.returncode}")
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name and application.childCount:
                return application
        time.sleep(0.2)
    sys.exit(f"FAIL: no application named {name} on the accessibility bus")


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def nodes(node, parent_role=""):
    yield node, parent_role
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child, node.getRoleName())


def unnamed_controls(window):
    """Controls a user can reach without a name. What is hidden (a toolbar's overflow button
    while everything fits) is passed over, except items of menus, which show when opened."""
    found = []
    for node, parent_role in nodes(window):
        role = node.getRoleName()
        if role not in CONTROL_ROLES or node.name.strip():
            continue
        if "visible" in states(node) or parent_role in MENU_ROLES:
            found.append(f"{role} under {parent_role}")
    return found


def list_problems(window, words):
    lists = [node for node, _ in nodes(window) if node.getRoleName() in ("tree table", "tree", "table")]
    if len(lists) != 1:
        return [f"{len(lists)} lists in the window"]
    table = lists[0].queryTable()
    problems = []
    headers = [node.name for node, _ in nodes(lists[0]) if node.getRoleName() == "table column header"]
    if table.nColumns != 2 or headers != ["User Dictionary", "Priority"]:
        problems.append(f"{table.nColumns} columns, headers {headers}")
    if table.nRows != len(words):
        problems.append(f"{table.nRows} rows for {len(words)} words")
    for row in range(table.nRows):
        cell = table.getAccessibleAt(row, 0)
        if "checked" in states(cell) or cell.description != "not checked":
            problems.append(f"row {row} ({cell.name}) tells its unticked box as "
                            f"{cell.description!r}, states {sorted(states(cell))}")
    return problems


def main():
    program_path = sys.argv[1]
    words = [("hello", 24), ("world", 40)]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "mine.udb")
        with open(path, "wb") as file:
            file.write(dictionary(words))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_QPA_PLATFORM", None)  # the real X server, as a user has it
        program = subprocess.Popen([program_path, path], env=environment)
        try:
            application = find_application("Quillix", program)
            window = application.getChildAtIndex(0)
            deadline = time.monotonic() + 10
            while window.name != "Quillix - * mine.udb" and time.monotonic() < deadline:
                time.sleep(0.2)
            problems = [f"unnamed: {control}" for control in unnamed_controls(window)]
            problems += list_problems(window, words)
        finally:
            program.terminate()
            program.wait(timeout=10)
    for problem in problems:
        print("FAIL:", problem)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
