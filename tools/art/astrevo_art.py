#!/usr/bin/env python3
"""Writes the Astrevo clip library: assets/art/astrevo/library.json and svg/.

Starlit night: midnight cells with a faint nebula, neon-rimmed classic fruit-machine symbols, a
comet-tailed joker, and a violet nebula behind the reels of free games. Portrait, 640 x 1136.
Every animated clip is made here as poses of its pictures, frame by frame. Run it again after a
change and commit what it writes.
"""

import math
import os
import sys

from artkit import Library, centred, r

NIGHT = "#070B24"
DEEP = "#1C2A6B"
CYAN = "#36E2F5"
PALE = "#EAF2FF"
GOLD = "#FFD34D"
RED = "#FF3B5C"
VIOLET = "#7A3CFF"
INK = "#050716"
FONT = "DejaVu Sans Condensed"

CELL_W, CELL_H = 160, 154
REEL_X = [60 + 180 * k for k in range(3)]
WINDOW_Y = 310
WINDOW_W, WINDOW_H = 520, 462
CX, CY = CELL_W / 2, CELL_H / 2

NAMES = ["Cherry", "Dollar", "Orange", "Plum", "Bell", "Melon", "Star", "Bar", "Joker"]

LIBRARY = Library("astrevo", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def glossy(id_, light, mid, dark):
    return (f'<radialGradient id="{id_}" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


def backgrounds():
    for name, inner, rim in (("ReelBackgroundNormal", DEEP, "#2B3C8F"), ("ReelBackgroundBonus", "#3A1670", VIOLET)):
        body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{NIGHT}"/>'
                f'<rect x="3" y="5" width="{CELL_W - 6}" height="{CELL_H - 10}" rx="10" fill="url(#b)" '
                f'stroke="{rim}" stroke-width="2"/>'
                '<circle cx="22" cy="28" r="1.5" fill="#FFFFFF" opacity="0.6"/>'
                '<circle cx="136" cy="120" r="1.5" fill="#FFFFFF" opacity="0.5"/>'
                '<circle cx="120" cy="24" r="1" fill="#FFFFFF" opacity="0.7"/>')
        defs = (f'<radialGradient id="b" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="{inner}"/>'
                f'<stop offset="1" stop-color="{NIGHT}"/></radialGradient>')
        file = svg(f"{name.lower()}.svg", CELL_W, CELL_H, body, defs)
        classes[name] = {"size": [CELL_W, CELL_H], "layers": [{"svg": file}]}


def pictures():
    p = {}
    p["Cherry"] = ('<path d="M84 22 C70 48 58 70 52 92 M84 22 C90 50 100 72 108 94" fill="none" stroke="#6BE36B" '
                   'stroke-width="5" stroke-linecap="round"/>'
                   f'<circle cx="52" cy="106" r="26" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>'
                   f'<circle cx="108" cy="108" r="26" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>',
                   glossy("g", "#FF8AA0", RED, "#5A0A1E"))
    p["Dollar"] = (f'<circle cx="{CX}" cy="{CY}" r="56" fill="url(#g)" stroke="{PALE}" stroke-width="4"/>'
                   f'<circle cx="{CX}" cy="{CY}" r="44" fill="none" stroke="#8A6A00" stroke-width="3"/>',
                   glossy("g", "#FFF2A6", GOLD, "#8A6A00"))
    p["Orange"] = (f'<circle cx="{CX}" cy="82" r="52" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>'
                   '<path d="M80 30 C92 18 108 18 116 26 C104 34 92 34 80 30 Z" fill="#6BE36B"/>',
                   glossy("g", "#FFCB7A", "#FF8A00", "#8A3A00"))
    p["Plum"] = (f'<ellipse cx="{CX}" cy="84" rx="44" ry="54" fill="url(#g)" stroke="{PALE}" stroke-width="3" '
                 'transform="rotate(-12 80 84)"/>',
                 glossy("g", "#C98CFF", "#6A2DB8", "#220A44"))
    p["Bell"] = ('<path d="M80 22 C50 22 42 52 40 84 C38 104 28 112 24 120 L136 120 C132 112 122 104 120 84 '
                 f'C118 52 110 22 80 22 Z" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>'
                 f'<circle cx="80" cy="128" r="10" fill="{GOLD}" stroke="{PALE}" stroke-width="2"/>',
                 glossy("g", "#FFF2A6", GOLD, "#8A6A00"))
    p["Melon"] = (f'<ellipse cx="{CX}" cy="{CY}" rx="62" ry="48" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>'
                  '<path d="M36 70 C56 60 66 96 84 118 M70 34 C80 60 92 96 104 122" fill="none" stroke="#0E3A12" '
                  'stroke-width="4" opacity="0.6"/>',
                  glossy("g", "#A6F07A", "#2FA83A", "#0E3A12"))
    star = " ".join(f"{r(CX + (60 if k % 2 == 0 else 26) * math.sin(k * math.pi / 5))},"
                    f"{r(CY + 4 - (60 if k % 2 == 0 else 26) * math.cos(k * math.pi / 5))}" for k in range(10))
    p["Star"] = (f'<polygon points="{star}" fill="url(#g)" stroke="{PALE}" stroke-width="3" stroke-linejoin="round"/>',
                 glossy("g", "#B8FBFF", CYAN, "#0A5A66"))
    p["Bar"] = (f'<rect x="16" y="50" width="128" height="54" rx="10" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>',
                f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2B3C8F"/>'
                f'<stop offset="1" stop-color="{INK}"/></linearGradient>')
    p["Joker"] = ('<path d="M20 128 C40 110 60 96 84 84" stroke="url(#t)" stroke-width="16" stroke-linecap="round" '
                  'fill="none"/>'
                  f'<circle cx="100" cy="64" r="40" fill="url(#g)" stroke="{PALE}" stroke-width="3"/>'
                  f'<circle cx="88" cy="56" r="5" fill="{INK}"/><circle cx="112" cy="56" r="5" fill="{INK}"/>'
                  f'<path d="M84 76 Q100 92 116 76" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
                  glossy("g", "#FFFFFF", "#FFB3F0", "#B0309A") +
                  f'<linearGradient id="t" x1="0" y1="1" x2="1" y2="0"><stop offset="0" stop-color="{VIOLET}" '
                  f'stop-opacity="0"/><stop offset="1" stop-color="{CYAN}"/></linearGradient>')
    for name, (body, defs) in p.items():
        svg(f"symbol_{name.lower()}.svg", CELL_W, CELL_H, body, defs)


def symbols():
    glow = svg("win_glow.svg", CELL_W, CELL_H, (
        f'<rect x="4" y="6" width="{CELL_W - 8}" height="{CELL_H - 12}" rx="12" fill="{CYAN}" fill-opacity="0.18" '
        f'stroke="{CYAN}" stroke-width="5"/>'))
    for name in NAMES:
        layers = [{"svg": f"symbol_{name.lower()}.svg"}]
        if name == "Dollar":
            layers.append(text_layer("lettering", [24, 24, 112, 106], 72, "#5A4300", "$"))
        if name == "Bar":
            layers.append(text_layer("lettering", [16, 52, 128, 50], 34, GOLD, "BAR"))
        classes["ReelSymbol" + name] = {"size": [CELL_W, CELL_H], "layers": layers}
        # Twenty frames: the symbol swells and settles inside a flashing neon frame.
        frames = 20
        pulse, halo = {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            pulse[str(f)] = centred(1 + 0.12 * math.sin(math.pi * t), CX, CY)
            halo[str(f)] = {"alpha": r(0.3 + 0.7 * math.sin(math.pi * t))}
        classes["ReelWin" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"svg": glow, "poses": halo},
            {"child": "", "class": "ReelSymbol" + name, "poses": pulse}]}
        if name != "Joker":
            # Twenty frames: the joker shrinks away as the paid symbol grows in its place.
            out, into = {}, {}
            for f in range(1, frames + 1):
                t = (f - 1) / (frames - 1)
                out[str(f)] = centred(max(0.01, 1 - t), CX, CY, 1 - t)
                into[str(f)] = centred(max(0.01, t), CX, CY, t)
            classes["ReelJoker" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
                {"child": "", "class": "ReelSymbolJoker", "poses": out},
                {"child": "", "class": "ReelSymbol" + name, "poses": into}]}
    classes["ReelJokerUp"] = {"size": [CELL_W, CELL_H], "layers": [{"svg": "symbol_joker.svg"}]}


