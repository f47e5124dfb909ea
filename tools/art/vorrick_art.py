#!/usr/bin/env python3
"""Writes the Vorrick clip library: assets/art/vorrick/library.json and svg/.

Orchard in the sun: cream cells framed in leaf green, glossy fruits, a gold star, a red seven and
a grinning jester for the joker. The game clip is authored in the landscape frame (1136 x 640)
and turned. Win clips are made here as poses of their pictures, frame by frame. Run it again
after a change and commit what it writes.
"""

import math
import os
import sys

from artkit import Library, centred, r

GREEN = "#2E7D32"
LEAF = "#4F9A2A"
SKY = "#7EC8F2"
GOLD = "#FFD54F"
CREAM = "#FFF8E6"
INK = "#1B1B1B"
RED = "#D32F2F"
FONT = "DejaVu Sans Condensed"

CELL_W, CELL_H = 224, 173
REEL_X = [105 + 234 * k for k in range(4)]
# Three rows of 173 fill the height above the turned panel (at 528) but for a few units, which
# the frame takes, so that it keeps clear of the screen's edge.
WINDOW_Y = 9
WINDOW_W, WINDOW_H = 926, 519
CX, CY = CELL_W / 2, CELL_H / 2

NAMES = ["Cherry", "Lemon", "Orange", "Plum", "Melon", "Grapes", "Star", "Seven", "Joker"]

