#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the layers of a source tree point one way, from the include lines of its files.

Usage: check_include_graph.py <src folder> [--graph]

Every quoted include names its header by its path from the src folder, so the folder in that
path is the layer it comes from (a folder is a target). Rules:
  - a quoted include names a file that exists under src/;
  - every folder has its rule in USES, and includes only its own headers and those of the
    layers USES names for it: the layers beneath it, never one above or beside it;
  - nothing outside app/ includes a header of app/;
  - the Qt-free layers (the core, the system part of the platform layer and the storage on it,
    the device binding, the document beneath the window) include no Qt header and nothing
    from a layer that needs Qt;
  - the phone transfer and the platform's files include nothing of its widgets: the transfer
    hands its reports to the window, which shows them;
  - no two layers include each other, directly or through others.
With --graph, also prints the arrows between layers.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^Qt|^Q[A-Z]")
QT_FREE = ("core", "platform/system", "storage", "device/rapi", "document")
WITHOUT_WIDGETS = ("device/transfer", "platform/files")
# What each layer may include besides itself, bottom to top.
USES = {
    "core": (),
    "platform/system": (),
    "platform/files": ("platform/system",),
    "platform/widgets": ("platform/files", "platform/system"),
    "storage": ("core", "platform/system"),
    "document": ("storage", "core", "platform/system"),
    "device/rapi": ("platform/system",),
    "device/transfer": ("device/rapi", "storage", "core", "platform/files", "platform/system"),
    "app/unsaved": ("platform/files", "platform/system"),
    "app": ("app/unsaved", "device/transfer", "device/rapi", "document", "storage", "core",
            "platform/widgets", "platform/files", "platform/system"),
}


def layer(path):
    return str(Path(path).parent.as_posix())


def within(folder, layers):
    return any(folder == name or folder.startswith(name + "/") for name in layers)


def faults_of(source, kind, name, root):
    here = layer(source)
    if kind == "<":
        if within(here, QT_FREE) and QT_HEADER.match(name):
            yield f"{source} includes the Qt header <{name}>"
        return
    if not (root / name).is_file():
        yield f"{source} includes \"{name}\", which is no path from the src folder"
        return
    there = layer(name)
    if here in USES and there != here and there not in USES[here]:
        yield f"{source} of {here} includes {name} of {there}, which is not beneath it"
    if within(there, ("app",)) and not within(here, ("app",)):
        yield f"{source} includes {name} of the application"
    if within(here, ("core",)) and not within(there, ("core",)):
        yield f"{source} of the core includes {name}"
    if within(here, QT_FREE) and not within(there, QT_FREE):
        yield f"{source} needs no Qt but includes {name}, which does"
    if within(here, WITHOUT_WIDGETS) and within(there, ("platform/widgets",)):
        yield f"{source} shows nothing itself but includes {name}"


def cycles(arrows):
    """Layers that reach themselves again through the arrows, each cycle reported once."""
    found = set()
    for start in sorted({a for a, _ in arrows}):
        stack = [(start, [start])]
        while stack:
            node, trail = stack.pop()
            for source, target in arrows:
                if source != node:
                    continue
                if target == start:
                    found.add(tuple(trail + [start]))
                elif target not in trail and target > start:
                    stack.append((target, trail + [target]))
    return [" -> ".join(cycle) for cycle in sorted(found)]


def main(argv):
    root = Path(argv[1])
    files = sorted(p.relative_to(root).as_posix() for p in root.rglob("*")
                   if p.suffix in (".h", ".cpp"))
    faults = [f"no {name} files found under {root}" for name in ("app",) + QT_FREE
              if not any(within(layer(f), (name,)) for f in files)]
    faults.extend(f"{f} is in {layer(f)}, which has no rule of the layers it may include"
                  for f in files if layer(f) not in USES)
    arrows = set()
    for source in files:
        for kind, name in INCLUDE.findall((root / source).read_text(encoding="utf-8")):
            faults.extend(faults_of(source, kind, name, root))
            if kind == '"' and (root / name).is_file() and layer(name) != layer(source):
                arrows.add((layer(source), layer(name)))
    faults.extend(f"layers include each other: {cycle}" for cycle in cycles(arrows))

    if "--graph" in argv:
        for source, target in sorted(arrows):
            print(f"{source} -> {target}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
