#!/usr/bin/python3
"""Reads kestrum's part drawings back with ezdxf, a DXF reader of its own.

Usage: drawing_dxf_test.py KESTRUM FOLDER

The file must load and audit clean, be in millimetres, keep the named
layers, and hold real DIMENSION entities whose measurements are the
spring's free length and outer diameter (and a torsion spring's leg angle).
"""
import os
import subprocess
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

LAYERS = {"OUTLINE", "SECTION", "CENTER", "DIMENSIONS", "TEXT", "DIAGRAM", "FRAME"}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def drawn(kestrum, folder, name, *args):
    path = os.path.join(folder, name)
    subprocess.run([kestrum, "--drawing", *args, "-o", path], check=True)
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    check(not auditor.has_errors, f"{name}: audit errors {[str(e) for e in auditor.errors]}")
    check(doc.header.get("$INSUNITS") == 4, f"{name}: millimetres")
    check(LAYERS <= {layer.dxf.name for layer in doc.layers}, f"{name}: named layers")
    return doc


def measurements(doc, dimtype):
    found = []
    for dim in doc.modelspace().query("DIMENSION"):
        check(dim.dxf.geometry in doc.blocks, f"dimension block {dim.dxf.geometry} defined")
        if dim.dimtype == dimtype:
            found.append(round(dim.get_measurement(), 9))
    return found


def near(values, wanted):
    return any(abs(v - wanted) < 1e-6 for v in values)


def main():
    kestrum, folder = sys.argv[1:3]
    os.makedirs(folder, exist_ok=True)

    doc = drawn(kestrum, folder, "compression.dxf", "designer-compression", "grade=SWP-A", "d=2", "De=18", "n=8",
                "L0=50", "L1=40", "L2=30")
    linear = measurements(doc, 0)
    check(near(linear, 50), f"a DIMENSION measures L0 = 50: {linear}")
    check(near(linear, 18), f"a DIMENSION measures De = 18: {linear}")
    texts = [decode_dxf_unicode(t.dxf.text) for t in doc.modelspace().query("TEXT")]
    check("技术要求" in texts, "the 技术要求 heading reads back in Chinese")
    check(any("502.65" in t for t in texts), "the developed length 502.65 mm")
    # The part 1:1 in model space: the wire sections are the wire's size.
    radii = {round(c.dxf.radius, 9) for c in doc.modelspace().query("CIRCLE[layer=='SECTION']")}
    check(radii == {1.0}, f"wire sections of radius d/2 = 1: {radii}")

    doc = drawn(kestrum, folder, "torsion.dxf", "designer-torsion", "grade=SWP-A", "d=2", "De=20", "n=5.25",
                "theta1=30", "theta2=75")
    angular = measurements(doc, 5)
    check(near(angular, 75), f"an angular DIMENSION measures θ2 = 75°: {angular}")

    doc = drawn(kestrum, folder, "conical.dxf", "designer-conical", "grade=SWP-A", "d=2", "De1=30", "De2=14", "n=6",
                "L0=40", "L1=30")
    linear = measurements(doc, 0)
    for wanted in (40, 30, 14):
        check(near(linear, wanted), f"conical: a DIMENSION measures {wanted}: {linear}")

    print(f"{0 if failures else 1} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


main()
