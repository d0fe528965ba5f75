#!/usr/bin/python3
"""Every text of the program has a finished English translation.

Usage: translations_complete.py LUPDATE LRELEASE KESTRUM_EN.TS SOURCES.LST OPTION...

Gathers the texts of the sources listed in SOURCES.LST into a copy of the
catalogue, as `ninja update_translations` does, and has lrelease compile the
copy: a text added to a source without its English, or an English left
unfinished, fails here and is named.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, lrelease, ts, sources, *options = sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "kestrum_en.ts")
        shutil.copyfile(ts, copy)
        gathered = subprocess.run([lupdate, *options, "@" + sources, "-ts", copy], capture_output=True, text=True)
        if gathered.returncode != 0:
            sys.exit("lupdate failed:\n" + gathered.stdout + gathered.stderr)
        missing = []
        for context in ET.parse(copy).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") == "unfinished":
                    missing.append("%s: %s" % (context.findtext("name"), message.findtext("source")))
        compiled = subprocess.run([lrelease, copy, "-qm", os.path.join(work, "kestrum_en.qm")], capture_output=True,
                                  text=True)
        said = compiled.stdout + compiled.stderr
        counts = re.search(r"\((\d+) finished and (\d+) unfinished\)", said)
        if compiled.returncode != 0 or not counts:
            sys.exit("lrelease failed:\n" + said)
        print(said.strip())
        if missing or counts.group(2) != "0" or "untranslated" in said:
            sys.exit("texts without a finished English translation (run `ninja update_translations` and "
                     "translate them in translations/kestrum_en.ts):\n  " + "\n  ".join(missing))


if __name__ == "__main__":
    main()