def lines_and_markers():
    dark = svg("line_fill_dark.svg", 32, 16, (
        '<rect width="32" height="16" fill="#1A2150"/><rect y="6" width="32" height="4" fill="#3A4A9A"/>'))
    lit = svg("line_fill.svg", 32, 16, (
        f'<rect width="32" height="16" fill="{CYAN}"/><rect y="5" width="32" height="6" fill="#FFFFFF"/>'
        f'<rect width="32" height="2" fill="{DEEP}"/><rect y="14" width="32" height="2" fill="{DEEP}"/>'))
    classes["lineFillDark"] = {"kind": "bitmap", "size": [32, 16], "layers": [{"svg": dark}]}
    classes["lineFill"] = {"kind": "bitmap", "size": [32, 16], "layers": [{"svg": lit}]}
    off = svg("marker_dark.svg", 40, 60, f'<rect x="2" y="2" width="36" height="56" rx="8" fill="{INK}" '
              'stroke="#3A4A9A" stroke-width="3"/>')
    on = svg("marker_lit.svg", 40, 60, f'<rect x="2" y="2" width="36" height="56" rx="8" fill="{CYAN}" '
             f'stroke="{PALE}" stroke-width="3"/>')
    classes["WinlineButton"] = {"size": [40, 60], "frames": 2, "layers": [
        {"svg": off, "at": [-20, -30], "frames": "1"},
        {"svg": on, "at": [-20, -30], "frames": "2"}]}


