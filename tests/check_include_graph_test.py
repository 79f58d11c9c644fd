#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows that the include check fails on includes that break the layers: each case plants one
include line in a copy of the src folder and expects the check to fail naming that file, and
the copy without it to pass.

Usage: check_include_graph_test.py <check_include_graph.py> <src folder>
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# (file that gets the line, the line, why the check must refuse it)
PLANTED = [
    ("platform/system/Planted.cpp", '#include "core/T9Word.h"', "up from the bottom layer"),
    ("platform/files/Planted.cpp", '#include "storage/FileError.h"', "up into the storage"),
    ("device/rapi/Planted.cpp", '#include "storage/FileError.h"', "beside the binding"),
    ("storage/Planted.cpp", '#include "document/DictionaryDocument.h"', "up into the document"),
    ("device/transfer/Planted.cpp", '#include "platform/widgets/MessageBoxes.h"',
     "the transfer shows nothing itself"),
    ("app/unsaved/Planted.cpp", '#include "document/DictionaryDocument.h"', "beside the copies"),
    ("newlayer/Planted.cpp", '#include "core/T9Word.h"', "a folder without a rule"),
]


def run(check, root):
    return subprocess.run([sys.executable, check, str(root)], capture_output=True, text=True)


def main(argv):
    check, source = argv[1], Path(argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch) / "src"
        shutil.copytree(source, root)
        clean = run(check, root)
        if clean.returncode != 0:
            failures.append(f"the tree as it is fails the check:\n{clean.stderr}")
        for path, line, why in PLANTED:
            planted = root / path
            planted.parent.mkdir(parents=True, exist_ok=True)
            planted.write_text(line + "\n", encoding="utf-8")
            result = run(check, root)
            planted.unlink()
            if result.returncode == 0 or path not in result.stderr:
                failures.append(f"{line} in {path} ({why}) passed the check")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
