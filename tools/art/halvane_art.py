#!/usr/bin/env python3
"""Writes the Halvane clip library: assets/art/halvane/library.json and its svg/ pictures.

Stained glass: dark glass panes with lead-grey edges, fruits as faceted glass in the line colours,
a glowing glass wisp with a lantern for the joker and a rose window for the scatter. The game is
authored upright in a landscape frame of 1136 x 640 and marked turned. Every animated clip is made
here as poses of its pictures, frame by frame. Run it again after a change and commit what it
writes.
"""

import json
import math
import os
import sys

from artkit import Library, centred, ease, r

CELL_W, CELL_H = 175, 151
PITCH = 185
WINDOW_X, WINDOW_Y = 113, 36
WINDOW_H = 3 * CELL_H

NIGHT = "#101522"
LEAD = "#5C6270"
BLUE = "#2ABBD4"
RED = "#E3572F"
GREEN = "#1FA236"
YELLOW = "#DFDE38"
LILAC = "#4E18BB"
CREAM = "#F4EFE6"
FONT = "DejaVu Sans Condensed"

# Symbol ids 0 to 8.
SYMBOLS = ["Seven", "Melon", "Grape", "Plum", "Orange", "Lemon", "Cherry", "Scatter", "Joker"]

LIBRARY = Library("halvane", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def centred_pose(scale=1, alpha=None):
    return centred(scale, CELL_W / 2, CELL_H / 2, alpha)


def glass(cid, light, dark):
    return (f'<radialGradient id="{cid}" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


# ---------------------------------------------------------------------------------------------
# The pane behind every symbol and the nine symbols (175 x 151, art 6 units from top and bottom)

PANE = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{NIGHT}"/>'
        f'<rect x="6" y="6" width="{CELL_W - 12}" height="{CELL_H - 12}" rx="6" fill="url(#pane)" '
        f'stroke="{LEAD}" stroke-width="3"/>'
        f'<path d="M6 40 L40 6 M{CELL_W - 40} {CELL_H - 6} L{CELL_W - 6} {CELL_H - 40}" stroke="{LEAD}" '
        'stroke-width="2" opacity="0.6"/>')
PANE_DEFS = ('<linearGradient id="pane" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1E2740"/>'
             '<stop offset="1" stop-color="#0C101C"/></linearGradient>')


def facets(cx, cy, rad, count=6):
    """Lead lines across a round glass piece."""
    lines = []
    for k in range(count):
        a = math.pi * 2 * k / count
        lines.append(f"M{cx} {cy} L{r(cx + rad * math.cos(a))} {r(cy + rad * math.sin(a))}")
    return f'<path d="{" ".join(lines)}" stroke="{LEAD}" stroke-width="2" opacity="0.7"/>'


def symbol_svgs():
    pics = {}
    cx, cy = CELL_W // 2, CELL_H // 2
    pics["Seven"] = (
        f'<path d="M44 30 L132 30 L132 46 C108 70 94 98 88 124 L62 124 C68 96 84 70 104 50 L44 50 Z" '
        f'fill="url(#s)" stroke="{CREAM}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M52 38 L124 38" stroke="#FFFFFF" stroke-width="3" opacity="0.5"/>',
        glass("s", "#FF9A7A", RED))
    pics["Melon"] = (
        f'<ellipse cx="{cx}" cy="{cy + 4}" rx="62" ry="50" fill="url(#m)" stroke="{LEAD}" stroke-width="4"/>'
        f'<path d="M{cx - 40} {cy - 30} C{cx - 20} {cy} {cx - 20} {cy + 30} {cx - 36} {cy + 40} '
        f'M{cx} {cy - 46} L{cx} {cy + 54} M{cx + 40} {cy - 30} C{cx + 20} {cy} {cx + 20} {cy + 30} {cx + 36} {cy + 40}" '
        f'stroke="#0B5A1A" stroke-width="4" fill="none"/>'
        f'<ellipse cx="{cx - 24}" cy="{cy - 20}" rx="14" ry="8" fill="#FFFFFF" opacity="0.35"/>',
        glass("m", "#7FE28E", GREEN))
    grapes = "".join(f'<circle cx="{x}" cy="{y}" r="15" fill="url(#g)" stroke="{LEAD}" stroke-width="2.5"/>'
                     for x, y in [(62, 52), (90, 52), (118, 52), (76, 78), (104, 78), (90, 104), (62, 104 - 26 + 26)])
    pics["Grape"] = (
        f'<path d="M90 38 L92 18 M92 22 C104 12 122 14 126 24 C114 30 100 30 92 22 Z" stroke="{GREEN}" '
        'stroke-width="4" fill="#1FA236"/>' + grapes,
        glass("g", "#B48CFF", LILAC))
    pics["Plum"] = (
        f'<ellipse cx="{cx}" cy="{cy + 6}" rx="48" ry="54" fill="url(#p)" stroke="{LEAD}" stroke-width="4" '
        f'transform="rotate(-15 {cx} {cy + 6})"/>' + facets(cx, cy + 6, 44, 5) +
        f'<ellipse cx="{cx - 18}" cy="{cy - 18}" rx="9" ry="16" fill="#FFFFFF" opacity="0.35"/>',
        glass("p", "#9C6BFF", "#2A0C72"))
    pics["Orange"] = (
        f'<circle cx="{cx}" cy="{cy + 4}" r="56" fill="url(#o)" stroke="{LEAD}" stroke-width="4"/>'
        + facets(cx, cy + 4, 54, 8) +
        f'<circle cx="{cx}" cy="{cy + 4}" r="14" fill="#FFD27A" stroke="{LEAD}" stroke-width="2"/>',
        glass("o", "#FFC07A", "#E07A10"))
    pics["Lemon"] = (
        f'<ellipse cx="{cx}" cy="{cy + 2}" rx="64" ry="44" fill="url(#l)" stroke="{LEAD}" stroke-width="4"/>'
        f'<path d="M{cx - 64} {cy + 2} L{cx - 76} {cy - 2} M{cx + 64} {cy + 2} L{cx + 76} {cy + 6}" '
        f'stroke="{LEAD}" stroke-width="5"/>' + facets(cx, cy + 2, 42, 6),
        glass("l", "#FFFFA0", YELLOW))
    pics["Cherry"] = (
        f'<path d="M100 24 C86 48 66 70 58 96 M100 24 C104 52 112 72 120 98" fill="none" stroke="{GREEN}" '
        'stroke-width="6" stroke-linecap="round"/>'
        f'<circle cx="58" cy="106" r="28" fill="url(#c)" stroke="{LEAD}" stroke-width="4"/>'
        f'<circle cx="120" cy="106" r="28" fill="url(#c)" stroke="{LEAD}" stroke-width="4"/>'
        '<circle cx="48" cy="96" r="7" fill="#FFFFFF" opacity="0.5"/><circle cx="110" cy="96" r="7" '
        'fill="#FFFFFF" opacity="0.5"/>',
        glass("c", "#FF8A8A", "#B01030"))
    petals = "".join(
        f'<ellipse cx="{r(cx + 36 * math.cos(math.pi * k / 4))}" cy="{r(cy + 36 * math.sin(math.pi * k / 4))}" '
        f'rx="18" ry="11" fill="{[BLUE, RED, GREEN, YELLOW][k % 4]}" stroke="{LEAD}" stroke-width="2" '
        f'transform="rotate({45 * k} {r(cx + 36 * math.cos(math.pi * k / 4))} {r(cy + 36 * math.sin(math.pi * k / 4))})"/>'
        for k in range(8))
    pics["Scatter"] = (
        f'<circle cx="{cx}" cy="{cy}" r="64" fill="url(#w)" stroke="{CREAM}" stroke-width="4"/>' + petals +
        f'<circle cx="{cx}" cy="{cy}" r="18" fill="{YELLOW}" stroke="{LEAD}" stroke-width="3"/>',
        glass("w", "#3C4A80", "#161C38"))
    pics["Joker"] = (
        f'<circle cx="{cx}" cy="{cy}" r="62" fill="url(#halo)"/>'
        f'<path d="M{cx} 20 C{cx + 40} 44 {cx + 34} 92 {cx + 10} 118 C{cx + 20} 96 {cx} 90 {cx - 8} 104 '
        f'C{cx - 30} 86 {cx - 36} 50 {cx} 20 Z" fill="url(#wisp)" stroke="{CREAM}" stroke-width="3"/>'
        f'<circle cx="{cx - 10}" cy="60" r="5" fill="{NIGHT}"/><circle cx="{cx + 10}" cy="60" r="5" fill="{NIGHT}"/>'
        f'<rect x="{cx + 18}" y="96" width="22" height="30" rx="4" fill="{YELLOW}" stroke="{LEAD}" stroke-width="3"/>'
        f'<path d="M{cx + 29} 96 L{cx + 29} 86" stroke="{LEAD}" stroke-width="3"/>',
        '<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#A6FAFD" '
        'stop-opacity="0.8"/><stop offset="1" stop-color="#A6FAFD" stop-opacity="0"/></radialGradient>'
        + glass("wisp", "#FFFFFF", BLUE))
    for name, (body, defs) in pics.items():
        svg(f"reel_{name.lower()}.svg", CELL_W, CELL_H, PANE + body, PANE_DEFS + defs)
        classes["reel" + name] = {"size": [CELL_W, CELL_H], "layers": [{"svg": f"reel_{name.lower()}.svg"}]}
        # The symbol alone, for win clips and the pay table: the pane stays behind in the still.
        svg(f"glass_{name.lower()}.svg", CELL_W, CELL_H, body, defs)


# ---------------------------------------------------------------------------------------------
# Win clips: the pane lights up and the glass piece pulses; 30 frames, rate set by the code

def win_clips():
    svg("win_light.svg", CELL_W, CELL_H,
        f'<rect x="6" y="6" width="{CELL_W - 12}" height="{CELL_H - 12}" rx="6" fill="url(#lit)"/>',
        '<radialGradient id="lit" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="#FFFFFF" '
        'stop-opacity="0.7"/><stop offset="1" stop-color="#A6FAFD" stop-opacity="0"/></radialGradient>')
    frames = 30
    for name in SYMBOLS[:8]:
        glass_poses, light_poses = {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            glass_poses[str(f)] = centred_pose(1 + 0.14 * math.sin(math.pi * t) * (1 - 0.5 * t))
            light_poses[str(f)] = {"alpha": r(math.sin(math.pi * t))}
        classes["win" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"svg": f"reel_{name.lower()}.svg"},
            {"svg": "win_light.svg", "poses": light_poses},
            {"svg": f"glass_{name.lower()}.svg", "poses": glass_poses}]}


