#!/usr/bin/env python3
"""Checks that the layers of a source tree point one way, from the include lines of its files.

Usage: check_include_graph.py <src folder> [--graph]

Rules:
  - nothing outside app/ includes a header of app/;
  - dictionary/ includes only its own headers;
  - the Qt-free files (dictionary/, platform/system/, platform/storage/, device/rapi/, the
    document under app/document/) include no Qt header and none of ours that needs Qt.
With --graph, also prints the arrows between folders.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^Qt|^Q[A-Z]")


def folder(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] in ("platform", "ui", "device") else parts[0]


def qt_free(path):
    return path.startswith(("dictionary/", "platform/system/", "platform/storage/",
                            "device/rapi/", "app/document/"))


def main(argv):
    root = Path(argv[1])
    files = sorted(p.relative_to(root).as_posix() for p in root.rglob("*")
                   if p.suffix in (".h", ".cpp"))
    by_name = {}
    for path in files:
        by_name.setdefault(Path(path).name, []).append(path)

    groups = {"app": [f for f in files if f.startswith("app/")],
              "dictionary": [f for f in files if f.startswith("dictionary/")],
              "Qt-free": [f for f in files if qt_free(f)]}
    faults = [f"no {name} files found under {root}" for name, members in groups.items()
              if not members]
    arrows = set()
    for path in files:
        text = (root / path).read_text(encoding="utf-8")
        for kind, name in INCLUDE.findall(text):
            if kind == "<":
                if qt_free(path) and QT_HEADER.match(name):
                    faults.append(f"{path} includes the Qt header <{name}>")
                continue
            for target in by_name.get(Path(name).name, []):
                if folder(target) != folder(path):
                    arrows.add((folder(path), folder(target)))
                if target.startswith("app/") and not path.startswith("app/"):
                    faults.append(f"{path} includes {target} of the application")
                if path.startswith("dictionary/") and not target.startswith("dictionary/"):
                    faults.append(f"{path} of the core includes {target}")
                if qt_free(path) and not qt_free(target):
                    faults.append(f"{path} needs no Qt but includes {target}, which does")

    if "--graph" in argv:
        for source, target in sorted(arrows):
            print(f"{source} -> {target}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
