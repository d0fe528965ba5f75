#!/usr/bin/python3
"""Writes the characters the program's sources use, for the font cut.

Usage: collect_texts.py OUTPUT FOLDER...

Reads every C++ source, header, SVG drawing and translation (.ts) under
each FOLDER, at any depth, and writes the characters they use to OUTPUT, sorted, one line. The
file is rewritten only when the set changes, so that an edit that adds no
new character leaves the cut face, and everything built on it, as it is.
"""
import os
import sys

SUFFIXES = (".cpp", ".h", ".svg", ".ts")


def characters(folders):
    chars = set()
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in files:
                if name.endswith(SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        chars.update(c for c in f.read() if c > "~")
    return "".join(sorted(chars))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output, *folders = sys.argv[1:]
    text = characters(folders) + "\n"
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(output + ".new", output)


if __name__ == "__main__":
    main()