# ---------------------------------------------------------------------------------------------
# Joker clips and the arrows of its path

def joker_clips():
    frames = 24
    poses = {str(f): centred_pose(max(0.05, ease(f / frames)), alpha=f / 8) for f in range(1, frames + 1)}
    classes["jokerAnimation"] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
        {"svg": "glass_joker.svg", "poses": poses}]}
    frames = 15
    # Forwards: from the left (upper) cell to its neighbour; the clip stands on the first cell.
    classes["jokerAnimationLeftRight"] = {"size": [360, CELL_H], "frames": frames, "layers": [
        {"svg": "glass_joker.svg",
         "poses": {str(f): {"at": [r(PITCH * ease((f - 1) / (frames - 1))), 0]} for f in range(1, frames + 1)}}]}
    classes["jokerAnimationUpDown"] = {"size": [CELL_W, 2 * CELL_H], "frames": frames, "layers": [
        {"svg": "glass_joker.svg",
         "poses": {str(f): {"at": [0, r(CELL_H * ease((f - 1) / (frames - 1)))]} for f in range(1, frames + 1)}}]}
    chevron = (f'<path d="M20 8 L44 30 L20 52" fill="none" stroke="{YELLOW}" stroke-width="10" '
               'stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M20 8 L44 30 L20 52" fill="none" stroke="#FFFFFF" stroke-width="3" '
               'stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>')
    for name, angle, at in [("arrowRight", 0, [-30, CELL_H / 2 - 30]), ("arrowLeft", 180, [-30, CELL_H / 2 - 30]),
                            ("arrowDown", 90, [CELL_W / 2 - 30, -30]), ("arrowUp", 270, [CELL_W / 2 - 30, -30])]:
        svg(f"arrow_{name[5:].lower()}.svg", 60, 60, f'<g transform="rotate({angle} 30 30)">{chevron}</g>')
        classes[name] = {"size": [60, 60], "layers": [{"svg": f"arrow_{name[5:].lower()}.svg", "at": [r(at[0]), r(at[1])]}]}


