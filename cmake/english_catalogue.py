#!/usr/bin/python3
"""Writes the engine's English catalogue from a Qt Linguist file.

Usage: english_catalogue.py KESTRUM_EN.TS OUTPUT.H

The engine (no Qt) reads the same translations the windows do. The finished
translations of the .ts file become one array sorted by context and source,
as bytes, for a binary search; unfinished, vanished and obsolete ones are
left out, so that an untranslated text stays Chinese. The header is rewritten
only when it changes (only touched otherwise), so that a change to a window's
text alone recompiles one file of the engine, not more.
"""
import os
import sys
import xml.etree.ElementTree as ET


def literal(text):
    out = ['"']
    for c in text:
        if c in '\\"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20:
            out.append('\\%03o' % ord(c))
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def entries(ts):
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source") or ""
            found[(name, source)] = translation.text or ""
    return sorted(found.items(), key=lambda item: (item[0][0].encode(), item[0][1].encode()))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ts, output = sys.argv[1:]
    lines = [
        "// Made by cmake/english_catalogue.py from translations/kestrum_en.ts; do not edit.",
        "#pragma once",
        "#include <cstddef>",
        "#include <string_view>",
        "namespace kestrum::english {",
        "struct Entry {",
        "    std::string_view context, source, translation;",
        "};",
        "inline constexpr Entry kEntries[] = {",
    ]
    items = entries(ts)
    for (context, source), translation in items:
        lines.append("    {%s, %s, %s}," % (literal(context), literal(source), literal(translation)))
    if not items:
        lines.append('    {"", "", ""},')
    lines += [
        "};",
        "inline constexpr std::size_t kEntryCount = %d;" % len(items),
        "}  // namespace kestrum::english",
        "",
    ]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                os.utime(output)  # up to date for the build, and nothing rebuilt
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(output + ".new", output)


if __name__ == "__main__":
    main()
