#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The part of the naming rule that clang-tidy cannot see: file names, the names of types that
carry a leading T, and the code names of docs/design-names.md.

Usage: check-file-names.py [--renames] [repository root]

Checks, for every C++ source under src/ and tests/:
  - its name is PascalCase (main.cpp aside);
  - a header that defines one class and nothing else but value structs and declarations
    inside it is named for that class (its sources are named for the header, or for the
    header and the system they are for: SaveFilePosix.cpp beside SaveFile.h);
  - no type is named T + PascalCase (TForm, TRapiInit): that is the designer's vocabulary;
and that every code name in the second column of docs/design-names.md is a name in src/.
With --renames, prints "old new" for each file whose name the rule gives, one a line, and
checks nothing.
"""
import re
import sys
from pathlib import Path

FOLDERS = ("src", "tests")
PASCAL = re.compile(r"^[A-Z][A-Za-z0-9]*$")
SYSTEMS = ("Posix", "Windows", "Linux")
DELPHI_TYPE = re.compile(r"\b(?:class|struct|enum(?:\s+class)?|using|typedef[^;]*)\s+(T[A-Z][a-z]\w*)")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")


def code_of(text):
    """The text without comments, strings, preprocessor lines and namespace braces."""
    text = COMMENT.sub(" ", text)
    text = STRING.sub('""', text)
    text = re.sub(r"^\s*#.*(?:\\\n.*)*$", " ", text, flags=re.MULTILINE)
    return text


def top_level(code):
    """The statements of a header at namespace scope: (kind, name) for each class, struct or
    other declaration, reading through namespace and extern "C" blocks."""
    found = []
    depth = 0  # inside a class, function or initialiser
    open_scopes = []  # for each open brace: whether it is a namespace's
    statement = ""
    for token in re.finditer(r"[{};]|[^{};]+", code):
        part = token.group()
        if part == "{":
            head = statement.strip()
            is_namespace = depth == 0 and re.match(r'^(?:inline\s+)?namespace\b|^extern\s+""$', head)
            if depth == 0 and not is_namespace:
                found.append(kind_of(head))
            open_scopes.append(bool(is_namespace))
            if not is_namespace:
                depth += 1
            statement = ""
        elif part == "}":
            if open_scopes and not open_scopes.pop():
                depth -= 1
            statement = ""
        elif part == ";":
            if depth == 0 and statement.strip():
                found.append(kind_of(statement.strip(), declaration=True))
            statement = ""
        else:
            statement += part
    return [item for item in found if item]


def kind_of(head, declaration=False):
    match = re.match(r"^(?:template\s*<.*>\s*)?(class|struct)\s+(?:\[\[.*?\]\]\s*)?(\w+)(?:\s+final)?\s*(?::.*)?$",
                     head, re.DOTALL)
    if match and not declaration:
        return (match.group(1), match.group(2))
    if match or re.match(r"^(?:class|struct|enum)\b", head):
        return None  # a forward declaration or a type of its own
    if re.match(r"^(?:using|typedef|static_assert|template\s*<)", head) or "=" in head and "(" not in head:
        return ("other", "")
    if re.match(r"^enum\b", head):
        return ("other", "")
    return ("function", "") if "(" in head else ("other", "")


def named_for(header_text):
    """The class a header must be named for, or None when the rule gives it no name."""
    items = top_level(code_of(header_text))
    classes = [name for kind, name in items if kind == "class"]
    if len(classes) != 1 or any(kind == "function" for kind, _ in items):
        return None
    return classes[0]


def sources(root):
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield path


def stem_of_header(stem, headers):
    """The header stem a source belongs to: its own, or its own without a system's name."""
    if stem in headers:
        return stem
    for system in SYSTEMS:
        if stem.endswith(system) and stem[: -len(system)] in headers:
            return stem[: -len(system)]
    return None


def renames(root):
    """(old path, new path) for each file the rule names otherwise."""
    moves = []
    files = list(sources(root))
    for path in files:
        if path.suffix != ".h":
            continue
        wanted = named_for(path.read_text(encoding="utf-8"))
        stem = wanted if wanted and wanted != path.stem else None
        if stem is None and not PASCAL.match(path.stem):
            stem = path.stem[:1].upper() + path.stem[1:]
        if stem is None:
            continue
        for other in files:
            if other.parent == path.parent and stem_of_header(other.stem, {path.stem}) == path.stem:
                moves.append((other, other.with_name(stem + other.stem[len(path.stem):] + other.suffix)))
    return moves


def file_faults(root):
    files = list(sources(root))
    for path in files:
        name = path.relative_to(root).as_posix()
        if path.name != "main.cpp" and not PASCAL.match(path.stem):
            yield f"{name}: a file name is PascalCase"
        text = path.read_text(encoding="utf-8")
        if path.suffix == ".h":
            wanted = named_for(text)
            if wanted and wanted != path.stem:
                yield f"{name}: holds only the class {wanted}, so it is named {wanted}.h"
        for match in DELPHI_TYPE.finditer(code_of(text)):
            yield f"{name}: the type {match.group(1)} carries the designer's leading T"


def design_name_faults(root):
    doc = root / "docs" / "design-names.md"
    if not doc.is_file():
        return
    known = set()
    for path in sources(root):
        if path.relative_to(root).parts[0] == "src":
            known.update(IDENTIFIER.findall(code_of(path.read_text(encoding="utf-8"))))
    for line in doc.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 3 or not cells[1].startswith("`"):
            continue
        for code_name in re.findall(r"`([^`]+)`", cells[1]):
            last = code_name.split("::")[-1].split("(")[0].strip()
            if last not in known:
                yield f"docs/design-names.md: the code name {code_name} is no name in src/"


def main(argv):
    args = [arg for arg in argv[1:] if not arg.startswith("--")]
    root = Path(args[0] if args else Path(__file__).resolve().parent.parent)
    if "--renames" in argv:
        for old, new in renames(root):
            print(old.relative_to(root).as_posix(), new.relative_to(root).as_posix())
        return 0
    faults = list(file_faults(root)) + list(design_name_faults(root))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
