#!/usr/bin/env python3
"""Writes the Quintel clip library: assets/art/quintel/library.json and its svg/ pictures.

Velvet and gold deco: cream cells with a gold hairline (ruby in free games), fruits with a dark
outline, a gold sunburst mask for the joker, a gold coin stamp for the doubling. Every animated
clip is made here as poses of its pictures, frame by frame. Run it again after a change and
commit what it writes.
"""

import json
import math
import os
import sys

from artkit import Library, ease, r

CELL_W, CELL_H = 156, 150
REEL_X = [66, 242, 418]
WINDOW_Y = 300
WINDOW_W, WINDOW_H = 508, 450

INK = "#2A0A12"  # outline of every symbol
GOLD = "#DEC653"
GOLD_DARK = "#9C7A1E"
CREAM = "#FFF3D6"
RUBY = "#8C1C2C"
WINE = "#5A0E1E"
NIGHT = "#1A0B12"
RED = "#B30E01"
FONT = "DejaVu Sans Condensed"

SYMBOLS = ["Cherry", "Dollar", "Orange", "Plum", "Bell", "Melon", "Star", "Bar", "Joker"]

LIBRARY = Library("quintel", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def centred_pose(frame_pose, cx=CELL_W / 2, cy=CELL_H / 2):
    """The pose that scales and turns a cell-sized picture about the cell's centre."""
    scale = frame_pose.get("scale", 1)
    angle = math.radians(frame_pose.get("rotation", 0))
    # Where the picture's centre lands after scaling and turning about its origin.
    x = scale * (cx * math.cos(angle) - cy * math.sin(angle))
    y = scale * (cx * math.sin(angle) + cy * math.cos(angle))
    pose = {"at": [r(cx - x), r(cy - y)], "scale": r(scale)}
    if "rotation" in frame_pose:
        pose["rotation"] = r(frame_pose["rotation"])
    if "alpha" in frame_pose:
        pose["alpha"] = r(max(0, min(1, frame_pose["alpha"])))
    return pose


# ---------------------------------------------------------------------------------------------
# Cells and symbols (156 x 150; symbol art keeps 6 units from the top and bottom edge)

def cell_background(name, top, bottom, rule):
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<radialGradient id="v" cx="0.5" cy="0.5" r="0.7"><stop offset="0.6" stop-color="#000" '
            f'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.18"/></radialGradient>')
    body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{bottom}"/>'
            f'<rect y="4" width="{CELL_W}" height="{CELL_H - 8}" fill="url(#g)"/>'
            f'<rect y="4" width="{CELL_W}" height="{CELL_H - 8}" fill="url(#v)"/>'
            f'<rect x="5" y="7" width="{CELL_W - 10}" height="{CELL_H - 14}" fill="none" stroke="{rule}" '
            f'stroke-width="1.5"/>'
            f'<path d="M5 19 L17 7 M{CELL_W - 17} 7 L{CELL_W - 5} 19 M5 {CELL_H - 19} L17 {CELL_H - 7} '
            f'M{CELL_W - 17} {CELL_H - 7} L{CELL_W - 5} {CELL_H - 19}" stroke="{rule}" stroke-width="1.5"/>')
    return svg(name, CELL_W, CELL_H, body, defs)


