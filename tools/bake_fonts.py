#!/usr/bin/env python3
"""Copies the typefaces that data/Fonts/fonts.json names from the system's font folders. Usage: bake_fonts.py DATA BAKED"""

import filecmp
import json
import shutil
import sys
from pathlib import Path

FONT_FOLDERS = [Path("/usr/share/fonts"), Path("/usr/local/share/fonts")]


def find_face(name):
    for folder in FONT_FOLDERS:
        for path in folder.rglob(name):
            return path
    sys.exit(f"The typeface {name} is not installed; run tools/install-packages")


def copy_if_changed(source, target):
    if not target.exists() or not filecmp.cmp(source, target):
        shutil.copy2(source, target)


def main(data, baked):
    index = data / "Fonts" / "fonts.json"
    target = baked / "fonts"
    target.mkdir(parents=True, exist_ok=True)
    for font in json.loads(index.read_text())["fonts"].values():
        for name in font.values():
            copy_if_changed(find_face(name), target / name)
    copy_if_changed(index, target / "index.json")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
