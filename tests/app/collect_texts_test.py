#!/usr/bin/python3
"""The font cut's list of characters: gathered from every depth of the
folders given, and rewritten only when the set of characters changes, so that
an edit that brings no new character leaves the cut face as it is.

Usage: collect_texts_test.py PATH_TO_collect_texts.py
"""
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]


def collect(output, *folders):
    subprocess.run([sys.executable, script, output, *folders], check=True)
    with open(output, encoding="utf-8") as f:
        return f.read(), os.stat(output).st_mtime_ns


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


with tempfile.TemporaryDirectory() as root:
    app, calc, out = os.path.join(root, "app"), os.path.join(root, "calc"), os.path.join(root, "out", "chars.txt")
    write(os.path.join(app, "a.cpp"), 'auto t = "重量";\n')
    write(os.path.join(calc, "deep", "er", "b.h"), '// 弹簧\n')
    write(os.path.join(app, "art", "c.svg"), '<text>mm²</text>\n')
    write(os.path.join(app, "notes.txt"), '不算\n')  # not a source

    text, first = collect(out, app, calc)
    assert text == "".join(sorted("重量弹簧²")) + "\n", text

    # An edit with no new character: the list is left untouched.
    write(os.path.join(app, "a.cpp"), 'auto t = "量重"; // again\n')
    os.utime(out, ns=(first - 10**9, first - 10**9))
    _, second = collect(out, app, calc)
    assert second == first - 10**9, "rewritten though nothing new"

    # A new source in a new folder with a new character: the list changes.
    write(os.path.join(app, "designer", "d.cpp"), 'auto u = "鑫";\n')
    text, third = collect(out, app, calc)
    assert "鑫" in text and third != second, text
print("ok")