# ---------------------------------------------------------------------------------------------
# Pay table, bet markers, dimmer, doubled win and the game clip

def game_parts():
    svg("reel_dimmer.svg", CELL_W, WINDOW_H, f'<rect width="{CELL_W}" height="{WINDOW_H}" fill="#000000" '
        'opacity="0.55"/>')
    classes["ReelDimmer"] = {"size": [CELL_W, WINDOW_H], "layers": [{"svg": "reel_dimmer.svg"}]}

    svg("bet_marker.svg", 34, 60, f'<path d="M17 2 L32 30 L17 58 L2 30 Z" fill="{YELLOW}" stroke="{LEAD}" '
        'stroke-width="3"/><path d="M17 8 L26 30 L17 30 Z" fill="#FFFFFF" opacity="0.6"/>')
    classes["BetValueMarker"] = {"size": [34, 60], "layers": [{"svg": "bet_marker.svg"}]}
    classes["WinlineBetObject"] = {"layers": [
        {"child": "betValueLeft", "class": "BetValueMarker", "at": [-3, 0]},
        {"child": "betValueRight", "class": "BetValueMarker", "at": [970.9, 0]}]}

    # Doubled win: a coin with x2 that flips over 8 frames.
    svg("win_x2_coin.svg", 200, 200, f'<circle cx="100" cy="100" r="94" fill="url(#c)" stroke="{CREAM}" '
        'stroke-width="6"/>', glass("c", "#FFFFA0", "#B0A010"))
    layers = [{"svg": "win_x2_coin.svg", "poses": {
        str(f): {"at": [r(80 + 100 * (1 - abs(math.cos(math.pi * (f - 1) / 7)))), 0],
                 "scale": [r(max(0.05, abs(math.cos(math.pi * (f - 1) / 7)))), 1]} for f in range(1, 9)}},
        text_layer("label", [80, 60, 200, 80], 64, NIGHT, "×2")]
    classes["WinX2"] = {"size": [360, 200], "frames": 8, "layers": layers}

    # Pay table rows: frame 1 plain, frame n lights the amount for n symbols.
    svg("winplan_row.svg", 520, 52, f'<rect x="1" y="1" width="518" height="50" rx="8" fill="{NIGHT}" '
        f'stroke="{LEAD}" stroke-width="2"/>')
    svg("winplan_lit.svg", 96, 44, f'<rect width="96" height="44" rx="6" fill="{YELLOW}" opacity="0.45"/>')
    boxes = {2: [80, 4, 96, 44], 3: [184, 4, 96, 44], 4: [288, 4, 96, 44], 5: [392, 4, 96, 44]}

    def row(name, counts):
        layers = [{"svg": "winplan_row.svg"}]
        for n in counts:
            layers.append({"svg": "winplan_lit.svg", "at": boxes[n][:2], "frames": str(n)})
            layers.append(text_layer(f"value{n}", boxes[n], 26, CREAM, align="right"))
        classes[name] = {"size": [520, 52], "frames": 5, "layers": layers}

    row("WinplanSymbol", [3, 4, 5])
    row("WinplanSymbol4", [2, 3, 4, 5])

    # The rows fill the left 600 units under a heading of how many symbols each column pays for;
    # the doubled-win badge has a column of its own to their right. The whole table fits above
    # the panel.
    svg("winplan_background.svg", 720, 480, f'<rect x="2" y="2" width="716" height="476" rx="18" fill="{NIGHT}" '
        f'opacity="0.92" stroke="{BLUE}" stroke-width="4"/>')
    classes["WinplanBackground"] = {"size": [720, 480], "layers": [{"svg": "winplan_background.svg"}]}
    svg("winplan_light.svg", 120, 440, '<rect width="120" height="440" fill="url(#l)"/>',
        '<linearGradient id="l" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
        '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="1" stop-color="#FFFFFF" '
        'stop-opacity="0"/></linearGradient>')
    classes["WinplanLight"] = {"size": [600, 440], "frames": 10, "layers": [
        {"svg": "winplan_light.svg", "poses": {str(f): {"at": [r(480 * (f - 1) / 9), 0]} for f in range(1, 11)}}]}
    classes["WinplanBadge"] = {"size": [120, 120], "frames": 10, "layers": [
        {"svg": "win_x2_coin.svg", "poses": {
            str(f): {"at": [r(60 - 60 * max(0.05, abs(math.cos(math.pi * (f - 1) / 9))) * 0.6), 0],
                     "scale": [r(0.6 * max(0.05, abs(math.cos(math.pi * (f - 1) / 9)))), 0.6]}
            for f in range(1, 11)}},
        text_layer("label", [0, 40, 120, 40], 34, NIGHT, "×2")]}
    classes["WinplanBadgeStill"] = {"size": [120, 120], "layers": [
        {"svg": "win_x2_coin.svg", "scale": 0.6}, text_layer("label", [0, 40, 120, 40], 34, NIGHT, "×2")]}
    layers = [{"child": "winplanAnimationBackground", "class": "WinplanBackground"}]
    for n, box in boxes.items():
        layers.append(text_layer("", [64 + box[0], 8, box[2], 26], 20, CREAM, f"{n}×", align="right"))
    for k, name in enumerate(SYMBOLS[:8]):
        y = 38 + 54 * k
        layers.append({"child": "winplan" + name, "class": "WinplanSymbol4" if name == "Cherry" else "WinplanSymbol",
                       "at": [64, y]})
        layers.append({"child": "", "class": "reel" + name, "at": [4, y], "scale": 0.34})
    layers += [{"child": "winplanAnimation", "class": "WinplanLight", "at": [0, 34]},
               {"child": "winX2Animation", "class": "WinplanBadge", "at": [596, 180]},
               {"child": "winX2AnimationSlowWin", "class": "WinplanBadgeStill", "at": [596, 180]}]
    classes["Winplan"] = {"size": [720, 480], "layers": layers}

    svg("game_backdrop.svg", 1136, 640,
        f'<rect width="1136" height="640" fill="{NIGHT}"/>'
        f'<rect x="{WINDOW_X - 12}" y="{WINDOW_Y - 12}" width="{4 * PITCH + CELL_W + 24}" height="{WINDOW_H + 24}" '
        f'rx="14" fill="#05070D" stroke="{LEAD}" stroke-width="6"/>')
    layers = [{"svg": "game_backdrop.svg"}]
    for group in ["reel", "reelDimmer", "win", "winBorder", "jokerReel"]:
        if group == "reelDimmer":
            layers.append({"child": "winLinesBackgroundPlaceHolder", "class": "@holder", "at": [WINDOW_X, WINDOW_Y]})
        layers += [{"child": f"{group}{k}", "class": "@holder", "at": [WINDOW_X + PITCH * (k - 1), WINDOW_Y]}
                   for k in range(1, 6)]
        if group == "win":
            layers.append({"child": "winLinesPlaceHolder", "class": "@holder", "at": [WINDOW_X, WINDOW_Y]})
    layers += [{"child": "winX2", "class": "WinX2", "at": [388, 162]},
               {"child": "winplan", "class": "Winplan", "at": [208, 20]},
               {"child": "wheelBetValue", "class": "WinlineBetObject", "at": [70, 111]},
               {"child": "youWon", "class": "@holder", "at": [568, 262]}]
    classes["Game"] = {"size": [1136, 640], "turn": 90, "origin": [0, 640], "layers": layers}


def describe(library, all_classes):
    def compact(value):
        return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)
    entries = []
    for name, body in all_classes.items():
        head = {key: value for key, value in body.items() if key != "layers"}
        head_text = compact(head)[1:-1]
        layers = ",\n".join("      " + compact(layer) for layer in body["layers"])
        entries.append(f'    {compact(name)}: {{ {head_text}{", " if head_text else ""}"layers": [\n{layers} ] }}')
    return '{ "library": "' + library + '",\n  "classes": {\n' + ",\n".join(entries) + " } }\n"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.normpath(os.path.join(root, sys.argv[1] if len(sys.argv) > 1 else "assets/art/halvane"))
    symbol_svgs()
    win_clips()
    joker_clips()
    game_parts()
    LIBRARY.write(root, describe, out)


if __name__ == "__main__":
    main()