LIBRARY = Library("vorrick", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def glossy(id_, light, mid, dark):
    return (f'<radialGradient id="{id_}" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


def leaf(x, y, flip=1):
    return (f'<path d="M{x} {y} C{x + 16 * flip} {y - 18} {x + 44 * flip} {y - 14} {x + 50 * flip} {y} '
            f'C{x + 32 * flip} {y + 12} {x + 14 * flip} {y + 12} {x} {y} Z" fill="{LEAF}" stroke="{INK}" '
            'stroke-width="3"/>')


def background():
    # Plain top and bottom rows for the blur of the spinning reels; opaque to the edges.
    body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{CREAM}"/>'
            f'<rect x="4" y="6" width="{CELL_W - 8}" height="{CELL_H - 12}" rx="14" fill="url(#b)" '
            f'stroke="#CFE3B8" stroke-width="3"/>')
    defs = (f'<radialGradient id="b" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
            f'<stop offset="1" stop-color="#FBEFC8"/></radialGradient>')
    return svg("background.svg", CELL_W, CELL_H, body, defs)


def pictures():
    p = {}
    p["Cherry"] = (('<path d="M118 22 C100 52 84 76 76 100 M118 22 C124 54 136 78 146 102" fill="none" '
                    'stroke="#5B3A1E" stroke-width="7" stroke-linecap="round"/>' + leaf(118, 24) +
                    f'<circle cx="76" cy="118" r="34" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
                    f'<circle cx="146" cy="120" r="34" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
                    '<ellipse cx="64" cy="104" rx="10" ry="6" fill="#FFFFFF" opacity="0.7"/>'
                    '<ellipse cx="134" cy="106" rx="10" ry="6" fill="#FFFFFF" opacity="0.7"/>'),
                   glossy("g", "#FF7B6E", RED, "#5A0A0A"))
    p["Lemon"] = ((f'<path d="M40 88 C44 54 78 30 112 30 C146 30 180 54 184 88 C180 122 146 146 112 146 '
                   f'C78 146 44 122 40 88 Z" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
                   f'<path d="M30 88 L42 88 M182 88 L194 88" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                   '<ellipse cx="88" cy="64" rx="22" ry="10" fill="#FFFFFF" opacity="0.5"/>'),
                  glossy("g", "#FFF6A8", "#F6D200", "#9A7A00"))
    p["Orange"] = ((f'<circle cx="112" cy="92" r="62" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
                    '<g fill="#B34A00" opacity="0.35"><circle cx="90" cy="110" r="3"/><circle cx="134" cy="118" r="3"/>'
                    '<circle cx="142" cy="80" r="3"/><circle cx="100" cy="134" r="3"/></g>'
                    '<ellipse cx="88" cy="66" rx="18" ry="11" fill="#FFFFFF" opacity="0.5"/>' + leaf(114, 30)),
                   glossy("g", "#FFCB7A", "#FF8A00", "#8A3A00"))
    p["Plum"] = ((f'<ellipse cx="112" cy="94" rx="54" ry="62" fill="url(#g)" stroke="{INK}" stroke-width="4" '
                  'transform="rotate(-12 112 94)"/>'
                  '<path d="M96 40 C86 70 88 112 106 144" fill="none" stroke="#2A0A30" stroke-width="3" opacity="0.6"/>'
                  '<ellipse cx="90" cy="70" rx="11" ry="20" fill="#F3D9FF" opacity="0.4"/>'
                  '<path d="M118 32 C120 24 124 18 130 14" stroke="#5B3A1E" stroke-width="5" fill="none"/>'
                  + leaf(128, 20)),
                 glossy("g", "#B868D2", "#5E1A78", "#22062C"))
    p["Melon"] = ((f'<ellipse cx="112" cy="92" rx="80" ry="58" fill="url(#g)" stroke="{INK}" stroke-width="4"/>'
                   '<path d="M48 76 C70 64 84 110 112 146 M84 38 C96 66 108 110 126 146 M142 38 C142 76 146 110 '
                   '152 140" fill="none" stroke="#1E3D12" stroke-width="5" opacity="0.6"/>'
                   '<ellipse cx="82" cy="62" rx="20" ry="10" fill="#FFFFFF" opacity="0.35"/>'),
                  glossy("g", "#A6DB74", "#3F8A2A", "#173A10"))
    grapes = "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="url(#g)" stroke="{INK}" stroke-width="3"/>'
                     for x, y in [(86, 60), (118, 60), (150, 60), (102, 88), (134, 88), (118, 116), (86, 116),
                                  (150, 116), (118, 144)])
    p["Grapes"] = (('<path d="M118 40 L118 22" stroke="#5B3A1E" stroke-width="6"/>' + leaf(120, 26) + grapes),
                   glossy("g", "#C9A0E8", "#6A2D9A", "#2A0B44"))
    star = " ".join(f"{r(CX + (64 if k % 2 == 0 else 28) * math.sin(k * math.pi / 5))},"
                    f"{r(CY + 4 - (64 if k % 2 == 0 else 28) * math.cos(k * math.pi / 5))}" for k in range(10))
    p["Star"] = ((f'<polygon points="{star}" fill="url(#g)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'),
                 glossy("g", "#FFF3B0", GOLD, "#B8860B"))
    p["Seven"] = ((f'<rect x="52" y="24" width="120" height="126" rx="18" fill="url(#g)" stroke="{INK}" '
                   'stroke-width="4"/>'),
                  f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
                  f'<stop offset="1" stop-color="#FFE9A8"/></linearGradient>')
    p["Joker"] = ((f'<path d="M60 70 L40 26 L86 56 L112 18 L138 56 L184 26 L164 70 Z" fill="url(#h)" '
                   f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                   f'<circle cx="40" cy="26" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
                   f'<circle cx="112" cy="18" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
                   f'<circle cx="184" cy="26" r="8" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
                   f'<ellipse cx="112" cy="106" rx="50" ry="46" fill="#FFE3C8" stroke="{INK}" stroke-width="4"/>'
                   f'<circle cx="94" cy="98" r="6" fill="{INK}"/><circle cx="130" cy="98" r="6" fill="{INK}"/>'
                   f'<path d="M86 120 Q112 146 138 120" fill="none" stroke="{RED}" stroke-width="6" '
                   'stroke-linecap="round"/>'
                   f'<circle cx="112" cy="112" r="7" fill="{RED}"/>'),
                  f'<linearGradient id="h" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{RED}"/>'
                  f'<stop offset="0.5" stop-color="{GREEN}"/><stop offset="1" stop-color="#1E63B8"/></linearGradient>')
    for name, (body, defs) in p.items():
        svg(f"symbol_{name.lower()}.svg", CELL_W, CELL_H, body, defs)


def symbols():
    glow = svg("win_glow.svg", CELL_W, CELL_H, (
        f'<rect x="4" y="8" width="{CELL_W - 8}" height="{CELL_H - 16}" rx="14" fill="{GOLD}" fill-opacity="0.25" '
        f'stroke="{GOLD}" stroke-width="7"/>'))
    for name in NAMES:
        layers = [{"svg": f"symbol_{name.lower()}.svg"}]
        if name == "Seven":
            layers.append(text_layer("lettering", [52, 24, 120, 126], 104, RED, "7"))
        classes["ReelSymbol" + name] = {"size": [CELL_W, CELL_H], "layers": layers}
        # Thirty frames at 30 fps: a pulse of the symbol inside a gold glow that fades in and out.
        frames = 30
        pulse, halo = {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            pulse[str(f)] = centred(1 + 0.14 * math.sin(math.pi * t) * math.cos(2 * math.pi * t) ** 2, CX, CY)
            halo[str(f)] = {"alpha": r(math.sin(math.pi * t))}
        classes["ReelWin" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"svg": "background.svg"},
            {"svg": glow, "poses": halo},
            {"child": "", "class": "ReelSymbol" + name, "poses": pulse}]}


def indicator():
    plate = svg("winline_button.svg", 70, 80, (
        f'<rect x="2" y="2" width="66" height="76" rx="12" fill="{GREEN}" stroke="{GOLD}" stroke-width="4"/>'))
    blank = svg("winline_button_empty.svg", 70, 80, (
        f'<rect x="2" y="2" width="66" height="76" rx="12" fill="#1D4F20" stroke="#6E8F5E" stroke-width="4"/>'))
    classes["WinlineButton"] = {"size": [70, 80], "frames": 3, "layers": [
        {"svg": plate, "frames": "1-2"},
        {"svg": blank, "frames": "3"},
        dict(text_layer("seven", [0, 14, 70, 52], 40, "#FFFFFF", "7"), frames="1"),
        dict(text_layer("eightyOne", [0, 14, 70, 52], 36, "#FFFFFF", "81"), frames="2")]}


def winplan():
    w, h = 300, 64
    plate = svg("winplan_entry.svg", w, h, (
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="12" fill="#FFFFFF" fill-opacity="0.92" '
        f'stroke="{GREEN}" stroke-width="3"/>'))
    lit = svg("winplan_entry_lit.svg", w, h, (
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="12" fill="{GOLD}" stroke="{RED}" '
        'stroke-width="4"/>'))
    for name in NAMES:
        classes["WinplanEntry" + name] = {"size": [w, h], "frames": 2, "layers": [
            {"svg": plate, "frames": "1"},
            {"svg": lit, "frames": "2"},
            {"child": "", "class": "ReelSymbol" + name, "at": [8, 4], "scale": r(56 / CELL_H)},
            text_layer("value", [96, 8, 190, 48], 32, INK, align="right")]}
    backdrop = svg("winplan_backdrop.svg", WINDOW_W, WINDOW_H, (
        f'<rect width="{WINDOW_W}" height="{WINDOW_H}" rx="18" fill="{GREEN}" fill-opacity="0.95" stroke="{GOLD}" '
        'stroke-width="5"/>'))
    layers = [{"svg": backdrop, "at": [REEL_X[0], WINDOW_Y]}]
    clip_names = ["winplanCherry", "winplanLemon", "winplanOrange", "winplanPlum", "winplanMelon", "winplanGrapes",
                  "winplanStar", "winplanSeven", "winplanJoker"]
    for k, (child, name) in enumerate(zip(clip_names, NAMES)):
        x = REEL_X[0] + 8 + (k % 3) * 306
        y = WINDOW_Y + 60 + (k // 3) * 130
        layers.append({"child": child, "class": "WinplanEntry" + name, "at": [x, y]})
    layers.append(text_layer("title", [REEL_X[0], WINDOW_Y + 10, WINDOW_W, 40], 30, GOLD, "PAYTABLE"))
    layers.append(text_layer("rule", [REEL_X[0] + 20, WINDOW_Y + 440, WINDOW_W - 40, 60], 20, "#FFFFFF",
                             "A joker in view plays all 81 lines", bold=False))
    classes["Winplan"] = {"size": [1136, 640], "layers": layers}


def game():
    backdrop = svg("game_backdrop.svg", 1136, 640, (
        '<rect width="1136" height="640" fill="url(#s)"/>'
        f'<path d="M0 560 C220 520 360 600 600 556 C840 516 980 590 1136 552 L1136 640 L0 640 Z" fill="{GREEN}"/>'
        f'<rect x="{REEL_X[0] - 10}" y="{WINDOW_Y - 2}" width="{WINDOW_W + 20}" height="{WINDOW_H + 8}" rx="16" '
        f'fill="{CREAM}" stroke="{GOLD}" stroke-width="4"/>'),
        f'<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY}"/>'
        f'<stop offset="1" stop-color="#D8F0FF"/></linearGradient>')
    layers = [{"svg": backdrop}]
    at = {k: [REEL_X[k - 1], WINDOW_Y] for k in range(1, 5)}
    layers += [{"child": f"reel{k}", "class": "@holder", "at": at[k], "visible": False} for k in range(1, 5)]
    layers += [{"child": f"reelWin{k}", "class": "@holder", "at": at[k]} for k in range(1, 5)]
    layers.append({"child": "winlines7", "class": "@holder", "at": [REEL_X[0], WINDOW_Y]})
    layers.append({"child": "winlines81", "class": "@holder", "at": [REEL_X[0], WINDOW_Y]})
    for side, x in (("L", 20), ("R", 1046)):
        for row, y in (("U", WINDOW_Y + 34), ("M", WINDOW_Y + 207), ("L", WINDOW_Y + 380)):
            layers.append({"child": f"winLineButton{side}{row}", "class": "WinlineButton", "at": [x, y]})
    layers.append({"child": "winplan", "class": "Winplan"})
    classes["Game"] = {"size": [1136, 640], "turn": 90, "origin": [0, 640], "layers": layers}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    classes["background"] = {"size": [CELL_W, CELL_H], "layers": [{"svg": background()}]}
    pictures()
    symbols()
    indicator()
    winplan()
    game()
    LIBRARY.write(sys.argv[1] if len(sys.argv) > 1 else root)


if __name__ == "__main__":
    main()
