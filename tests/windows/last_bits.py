#!/usr/bin/env python3
"""Whether two outputs of springcalc differ only in the last bits of figures
printed in full (the shortest text that reads back to the same double).

usage: last_bits.py LINUX_OUTPUT WINDOWS_OUTPUT

Exit status 0 when every byte outside the figures is the same, and every
pair of figures that differ are doubles at most 4 units in the last place
apart; it then prints how many figures differ. Exit status 1 otherwise,
printing the first pair that is further apart. Figures rounded to a few
decimals (a sentence's 40.4%) are far more than 4 units apart when they
differ, so they never pass here.
"""
import re, struct, sys

NUMBER = re.compile(rb"-?(?:\d+\.?\d*(?:[eE][-+]?\d+)?|inf)")


def ordinal(value):
    """The double's place on a line of all doubles, for counting units apart."""
    bits = struct.unpack("<q", struct.pack("<d", value))[0]
    return bits if bits >= 0 else -(bits & 0x7FFFFFFFFFFFFFFF)


def pieces(data):
    parts, at = [], 0
    for m in NUMBER.finditer(data):
        parts.append(data[at:m.start()])
        parts.append(m.group())
        at = m.end()
    parts.append(data[at:])
    return parts


linux, windows = (open(name, "rb").read() for name in sys.argv[1:3])
a, b = pieces(linux), pieces(windows)
if len(a) != len(b):
    sys.exit(print("the outputs are not made of the same pieces") or 1)
apart = 0
for i, (x, y) in enumerate(zip(a, b)):
    if x == y:
        continue
    if i % 2 == 0:
        sys.exit(print(f"text differs: {x[:80]!r} / {y[:80]!r}") or 1)
    try:
        units = abs(ordinal(float(x)) - ordinal(float(y)))
    except ValueError:
        sys.exit(print(f"not figures: {x!r} / {y!r}") or 1)
    if units > 4:
        sys.exit(print(f"{x.decode()} and {y.decode()} are {units} units in the last place apart") or 1)
    apart += 1
print(f"{apart} figures differ in their last bits")