def winplan():
    for kind, w in (("WinplanSymbolSmall", 250), ("WinplanSymbolBig", 250)):
        plain = svg(f"{kind.lower()}.svg", w, 70, f'<rect x="2" y="2" width="{w - 4}" height="66" rx="12" '
                    f'fill="{DEEP}" stroke="#3A4A9A" stroke-width="2"/>')
        lit = svg(f"{kind.lower()}_lit.svg", w, 70, f'<rect x="2" y="2" width="{w - 4}" height="66" rx="12" '
                  f'fill="{VIOLET}" stroke="{CYAN}" stroke-width="4"/>')
        classes[kind] = {"size": [w, 70], "frames": 2, "layers": [
            {"svg": plain, "frames": "1"}, {"svg": lit, "frames": "2"},
            text_layer("value", [80, 10, w - 92, 50], 30, PALE, align="right")]}
    classes["WinInfo"] = {"size": [WINDOW_W, 150], "layers": [
        {"child": "", "class": "ReelSymbolStar", "at": [40, 10], "scale": 0.4},
        text_layer("starBonusInfo", [110, 10, WINDOW_W - 130, 60], 30, GOLD),
        {"child": "", "class": "ReelSymbolCherry", "at": [40, 80], "scale": 0.4},
        text_layer("cherryBonusInfo", [110, 80, WINDOW_W - 130, 60], 30, GOLD)]}
    classes["JokerInfo"] = {"size": [WINDOW_W, 150], "layers": [
        {"child": "", "class": "ReelSymbolJoker", "at": [200, 0], "scale": 0.6},
        text_layer("text", [10, 96, WINDOW_W - 40, 44], 24, PALE)]}
    backdrop = svg("winplan_backdrop.svg", WINDOW_W, WINDOW_H, (
        f'<rect width="{WINDOW_W}" height="{WINDOW_H}" rx="18" fill="{NIGHT}" fill-opacity="0.96" '
        f'stroke="{CYAN}" stroke-width="4"/>'))
    layers = [{"svg": backdrop, "at": [REEL_X[0], WINDOW_Y]}]
    entries = ["winSymbolCherry", "winSymbolDollar", "winSymbolOrange", "winSymbolPlum", "winSymbolBell",
               "winSymbolMelon", "winSymbolStar", "winSymbol2Bar", "winSymbolJoker"]
    # Two columns of entries and the joker's alone under them, each centred in the window.
    entry_w, column_gap = 250 * 0.85, 45.5
    left = round((WINDOW_W - 2 * entry_w - column_gap) / 2)
    for k, (child, name) in enumerate(zip(entries, NAMES)):
        x = REEL_X[0] + left + (k % 2) * round(entry_w + column_gap)
        y = WINDOW_Y + 6 + (k // 2) * 62
        if k == 8:
            x = REEL_X[0] + round((WINDOW_W - entry_w) / 2)
        kind = "WinplanSymbolSmall" if k < 5 else "WinplanSymbolBig"
        layers.append({"child": child, "class": kind, "at": [x, y], "scale": 0.85})
        layers.append({"child": "", "class": "ReelSymbol" + name, "at": [x + 6, y + 2], "scale": 0.36})
    layers.append({"child": "winInfo", "class": "WinInfo", "at": [REEL_X[0], WINDOW_Y + 312]})
    layers.append({"child": "jokerInfo", "class": "JokerInfo", "at": [REEL_X[0] + 10, WINDOW_Y + 312]})
    classes["Winplan"] = {"size": [640, 1136], "layers": layers}


def plate_and_dialogs():
    plate = svg("freespin_plate.svg", 330, 70, (
        f'<rect x="2" y="2" width="326" height="66" rx="16" fill="{DEEP}" stroke="{GOLD}" stroke-width="3"/>'))
    classes["Freespin"] = {"size": [330, 70], "layers": [
        {"svg": plate},
        text_layer("text", [14, 10, 160, 50], 24, PALE, align="left"),
        # The taller counter stands on the same middle line as its caption; its box takes the
        # longest series, "100/100".
        text_layer("value", [176, 14, 140, 54], 30, GOLD, "0/0", align="right")]}
    dim = svg("bonus_bg.svg", 640, 1136, f'<rect width="640" height="1136" fill="{INK}" fill-opacity="0.6"/>')
    classes["BonusBG"] = {"size": [640, 1136], "layers": [{"svg": dim}]}
    burst_points = " ".join(f"{r(200 + (190 if k % 2 == 0 else 120) * math.cos(k * math.pi / 8))},"
                            f"{r(200 + (190 if k % 2 == 0 else 120) * math.sin(k * math.pi / 8))}" for k in range(16))
    burst = svg("bonus_burst.svg", 400, 400, (
        f'<polygon points="{burst_points}" fill="url(#g)" stroke="{GOLD}" stroke-width="4"/>'),
        glossy("g", "#FFFFFF", VIOLET, DEEP))
    frames = 45
    poses, caption = {}, {}
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        s = 0.3 + 0.7 * min(1, t * 3) + 0.05 * math.sin(6 * math.pi * t)
        # The burst turns about its own corner: its corner goes where its centre stays on the origin.
        turn = math.radians(20 * t)
        corner = (-200 * s * (math.cos(turn) - math.sin(turn)), -200 * s * (math.sin(turn) + math.cos(turn)))
        poses[str(f)] = {"at": [r(corner[0]), r(corner[1])], "scale": r(s), "rotation": r(20 * t)}
        caption[str(f)] = {"alpha": r(min(1, t * 2))}
    classes["BonusWon"] = {"size": [400, 400], "frames": frames, "layers": [
        {"svg": burst, "poses": poses},
        # A dark halo keeps the pale lettering readable on the burst's white highlight and on the
        # reels between its rays.
        dict(text_layer("caption", [-180, -29, 360, 80], 48, PALE, "FREE SPINS!",
                        glow={"color": INK, "blur": 6, "strength": 4}), poses=caption)]}

    panel = svg("you_won_back.svg", 460, 260, (
        f'<rect x="2" y="2" width="456" height="256" rx="24" fill="{NIGHT}" fill-opacity="0.95" stroke="{CYAN}" '
        'stroke-width="5"/>'))
    frames = 60
    grow, fade = {}, {}
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        s = min(1, 0.4 + t * 2)
        grow[str(f)] = {"at": [r(-230 * s), r(-130 * s)], "scale": r(s)}
        fade[str(f)] = {"alpha": r(min(1, t * 3))}
    classes["YouWonBackground"] = {"size": [460, 260], "frames": frames, "layers": [{"svg": panel, "poses": grow}]}
    classes["YouWonText"] = {"size": [460, 80], "frames": frames, "layers": [
        dict(text_layer("heading", [-220, -110, 440, 70], 52, GOLD, "YOU WON"), poses=fade)]}
    classes["YouWonValue"] = {"size": [460, 80], "frames": frames, "layers": [
        dict(text_layer("text", [-220, -10, 440, 90], 64, PALE), poses=fade)]}
    classes["YouWonDialog"] = {"size": [460, 260], "layers": [
        {"child": "background", "class": "YouWonBackground"},
        {"child": "textAnimation", "class": "YouWonText"},
        {"child": "value", "class": "YouWonValue"}]}


def game():
    stars = "".join(f'<circle cx="{(37 * k) % 640}" cy="{(91 * k) % 300}" r="{1 + k % 2}" fill="#FFFFFF" '
                    f'opacity="{0.3 + (k % 5) / 8}"/>' for k in range(40))
    backdrop = svg("game_backdrop.svg", 640, 1136, (
        '<rect width="640" height="1136" fill="url(#s)"/>' + stars +
        f'<rect x="{REEL_X[0] - 14}" y="{WINDOW_Y - 14}" width="{WINDOW_W + 28}" height="{WINDOW_H + 28}" rx="20" '
        f'fill="{INK}" stroke="{CYAN}" stroke-width="4"/>'),
        f'<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NIGHT}"/>'
        f'<stop offset="0.6" stop-color="{DEEP}"/><stop offset="1" stop-color="{NIGHT}"/></linearGradient>')
    layers = [{"svg": backdrop},
              text_layer("logo", [0, 120, 640, 110], 86, CYAN, "ASTREVO")]
    at = {k: [REEL_X[k - 1], WINDOW_Y] for k in range(1, 4)}
    layers += [{"child": f"reel{k}", "class": "@holder", "at": at[k]} for k in range(1, 4)]
    centre = [REEL_X[0] + CELL_W // 2, WINDOW_Y + CELL_H // 2]
    layers.append({"child": "winlineBG", "class": "@holder", "at": centre})
    layers += [{"child": f"reelWin{k}", "class": "@holder", "at": at[k]} for k in range(1, 4)]
    layers.append({"child": "winline", "class": "@holder", "at": centre})
    layers.append({"child": "winlineButton", "class": "@holder", "at": centre})
    layers.append({"child": "winplan", "class": "Winplan"})
    layers.append({"child": "freeSpin", "class": "Freespin", "at": [155, 790]})
    layers.append({"child": "bonusBG", "class": "BonusBG"})
    layers.append({"child": "bonus", "class": "BonusWon", "at": [320, 540]})
    layers.append({"child": "youWon", "class": "@holder", "at": [320, 540]})
    classes["Game"] = {"size": [640, 1136], "layers": layers}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    backgrounds()
    pictures()
    symbols()
    lines_and_markers()
    winplan()
    plate_and_dialogs()
    game()
    LIBRARY.write(sys.argv[1] if len(sys.argv) > 1 else root)


if __name__ == "__main__":
    main()