def symbol_svgs():
    pics = {}
    pics["Cherry"] = svg("symbol_cherry.svg", CELL_W, CELL_H, (
        '<path d="M86 22 C74 46 58 66 50 90 M86 22 C90 48 100 68 108 92" fill="none" stroke="#3E2410" '
        'stroke-width="9" stroke-linecap="round"/>'
        '<path d="M86 22 C86 48 100 68 108 92" fill="none" stroke="#6B8E23" stroke-width="5" stroke-linecap="round"/>'
        '<path d="M86 22 C74 46 58 66 50 90" fill="none" stroke="#6B8E23" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M86 22 C98 8 124 10 134 24 C118 34 98 34 86 22 Z" fill="url(#leaf)" stroke="{INK}" stroke-width="3"/>'
        '<path d="M90 22 C104 20 118 22 130 24" fill="none" stroke="#2E5E1A" stroke-width="2"/>'
        f'<circle cx="50" cy="104" r="30" fill="url(#red)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="108" cy="106" r="30" fill="url(#red)" stroke="{INK}" stroke-width="4"/>'
        '<ellipse cx="40" cy="92" rx="9" ry="6" fill="#FFFFFF" opacity="0.75" transform="rotate(-30 40 92)"/>'
        '<ellipse cx="98" cy="94" rx="9" ry="6" fill="#FFFFFF" opacity="0.75" transform="rotate(-30 98 94)"/>'),
        '<radialGradient id="red" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FF5A4E"/>'
        '<stop offset="0.55" stop-color="#D0121B"/><stop offset="1" stop-color="#6E0610"/></radialGradient>'
        '<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8BC34A"/>'
        '<stop offset="1" stop-color="#33691E"/></linearGradient>')
    pics["Dollar"] = svg("symbol_dollar.svg", CELL_W, CELL_H, (
        f'<circle cx="78" cy="75" r="62" fill="url(#coin)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="78" cy="75" r="50" fill="none" stroke="{GOLD_DARK}" stroke-width="3" stroke-dasharray="4 5"/>'
        '<circle cx="78" cy="75" r="44" fill="url(#face)"/>'
        '<path d="M36 50 A50 50 0 0 1 96 24" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.5" '
        'stroke-linecap="round"/>'),
        '<radialGradient id="coin" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#FFF1A8"/>'
        f'<stop offset="0.6" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/></radialGradient>'
        '<radialGradient id="face" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="#F6E27A"/>'
        '<stop offset="1" stop-color="#C9A63A"/></radialGradient>')
    pics["Orange"] = svg("symbol_orange.svg", CELL_W, CELL_H, (
        f'<circle cx="78" cy="80" r="56" fill="url(#o)" stroke="{INK}" stroke-width="4"/>'
        '<g fill="#C65A00" opacity="0.35"><circle cx="60" cy="96" r="2.5"/><circle cx="96" cy="104" r="2.5"/>'
        '<circle cx="104" cy="72" r="2.5"/><circle cx="70" cy="118" r="2.5"/><circle cx="110" cy="92" r="2.5"/>'
        '<circle cx="50" cy="76" r="2.5"/><circle cx="84" cy="122" r="2.5"/></g>'
        '<ellipse cx="58" cy="58" rx="16" ry="10" fill="#FFFFFF" opacity="0.55" transform="rotate(-35 58 58)"/>'
        f'<path d="M78 26 C80 20 82 16 86 12" stroke="#5D3A1A" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M82 22 C96 6 124 10 130 22 C114 32 96 32 82 22 Z" fill="url(#leaf)" stroke="{INK}" stroke-width="3"/>'),
        '<radialGradient id="o" cx="0.38" cy="0.35" r="0.8"><stop offset="0" stop-color="#FFD27A"/>'
        '<stop offset="0.5" stop-color="#FF9500"/><stop offset="1" stop-color="#C24E00"/></radialGradient>'
        '<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8BC34A"/>'
        '<stop offset="1" stop-color="#33691E"/></linearGradient>')
    pics["Plum"] = svg("symbol_plum.svg", CELL_W, CELL_H, (
        f'<ellipse cx="78" cy="82" rx="52" ry="58" fill="url(#p)" stroke="{INK}" stroke-width="4" '
        'transform="rotate(-18 78 82)"/>'
        '<path d="M62 34 C52 62 52 104 70 132" fill="none" stroke="#3B0A4A" stroke-width="3" opacity="0.5"/>'
        '<ellipse cx="56" cy="62" rx="12" ry="20" fill="#F3D9FF" opacity="0.45" transform="rotate(-20 56 62)"/>'
        '<path d="M84 26 C86 18 90 14 96 10" stroke="#5D3A1A" stroke-width="5" stroke-linecap="round" fill="none"/>'
        f'<path d="M92 16 C104 4 126 8 132 18 C118 26 102 26 92 16 Z" fill="url(#leaf)" stroke="{INK}" stroke-width="3"/>'),
        '<radialGradient id="p" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="#C77DDB"/>'
        '<stop offset="0.5" stop-color="#6A1B9A"/><stop offset="1" stop-color="#2E0A45"/></radialGradient>'
        '<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#8BC34A"/>'
        '<stop offset="1" stop-color="#33691E"/></linearGradient>')
    pics["Bell"] = svg("symbol_bell.svg", CELL_W, CELL_H, (
        f'<circle cx="78" cy="20" r="9" fill="none" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="78" cy="124" r="13" fill="url(#clap)" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M78 26 C50 26 40 46 38 70 C36 92 30 104 18 114 L138 114 C126 104 120 92 118 70 '
        f'C116 46 106 26 78 26 Z" fill="url(#b)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="14" y="110" width="128" height="12" rx="6" fill="url(#rim)" stroke="{INK}" stroke-width="4"/>'
        '<path d="M56 42 C48 56 48 78 46 96" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.55" '
        'stroke-linecap="round"/>'),
        '<linearGradient id="b" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#B8860B"/>'
        '<stop offset="0.35" stop-color="#FFE27A"/><stop offset="0.7" stop-color="#E0A91B"/>'
        '<stop offset="1" stop-color="#8A5A00"/></linearGradient>'
        '<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE27A"/>'
        '<stop offset="1" stop-color="#9C6A00"/></linearGradient>'
        '<radialGradient id="clap" cx="0.4" cy="0.4" r="0.7"><stop offset="0" stop-color="#FFF1A8"/>'
        '<stop offset="1" stop-color="#9C6A00"/></radialGradient>')
    stripes = "".join(
        f'<path d="M78 {22} C{78 + k * 14} 40 {78 + k * 15} 110 78 {134}" fill="none" stroke="#1B5E20" '
        f'stroke-width="7" opacity="0.8"/>' for k in (-3, -1.7, -0.5, 0.7, 1.9, 3.1))
    pics["Melon"] = svg("symbol_melon.svg", CELL_W, CELL_H, (
        '<clipPath id="c"><ellipse cx="78" cy="78" rx="64" ry="56"/></clipPath>'
        '<ellipse cx="78" cy="78" rx="64" ry="56" fill="url(#m)"/>'
        f'<g clip-path="url(#c)" transform="rotate(90 78 78)">{stripes}</g>'
        f'<ellipse cx="78" cy="78" rx="64" ry="56" fill="none" stroke="{INK}" stroke-width="4"/>'
        '<ellipse cx="56" cy="56" rx="20" ry="9" fill="#FFFFFF" opacity="0.45" transform="rotate(-25 56 56)"/>'
        '<path d="M78 22 C78 16 80 12 84 8" stroke="#5D3A1A" stroke-width="5" stroke-linecap="round" fill="none"/>'),
        '<radialGradient id="m" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="#DCEB7A"/>'
        '<stop offset="0.55" stop-color="#7CB342"/><stop offset="1" stop-color="#2E6B1F"/></radialGradient>')
    star = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rad = 64 if k % 2 == 0 else 27
        star.append(f"{r(78 + rad * math.cos(a))} {r(80 + rad * math.sin(a))}")
    star_path = "M" + " L".join(star) + " Z"
    bevel = "".join(
        f'<path d="M78 80 L{star[k]} L{star[(k + 1) % 10]} Z" fill="#FFFFFF" opacity="{0.28 if k % 2 else 0.0}"/>'
        for k in range(10))
    pics["Star"] = svg("symbol_star.svg", CELL_W, CELL_H, (
        f'<path d="{star_path}" fill="url(#s)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'{bevel}<path d="{star_path}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'),
        '<radialGradient id="s" cx="0.45" cy="0.4" r="0.7"><stop offset="0" stop-color="#FFF3A0"/>'
        f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="#C77700"/></radialGradient>')
    bars = "".join(
        f'<rect x="14" y="{y}" width="128" height="46" rx="9" fill="url(#bar)" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="20" y="{y + 5}" width="116" height="36" rx="6" fill="none" stroke="{GOLD}" stroke-width="2.5"/>'
        for y in (24, 80))
    pics["Bar"] = svg("symbol_bar.svg", CELL_W, CELL_H, bars,
                      '<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3A1420"/>'
                      f'<stop offset="0.5" stop-color="{NIGHT}"/><stop offset="1" stop-color="#3A1420"/></linearGradient>')
    rays = "".join(
        f'<path d="M78 75 L{r(78 + 72 * math.cos(math.radians(a - 7)))} {r(75 + 66 * math.sin(math.radians(a - 7)))} '
        f'L{r(78 + 72 * math.cos(math.radians(a + 7)))} {r(75 + 66 * math.sin(math.radians(a + 7)))} Z" '
        f'fill="url(#ray)"/>' for a in range(0, 360, 30))
    pics["Joker"] = svg("symbol_joker.svg", CELL_W, CELL_H, (
        f'{rays}<circle cx="78" cy="75" r="40" fill="url(#sun)" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M24 62 C40 46 64 50 78 62 C92 50 116 46 132 62 C132 86 112 100 96 96 C88 94 82 86 78 80 '
        f'C74 86 68 94 60 96 C44 100 24 86 24 62 Z" fill="url(#mask)" stroke="{INK}" stroke-width="4" '
        'stroke-linejoin="round"/>'
        f'<path d="M40 70 C46 62 58 62 64 72 C58 80 46 80 40 70 Z" fill="{NIGHT}"/>'
        f'<path d="M92 72 C98 62 110 62 116 70 C110 80 98 80 92 72 Z" fill="{NIGHT}"/>'
        f'<path d="M78 40 L86 52 L78 60 L70 52 Z" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
        '<path d="M32 60 C44 52 58 52 70 58" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>'),
        '<radialGradient id="ray" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF1A8"/>'
        f'<stop offset="1" stop-color="{GOLD_DARK}" stop-opacity="0.2"/></radialGradient>'
        f'<radialGradient id="sun" cx="0.45" cy="0.4" r="0.7"><stop offset="0" stop-color="#FFF6C2"/>'
        f'<stop offset="1" stop-color="{GOLD}"/></radialGradient>'
        '<linearGradient id="mask" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE680"/>'
        f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="#A0781A"/></linearGradient>')
    return pics


def symbol_classes(pics):
    for name in SYMBOLS:
        layers = [{"svg": pics[name]}]
        if name == "Dollar":
            layers.append(text_layer("lettering", [38, 22, 80, 100], 72, WINE, "$"))
        if name == "Bar":
            layers += [text_layer("lettering", [14, 25, 128, 44], 32, GOLD, "BAR"),
                       text_layer("lettering2", [14, 81, 128, 44], 32, GOLD, "BAR")]
        classes["reelSymbol" + name] = {"size": [CELL_W, CELL_H], "layers": layers}


# ---------------------------------------------------------------------------------------------
# Win clips (played once at 30 fps) and joker morphs (30 frames at 60 fps)

def win_clips():
    svg("win_glow.svg", CELL_W, CELL_H,
        f'<rect width="{CELL_W}" height="{CELL_H}" fill="url(#g)"/>'
        f'<rect x="3" y="3" width="{CELL_W - 6}" height="{CELL_H - 6}" fill="none" stroke="{GOLD}" stroke-width="6"/>',
        '<radialGradient id="g" cx="0.5" cy="0.5" r="0.6"><stop offset="0" stop-color="#FFF6C2" stop-opacity="0.9"/>'
        f'<stop offset="0.7" stop-color="{GOLD}" stop-opacity="0.35"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    svg("twinkle.svg", 30, 30,
        '<path d="M15 0 L18 12 L30 15 L18 18 L15 30 L12 18 L0 15 L12 12 Z" fill="#FFFFFF"/>'
        '<circle cx="15" cy="15" r="4" fill="#FFF6C2"/>')
    twinkles = [(22, 18), (112, 30), (96, 110)]
    for sid, name in enumerate(SYMBOLS):
        frames = 27 if sid < 4 else 51
        pop = max(1, round(frames * 0.25))
        symbol_poses, glow_poses = {}, {}
        for f in range(1, frames + 1):
            if f <= pop:
                scale = 1 + 0.12 * ease(f / pop)
            else:
                t = (f - pop) / (frames - pop)
                scale = 1 + 0.12 * (1 - ease(t)) + 0.03 * math.sin(t * math.pi * 4) * (1 - t)
            symbol_poses[str(f)] = centred_pose({"scale": scale})
            glow = 0.55 + 0.45 * math.sin(math.pi * 2 * (f - 1) / 12)
            glow_poses[str(f)] = {"alpha": r(glow if f < frames else 0)}
        layers = [{"svg": "win_glow.svg", "poses": glow_poses},
                  {"child": "symbol", "class": "reelSymbol" + name, "poses": symbol_poses}]
        for k, (x, y) in enumerate(twinkles):
            poses = {}
            start = 4 + k * (frames // 5)
            for f in range(1, frames + 1):
                t = (f - start) / 8
                live = 0 <= t <= 1
                s = math.sin(math.pi * t) if live else 0
                poses[str(f)] = {"at": [r(x + 15 - 15 * max(s, 0.01)), r(y + 15 - 15 * max(s, 0.01))],
                                 "scale": r(max(s, 0.01)), "alpha": r(s)}
            layers.append({"svg": "twinkle.svg", "poses": poses})
        classes["reelWin" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": layers}


def morph_clips():
    svg("morph_flash.svg", CELL_W, CELL_H,
        '<circle cx="78" cy="75" r="70" fill="url(#f)"/>',
        '<radialGradient id="f" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF"/>'
        f'<stop offset="0.5" stop-color="#FFF1A8" stop-opacity="0.7"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    frames = 30
    for name in SYMBOLS[:-1]:
        joker, symbol, flash = {}, {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            out = min(1, t / 0.6)
            joker[str(f)] = centred_pose({"scale": 1 - 0.8 * ease(out), "rotation": 20 * out, "alpha": 1 - out})
            come = max(0, (t - 0.35) / 0.65)
            symbol[str(f)] = centred_pose({"scale": 0.5 + 0.5 * ease(come), "alpha": min(1, come * 1.5)})
            flash[str(f)] = centred_pose({"scale": 0.6 + 0.6 * t, "alpha": math.sin(math.pi * t)})
        classes["jokerTo" + name] = {
            "size": [CELL_W, CELL_H], "frames": frames,
            "layers": [{"child": "joker", "class": "reelSymbolJoker", "poses": joker},
                       {"svg": "morph_flash.svg", "poses": flash},
                       {"child": "symbol", "class": "reelSymbol" + name, "poses": symbol}]}


# ---------------------------------------------------------------------------------------------
# The game clip and its parts

def fan(cx, cy, radius, start, end, count, color, width):
    paths = []
    for k in range(count + 1):
        a = math.radians(start + (end - start) * k / count)
        paths.append(f"M{cx} {cy} L{r(cx + radius * math.cos(a))} {r(cy + radius * math.sin(a))}")
    return f'<path d="{" ".join(paths)}" stroke="{color}" stroke-width="{width}" fill="none"/>'


def game_parts():
    # Backdrop: velvet with deco fans, the title plate and a rule above the panel.
    svg("game_backdrop.svg", 640, 1136,
        f'<rect width="640" height="1136" fill="url(#bg)"/>'
        f'<rect width="640" height="1136" fill="url(#vig)"/>'
        + fan(320, 250, 300, 200, 340, 28, "#8C1C2C", 3)
        + fan(320, 250, 300, 200, 340, 14, "#DEC653", 1.5)
        + f'<path d="M40 262 L600 262 M40 270 L600 270" stroke="{GOLD}" stroke-width="2"/>'
        f'<path d="M96 96 L544 96 L574 150 L544 204 L96 204 L66 150 Z" fill="url(#plate)" stroke="{GOLD}" '
        'stroke-width="4"/>'
        f'<path d="M108 108 L532 108 L556 150 L532 192 L108 192 L84 150 Z" fill="none" stroke="{GOLD_DARK}" '
        'stroke-width="2"/>'
        + "".join(f'<circle cx="{x}" cy="150" r="5" fill="{GOLD}"/>' for x in (96, 544))
        + f'<path d="M40 884 L600 884 M40 892 L600 892" stroke="{GOLD}" stroke-width="2"/>',
        '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3A0A18"/>'
        f'<stop offset="0.45" stop-color="{WINE}"/><stop offset="1" stop-color="{NIGHT}"/></linearGradient>'
        '<radialGradient id="vig" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>'
        f'<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NIGHT}"/>'
        f'<stop offset="0.5" stop-color="#3A0A18"/><stop offset="1" stop-color="{NIGHT}"/></linearGradient>')
    # The reel window's frame, with the dark gaps between the reels where the dim lines show.
    x0, y0 = REEL_X[0], WINDOW_Y
    svg("reel_frame.svg", 640, 1136,
        f'<rect x="{x0 - 22}" y="{y0 - 22}" width="{WINDOW_W + 44}" height="{WINDOW_H + 44}" rx="14" '
        f'fill="url(#wood)" stroke="{GOLD}" stroke-width="4"/>'
        f'<rect x="{x0 - 12}" y="{y0 - 12}" width="{WINDOW_W + 24}" height="{WINDOW_H + 24}" rx="6" fill="none" '
        f'stroke="{GOLD_DARK}" stroke-width="2"/>'
        f'<rect x="{x0 - 4}" y="{y0 - 4}" width="{WINDOW_W + 8}" height="{WINDOW_H + 8}" fill="{NIGHT}" '
        f'stroke="{GOLD}" stroke-width="2"/>'
        + "".join(f'<path d="M{x} {y0 - 22} L{x + 10} {y0 - 32} L{x + 20} {y0 - 22} Z" fill="{GOLD}"/>'
                  f'<path d="M{x} {y0 + WINDOW_H + 22} L{x + 10} {y0 + WINDOW_H + 32} L{x + 20} '
                  f'{y0 + WINDOW_H + 22} Z" fill="{GOLD}"/>'
                  for x in (REEL_X[1] - 20, REEL_X[2] - 20)),
        f'<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{RUBY}"/>'
        f'<stop offset="1" stop-color="{WINE}"/></linearGradient>')
    classes["StaticBackgroundElements"] = {
        "size": [640, 1136],
        "layers": [{"svg": "reel_frame.svg"},
                   {"child": "winlinesLow", "class": "@holder", "at": [x0, y0]}]}

    # Line end button: an unlit and a lit lamp.
    def lamp(fill_top, fill_bottom, glow):
        return (f'<circle cx="18" cy="18" r="16" fill="url(#l)" stroke="{GOLD}" stroke-width="3"/>'
                + (f'<circle cx="18" cy="18" r="16" fill="none" stroke="#FFF6C2" stroke-width="1.5" opacity="0.8"/>'
                   if glow else "")
                + '<ellipse cx="13" cy="12" rx="5" ry="3" fill="#FFFFFF" opacity="0.5"/>',
                f'<radialGradient id="l" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="{fill_top}"/>'
                f'<stop offset="1" stop-color="{fill_bottom}"/></radialGradient>')
    svg("winline_button_unlit.svg", 36, 36, *lamp("#7A1420", "#2A0A12", False))
    svg("winline_button_lit.svg", 36, 36, *lamp("#FFF1A8", "#E0A91B", True))
    classes["winlineButton"] = {
        "size": [36, 36], "frames": 2,
        "layers": [{"svg": "winline_button_unlit.svg", "frames": "1"},
                   {"svg": "winline_button_lit.svg", "frames": "2"}]}

    # Bonus line lamps: a tall deco lamp that flashes (25 frames at 25 fps).
    svg("bonus_lamp_off.svg", 50, 90,
        f'<rect x="4" y="4" width="42" height="82" rx="21" fill="{NIGHT}" stroke="{GOLD_DARK}" stroke-width="3"/>'
        f'<rect x="12" y="14" width="26" height="62" rx="13" fill="#4A0E18"/>')
    svg("bonus_lamp_on.svg", 50, 90,
        f'<rect x="0" y="0" width="50" height="90" rx="25" fill="url(#h)"/>'
        f'<rect x="4" y="4" width="42" height="82" rx="21" fill="{RED}" stroke="{GOLD}" stroke-width="3"/>'
        f'<rect x="12" y="14" width="26" height="62" rx="13" fill="url(#c)"/>',
        f'<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" stop-color="{GOLD}" '
        'stop-opacity="0.8"/><stop offset="1" stop-color="#DEC653" stop-opacity="0"/></radialGradient>'
        '<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF6C2"/>'
        f'<stop offset="1" stop-color="{GOLD}"/></linearGradient>')
    on_poses = {str(f): {"alpha": 1 if ((f - 1) // 3) % 2 == 0 and f < 25 else 0} for f in range(1, 26)}
    classes["BonusHighlight"] = {
        "size": [50, 90], "frames": 25,
        "layers": [{"svg": "bonus_lamp_off.svg"}, {"svg": "bonus_lamp_on.svg", "poses": on_poses}]}

    # The doubling: a gold coin stamp with "x2" (45 frames at 30 fps).
    svg("winx2_coin.svg", 300, 170,
        f'<ellipse cx="150" cy="85" rx="140" ry="78" fill="url(#c)" stroke="{INK}" stroke-width="5"/>'
        f'<ellipse cx="150" cy="85" rx="118" ry="60" fill="none" stroke="{GOLD_DARK}" stroke-width="4" '
        'stroke-dasharray="6 6"/>'
        '<path d="M40 60 A130 70 0 0 1 170 12" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.5" '
        'stroke-linecap="round"/>',
        '<radialGradient id="c" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="#FFF1A8"/>'
        f'<stop offset="0.6" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/></radialGradient>')
    stamp = {}
    for f in range(1, 46):
        if f <= 8:
            s, a = 1.8 - 0.8 * ease(f / 8), f / 8
        elif f <= 14:
            s, a = 1 + 0.06 * math.sin(math.pi * (f - 8) / 6), 1
        elif f < 45:
            s, a = 1 + 0.04 * math.sin(math.pi * 2 * (f - 14) / 15), 1
        else:
            s, a = 1, 1
        stamp[str(f)] = centred_pose({"scale": s, "alpha": a}, 150, 85)
    classes["WinX2Stamp"] = {
        "size": [300, 170],
        "layers": [{"svg": "winx2_coin.svg"},
                   text_layer("lettering", [0, 22, 300, 120], 96, WINE, "×2")]}
    classes["WinX2"] = {"size": [300, 170], "frames": 45,
                        "layers": [{"child": "stamp", "class": "WinX2Stamp", "poses": stamp}]}

    # The free-game counter.
    svg("freespin_plate.svg", 300, 80,
        f'<path d="M20 2 L280 2 L298 40 L280 78 L20 78 L2 40 Z" fill="{NIGHT}" stroke="{GOLD}" stroke-width="3"/>'
        f'<path d="M26 9 L274 9 L290 40 L274 71 L26 71 L10 40 Z" fill="none" stroke="{GOLD_DARK}" stroke-width="1.5"/>')
    classes["FreeSpin"] = {
        "size": [300, 80],
        "layers": [{"svg": "freespin_plate.svg"},
                   text_layer("textFreeSpin", [20, 6, 260, 30], 22, GOLD),
                   text_layer("textNumber", [20, 30, 260, 44], 34, CREAM)]}

    # The pay table: nine entries and the doubling badge over a translucent backdrop.
    def entry_back(name, w, h, lit):
        fill = "url(#lit)" if lit else NIGHT
        defs = (f'<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{RED}"/>'
                f'<stop offset="1" stop-color="{WINE}"/></linearGradient>') if lit else ""
        return svg(name, w, h,
                   f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="10" fill="{fill}" '
                   f'stroke="{GOLD if lit else GOLD_DARK}" stroke-width="{3 if lit else 2}"/>', defs)
    for cls, w, h, stem in (("WinplanSymbolBack", 290, 60, "winplan_back"),
                            ("WinplanSymbolBackSmall", 190, 52, "winplan_back_small")):
        classes[cls] = {
            "size": [w, h], "frames": 2,
            "layers": [{"svg": entry_back(stem + ".svg", w, h, False), "frames": "1"},
                       {"svg": entry_back(stem + "_lit.svg", w, h, True), "frames": "2"},
                       text_layer("value", [h + 6, 6, w - h - 18, h - 12], 30 if w > 200 else 26, CREAM,
                                  align="right")]}
    svg("winplan_x2_badge.svg", 190, 52,
        f'<rect x="2" y="2" width="186" height="48" rx="10" fill="{NIGHT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
        f'<ellipse cx="34" cy="26" rx="26" ry="18" fill="{GOLD}" stroke="{INK}" stroke-width="2"/>')
    classes["WinplanWinX2"] = {
        "size": [190, 52],
        "layers": [{"svg": "winplan_x2_badge.svg"},
                   text_layer("lettering", [8, 9, 52, 34], 20, WINE, "×2"),
                   text_layer("caption", [64, 12, 118, 30], 18, GOLD, "DOUBLE", align="left")]}
    big = [("winplanJoker", "Joker", 0, 0), ("winplanBar", "Bar", 310, 0),
           ("winplanStar", "Star", 0, 70), ("winplanMelon", "Melon", 310, 70)]
    small = [("winplanBell", "Bell", 0, 150), ("winplanPlum", "Plum", 205, 150),
             ("winplanOrange", "Orange", 410, 150), ("winplanDollar", "Dollar", 0, 212),
             ("winplanCherry", "Cherry", 205, 212)]
    # The panel moves with the contents, so that the title stays on it while the gamble runs.
    svg("winplan_panel.svg", 624, 336,
        f'<rect x="2" y="2" width="620" height="332" rx="18" fill="{NIGHT}" opacity="0.9" stroke="{GOLD}" '
        'stroke-width="3"/>'
        f'<path d="M40 50 L584 50" stroke="{GOLD_DARK}" stroke-width="2"/>')
    layers = [{"svg": "winplan_panel.svg", "at": [-12, -62]},
              text_layer("title", [0, -54, 600, 36], 26, GOLD, "PAYTABLE")]
    for child, symbol, x, y in big:
        layers.append({"child": child, "class": "WinplanSymbolBack", "at": [x, y]})
        layers.append({"child": "", "class": "reelSymbol" + symbol, "at": [x + 8, y + 3], "scale": 0.36})
    for child, symbol, x, y in small:
        layers.append({"child": child, "class": "WinplanSymbolBackSmall", "at": [x, y]})
        layers.append({"child": "", "class": "reelSymbol" + symbol, "at": [x + 6, y + 2], "scale": 0.32})
    layers.append({"child": "winX2", "class": "WinplanWinX2", "at": [410, 212]})
    classes["WinplanElements"] = {"size": [600, 300], "layers": layers}
    svg("winplan_backdrop.svg", 640, 1136,
        f'<rect x="0" y="0" width="640" height="1136" fill="{NIGHT}" opacity="0.55"/>')
    classes["Winplan"] = {
        "size": [640, 1136],
        "layers": [{"svg": "winplan_backdrop.svg"},
                   {"child": "elements", "class": "WinplanElements", "at": [20, 308]}]}

    # The game clip: the order of its layers is the order of drawing.
    layers = [{"svg": "game_backdrop.svg"},
              text_layer("title", [96, 112, 448, 80], 64, GOLD, "QUINTEL"),
              {"child": "backgroundElements", "class": "StaticBackgroundElements"}]
    layers += [{"child": f"reel{k + 1}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": f"reelWinBackground{k + 1}", "class": "@holder", "at": [x, WINDOW_Y]}
               for k, x in enumerate(REEL_X)]
    layers += [{"child": f"reelWin{k + 1}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": "winLinesPlaceHolderLow", "class": "@holder", "at": [x0, y0]},
               {"child": "winlines", "class": "@holder", "at": [x0, y0]},
               {"child": "winLinesPlaceHolder", "class": "@holder", "at": [x0, y0]},
               # At the height of the middle row's line, where the bonus line starts and ends.
               {"child": "bonusHighlightL", "class": "BonusHighlight", "at": [2, 474]},
               {"child": "bonusHighlightR", "class": "BonusHighlight", "at": [588, 474]},
               {"child": "winX2", "class": "WinX2", "at": [170, 440]},
               {"child": "freeGame", "class": "FreeSpin", "at": [170, 790]},
               {"child": "winplan", "class": "Winplan"}]
    classes["Game"] = {"size": [640, 1136], "layers": layers}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.normpath(os.path.join(root, sys.argv[1] if len(sys.argv) > 1 else "assets/art/quintel"))
    pics = symbol_svgs()
    symbol_classes(pics)
    classes["backgroundNormal"] = {"size": [CELL_W, CELL_H],
                                   "layers": [{"svg": cell_background("background_normal.svg", "#FFF8E6", "#EADCB8", "#C9A63A")}]}
    classes["backgroundBonus"] = {"size": [CELL_W, CELL_H],
                                  "layers": [{"svg": cell_background("background_bonus.svg", "#B5293C", "#6E0F1E", GOLD)}]}
    win_clips()
    morph_clips()
    game_parts()
    LIBRARY.write(root, describe, out)


def describe(library, all_classes):
    """The description with one line per layer, so that a change shows as a change of its layer."""
    def compact(value):
        return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)
    entries = []
    for name, body in all_classes.items():
        head = {key: value for key, value in body.items() if key != "layers"}
        head_text = compact(head)[1:-1]
        layers = ",\n".join("      " + compact(layer) for layer in body["layers"])
        entries.append(f'    {compact(name)}: {{ {head_text}, "layers": [\n{layers} ] }}')
    return '{ "library": "' + library + '",\n  "classes": {\n' + ",\n".join(entries) + " } }\n"


if __name__ == "__main__":
    main()
