#!/usr/bin/python3
"""The net's files for machines, read back by a program of their own: the
DXF with ezdxf (version, layers, entity kinds, the CUT and FOLD lines of the
SVG's lengths) and the cutter SVG (pure red cuts, pure blue folds, 0.1 mm
strokes, no fills and no text). Usage: net_machine_files.py TOBRANE DIR"""
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf

SETS = {"start-up": "130,260,115,55", "sticks-out": "130,260,115,70",
        "thin-cylinder": "50,300,240,10"}
SVG = "{http://www.w3.org/2000/svg}"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def subpaths(d):
    """The subpaths of a path of M, L and Z: lists of points and closedness."""
    out = []
    for part in re.findall(r"M[^M]*", d):
        closed = part.rstrip().endswith("Z")
        numbers = [float(v) for v in re.findall(r"-?[0-9.]+", part)]
        out.append((list(zip(numbers[0::2], numbers[1::2])), closed))
    return out


def length(points, closed=False):
    pts = points + points[:1] if closed else points
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def check_calibration(path):
    """The calibration square as written: 50 x 50 mm to the micrometre."""
    for p in ET.parse(path).iter(SVG + "path"):
        if p.get("id") == "calibration":
            (points, closed), = subpaths(p.get("d"))
            xs, ys = [x for x, _ in points], [y for _, y in points]
            check(closed and max(xs) - min(xs) == 50 and max(ys) - min(ys) == 50,
                  f"{path}: calibration {points}")
            return
    check(False, f"{path}: no calibration square")


def svg_lengths(path):
    """The total length of the print SVG's cut lines and of its fold lines.
    A cut outline with fold edges strokes only the dashes its pattern
    draws: the even-numbered ones."""
    cut = fold = 0.0
    for p in ET.parse(path).iter(SVG + "path"):
        total = sum(length(pts, closed) for pts, closed in subpaths(p.get("d")))
        dashes = p.get("stroke-dasharray")
        if p.get("stroke") != "#000" or p.get("stroke-width") != "0.3":
            continue
        if dashes == "2 1.5":
            fold += total
        elif dashes:
            cut += sum(float(v) for v in dashes.split()[0::2])
        else:
            cut += total
    return cut, fold


def dxf_lengths(path):
    doc = ezdxf.readfile(path)
    check(doc.dxfversion == "AC1009", f"{path}: version {doc.dxfversion}")
    layers = {layer.dxf.name for layer in doc.layers}
    check({"CUT", "FOLD", "MARK", "TEXT"} <= layers, f"{path}: layers {layers}")
    totals = {"CUT": 0.0, "FOLD": 0.0, "MARK": 0.0}
    texts = 0
    for e in doc.modelspace():
        kind, layer = e.dxftype(), e.dxf.layer
        check(kind in ("LINE", "POLYLINE", "TEXT"), f"{path}: entity {kind}")
        check(layer in ("CUT", "FOLD", "MARK", "TEXT"), f"{path}: layer {layer}")
        if kind == "TEXT":
            texts += 1
            check(layer == "TEXT", f"{path}: text on {layer}")
        elif kind == "LINE":
            totals[layer] += math.dist((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
        else:
            pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            totals[layer] += length(pts, e.is_closed)
    check(texts > 0, f"{path}: no text")
    with open(path, encoding="ascii") as f:
        head = [f.readline().strip() for _ in range(2)]
    check(head[0] == "999" and "millimetres" in head[1], f"{path}: head {head}")
    return totals


def cutter_lengths(path):
    root = ET.parse(path).getroot()
    check(root.get("width").endswith("mm"), f"{path}: width {root.get('width')}")
    check(not list(root.iter(SVG + "text")), f"{path}: has text")
    red = blue = 0.0
    for g in root.iter(SVG + "g"):
        check(g.get("fill") == "none" and g.get("stroke-width") == "0.1",
              f"{path}: group {g.attrib}")
    for p in root.iter(SVG + "path"):
        check(p.get("fill") in (None, "none"), f"{path}: fill on {p.get('id')}")
        total = sum(length(pts, closed) for pts, closed in subpaths(p.get("d")))
        colour = p.get("stroke")
        check(colour in ("#FF0000", "#0000FF", "#000000"), f"{path}: stroke {colour}")
        if colour == "#FF0000":
            red += total
        elif colour == "#0000FF":
            blue += total
    return red, blue


def main():
    tobrane, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    for name, params in SETS.items():
        files = {kind: os.path.join(folder, f"{name}{suffix}")
                 for kind, suffix in (("dxf", ".dxf"), ("svg", ".svg"), ("cutter", "-cut.svg"))}
        for kind, extra in (("dxf", []), ("svg", []), ("cutter", ["--cutter"])):
            subprocess.run([tobrane, "--net", files[kind], "--params", params, *extra],
                           check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        dxf = dxf_lengths(files["dxf"])
        cut, fold = svg_lengths(files["svg"])
        check_calibration(files["svg"])
        red, blue = cutter_lengths(files["cutter"])
        check(cut > 0 and abs(dxf["CUT"] - cut) < 0.01, f"{name}: CUT {dxf['CUT']} vs SVG {cut}")
        check(abs(dxf["FOLD"] - fold) < 0.01, f"{name}: FOLD {dxf['FOLD']} vs SVG {fold}")
        check(abs(red - cut) < 0.01, f"{name}: red {red} vs SVG {cut}")
        check(abs(blue - fold) < 0.01, f"{name}: blue {blue} vs SVG {fold}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
