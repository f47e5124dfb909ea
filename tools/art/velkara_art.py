#!/usr/bin/env python3
"""Writes the Velkara clip library: assets/art/velkara/library.json and its svg/ pictures.

Copper steam works: riveted copper and dark-brown gauge-dial cells (teal-tinted in free games),
brass ingots for the bars, three gears that mesh across the reels for the scatter, a brass
nameplate for the logo. Every animated clip is made here as poses of its pictures, frame by
frame. The helpers below also serve the Lorimont generator. Run it again after a change and
commit what it writes.
"""

import math
import os
import sys

from artkit import Library, centred, r

FONT = "DejaVu Sans Condensed"


def ease(t):
    return t * t * (3 - 2 * t)


def text_layer(name, box, size, color, caption=None, align="center", bold=True, **more):
    layer = {"text": name, "box": box, "font": FONT, "size": size, "bold": bold, "color": color, "align": align}
    if caption is not None:
        layer["caption"] = caption
    layer.update(more)
    return layer


def gear_path(cx, cy, outer, inner, teeth, phase=0):
    points = []
    for k in range(teeth * 4):
        a = math.radians(phase + k * 360 / (teeth * 4))
        rad = outer if k % 4 in (1, 2) else inner
        points.append(f"{r(cx + rad * math.cos(a))} {r(cy + rad * math.sin(a))}")
    return "M" + " L".join(points) + " Z"


def star_path(cx, cy, outer, inner, points=5):
    corners = []
    for k in range(points * 2):
        a = math.radians(-90 + k * 180 / points)
        rad = outer if k % 2 == 0 else inner
        corners.append(f"{r(cx + rad * math.cos(a))} {r(cy + rad * math.sin(a))}")
    return "M" + " L".join(corners) + " Z"


def win_clip(lib, name, symbol_class, w, h, frames, glow):
    """A win clip: the symbol pops to 1.12 and settles while a glow ring pulses behind it."""
    pop = max(1, round(frames * 0.25))
    symbol_poses, glow_poses = {}, {}
    for f in range(1, frames + 1):
        if f <= pop:
            scale = 1 + 0.12 * ease(f / pop)
        else:
            t = (f - pop) / (frames - pop)
            scale = 1 + 0.12 * (1 - ease(t)) + 0.03 * math.sin(t * math.pi * 4) * (1 - t)
        symbol_poses[str(f)] = centred(scale, w / 2, h / 2)
        pulse = 0.55 + 0.45 * math.sin(math.pi * 2 * (f - 1) / 12)
        glow_poses[str(f)] = {"alpha": r(pulse if f < frames else 0)}
    lib.classes[name] = {"size": [w, h], "frames": frames,
                         "layers": [{"svg": glow, "poses": glow_poses},
                                    {"child": "symbol", "class": symbol_class, "poses": symbol_poses}]}


def side_button(lib, name, stem, w, h, off, lit, edge, pointing_left):
    """A two-frame lamp tab with its origin at its centre: 1 off, 2 lit."""
    tip = "M4 30 L20 4 L36 4 L36 56 L20 56 Z" if pointing_left else "M36 30 L20 4 L4 4 L4 56 L20 56 Z"
    for suffix, fill in (("", off), ("_lit", lit)):
        lib.svg(f"{stem}{suffix}.svg", w, h,
                f'<path d="{tip}" fill="{fill}" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
                f'<circle cx="{w / 2 + (3 if pointing_left else -3)}" cy="30" r="6" fill="{edge}" opacity="0.8"/>')
    lib.classes[name] = {"size": [w, h], "frames": 2,
                         "layers": [{"svg": f"{stem}.svg", "at": [-w // 2, -h // 2], "frames": "1"},
                                    {"svg": f"{stem}_lit.svg", "at": [-w // 2, -h // 2], "frames": "2"}]}


def line_texture(lib, name, stem, core, edge, opacity=1):
    """A band 16 high: an edge, a core and a highlight along its middle."""
    lib.svg(f"{stem}.svg", 32, 16,
            f'<g opacity="{opacity}"><rect y="3" width="32" height="10" fill="{edge}"/>'
            f'<rect y="5" width="32" height="6" fill="{core}"/>'
            f'<rect y="7" width="32" height="2" fill="#FFFFFF" opacity="0.35"/></g>')
    lib.classes[name] = {"kind": "bitmap", "size": [32, 16], "layers": [{"svg": f"{stem}.svg"}]}


# ---------------------------------------------------------------------------------------------
# Velkara

CELL_W, CELL_H = 160, 153
REEL_X = [60, 240, 420]
WINDOW_Y = 320
WINDOW_W, WINDOW_H = 520, 459
LINE_ORIGIN = [140, 396.5]

DARK = "#2B1D16"
COPPER = "#B87333"
TEAL = "#3FA796"
GOLD = "#F2C14E"
CREAM = "#F7EBD3"
RED = "#A4161A"
COPPER_DARK = "#6E3F1C"

NAMES = ["Dollar", "Cherry", "Orange", "Plum", "Bell", "Grape", "Seven", "2Bar", "3Bar"]


def cell(lib, name, face, ring, glow=False):
    """A gauge dial: opaque to the edges, plain top and bottom rows for the spin blur."""
    defs = (f'<radialGradient id="f" cx="0.5" cy="0.45" r="0.65"><stop offset="0" stop-color="{face}"/>'
            f'<stop offset="1" stop-color="{DARK}"/></radialGradient>')
    extra = (f'<rect x="6" y="8" width="{CELL_W - 12}" height="{CELL_H - 16}" rx="10" fill="none" '
             f'stroke="{GOLD}" stroke-width="4" opacity="0.9"/>') if glow else ""
    rivets = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{ring}"/>'
                     for x in (12, CELL_W - 12) for y in (14, CELL_H - 14))
    body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{DARK}"/>'
            f'<rect x="3" y="5" width="{CELL_W - 6}" height="{CELL_H - 10}" rx="12" fill="url(#f)" '
            f'stroke="{ring}" stroke-width="3"/>{rivets}{extra}')
    lib.classes[name] = {"size": [CELL_W, CELL_H],
                         "layers": [{"svg": lib.svg(f"{name.lower()}.svg", CELL_W, CELL_H, body, defs)}]}


def symbols(lib):
    ink = "#1A0F0A"
    pics = {}
    pics["Dollar"] = (f'<circle cx="80" cy="76" r="58" fill="url(#c)" stroke="{ink}" stroke-width="4"/>'
                      f'<circle cx="80" cy="76" r="46" fill="none" stroke="{COPPER_DARK}" stroke-width="3" '
                      'stroke-dasharray="5 5"/>',
                      f'<radialGradient id="c" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#FFE8A3"/>'
                      f'<stop offset="0.6" stop-color="{GOLD}"/><stop offset="1" stop-color="{COPPER}"/></radialGradient>')
    pics["Cherry"] = ('<path d="M88 22 C76 46 60 66 52 92 M88 22 C92 48 102 68 110 94" fill="none" stroke="#5D3A1A" '
                      'stroke-width="6" stroke-linecap="round"/>'
                      f'<path d="M88 22 C100 8 126 10 136 24 C120 34 100 34 88 22 Z" fill="#4E8F3A" stroke="{ink}" '
                      'stroke-width="3"/>'
                      f'<circle cx="52" cy="104" r="28" fill="url(#red)" stroke="{ink}" stroke-width="4"/>'
                      f'<circle cx="110" cy="106" r="28" fill="url(#red)" stroke="{ink}" stroke-width="4"/>'
                      '<ellipse cx="43" cy="93" rx="8" ry="5" fill="#FFFFFF" opacity="0.7"/>'
                      '<ellipse cx="101" cy="95" rx="8" ry="5" fill="#FFFFFF" opacity="0.7"/>',
                      '<radialGradient id="red" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FF6B5E"/>'
                      f'<stop offset="0.55" stop-color="{RED}"/><stop offset="1" stop-color="#4A0608"/></radialGradient>')
    pics["Orange"] = (f'<circle cx="80" cy="80" r="54" fill="url(#o)" stroke="{ink}" stroke-width="4"/>'
                      '<circle cx="80" cy="80" r="4" fill="#8A3A00" opacity="0.6"/>'
                      '<ellipse cx="60" cy="58" rx="15" ry="9" fill="#FFFFFF" opacity="0.5"/>'
                      f'<path d="M82 26 C96 10 124 12 130 24 C114 34 96 34 82 26 Z" fill="#4E8F3A" stroke="{ink}" '
                      'stroke-width="3"/>',
                      '<radialGradient id="o" cx="0.38" cy="0.35" r="0.8"><stop offset="0" stop-color="#FFD27A"/>'
                      '<stop offset="0.5" stop-color="#F28C1E"/><stop offset="1" stop-color="#A84300"/></radialGradient>')
    pics["Plum"] = (f'<ellipse cx="80" cy="82" rx="50" ry="56" fill="url(#p)" stroke="{ink}" stroke-width="4" '
                    'transform="rotate(-18 80 82)"/>'
                    '<ellipse cx="60" cy="62" rx="11" ry="19" fill="#F3D9FF" opacity="0.45" transform="rotate(-20 60 62)"/>'
                    '<path d="M86 26 C88 18 92 14 98 10" stroke="#5D3A1A" stroke-width="5" stroke-linecap="round" fill="none"/>',
                    '<radialGradient id="p" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="#C77DDB"/>'
                    '<stop offset="0.5" stop-color="#6A1B9A"/><stop offset="1" stop-color="#2E0A45"/></radialGradient>')
    pics["Bell"] = (f'<circle cx="80" cy="20" r="8" fill="none" stroke="{ink}" stroke-width="5"/>'
                    f'<circle cx="80" cy="124" r="12" fill="{COPPER}" stroke="{ink}" stroke-width="4"/>'
                    f'<path d="M80 26 C52 26 42 46 40 70 C38 92 32 104 20 114 L140 114 C128 104 122 92 120 70 '
                    f'C118 46 108 26 80 26 Z" fill="url(#b)" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>'
                    f'<rect x="16" y="110" width="128" height="12" rx="6" fill="{COPPER}" stroke="{ink}" stroke-width="4"/>'
                    '<path d="M58 42 C50 56 50 78 48 96" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.5" '
                    'stroke-linecap="round"/>',
                    f'<linearGradient id="b" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{COPPER_DARK}"/>'
                    f'<stop offset="0.35" stop-color="#FFE08A"/><stop offset="0.7" stop-color="{GOLD}"/>'
                    f'<stop offset="1" stop-color="{COPPER_DARK}"/></linearGradient>')
    grapes = "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="url(#g)" stroke="{ink}" stroke-width="3"/>'
                     for x, y in ((62, 52), (98, 52), (44, 82), (80, 82), (116, 82), (62, 112), (98, 112)))
    pics["Grape"] = ('<path d="M80 36 C80 24 86 16 94 12" stroke="#5D3A1A" stroke-width="5" fill="none"/>'
                     f'<path d="M84 26 C100 10 126 14 132 26 C116 36 98 36 84 26 Z" fill="#4E8F3A" stroke="{ink}" '
                     f'stroke-width="3"/>{grapes}',
                     f'<radialGradient id="g" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#8FE0D3"/>'
                     f'<stop offset="0.6" stop-color="{TEAL}"/><stop offset="1" stop-color="#11493F"/></radialGradient>')
    pics["Seven"] = (f'<rect x="22" y="18" width="116" height="118" rx="16" fill="{DARK}" stroke="{COPPER}" '
                     'stroke-width="4"/>', "")

    def ingots(count):
        height = 34 if count == 3 else 44
        top = (CELL_H - count * height - (count - 1) * 6) / 2
        return "".join(f'<rect x="18" y="{r(top + k * (height + 6))}" width="124" height="{height}" rx="8" '
                       f'fill="url(#i)" stroke="{ink}" stroke-width="3"/>' for k in range(count)), top, height
    ingot_defs = (f'<linearGradient id="i" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE08A"/>'
                  f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="{COPPER}"/></linearGradient>')
    bars = {}
    for count, key in ((2, "2Bar"), (3, "3Bar")):
        body, top, height = ingots(count)
        pics[key] = (body, ingot_defs)
        bars[key] = (count, top, height)
    for name in NAMES:
        body, defs = pics[name]
        layers = [{"svg": lib.svg(f"symbol_{name.lower()}.svg", CELL_W, CELL_H, body, defs)}]
        if name == "Dollar":
            layers.append(text_layer("lettering", [40, 26, 80, 100], 72, COPPER_DARK, "$"))
        if name == "Seven":
            layers.append(text_layer("shadow", [24, 8, 116, 140], 110, "#000000", "7"))
            layers.append(text_layer("lettering", [20, 4, 116, 140], 110, RED, "7"))
        if name in bars:
            count, top, height = bars[name]
            for k in range(count):
                y = top + k * (height + 6)
                layers.append(text_layer(f"lettering{k}", [18, r(y + (height - 28) / 2 - 2), 124, 30],
                                         22 if count == 3 else 26, DARK, "BAR"))
        lib.classes["ReelSymbol" + name] = {"size": [CELL_W, CELL_H], "layers": layers}
    # The scatter gears mesh across the reels: the left one sits right, the right one left.
    for k, (cx, color, teeth) in enumerate(((100, COPPER, 10), (80, GOLD, 12), (60, TEAL, 10)), start=1):
        body = (f'<path d="{gear_path(cx, 76, 62, 50, teeth, 360 / teeth / 8 * k)}" fill="url(#s)" stroke="{ink}" '
                f'stroke-width="3" stroke-linejoin="round"/>'
                f'<circle cx="{cx}" cy="76" r="30" fill="{DARK}" stroke="{ink}" stroke-width="3"/>'
                f'<circle cx="{cx}" cy="76" r="12" fill="{color}" stroke="{ink}" stroke-width="3"/>'
                + "".join(f'<circle cx="{r(cx + 22 * math.cos(math.radians(a)))}" '
                          f'cy="{r(76 + 22 * math.sin(math.radians(a)))}" r="4" fill="{color}"/>'
                          for a in range(0, 360, 60)))
        defs = (f'<radialGradient id="s" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="{CREAM}"/>'
                f'<stop offset="0.5" stop-color="{color}"/><stop offset="1" stop-color="{COPPER_DARK}"/></radialGradient>')
        lib.classes[f"ReelSymbolScatter{k}"] = {
            "size": [CELL_W, CELL_H],
            "layers": [{"svg": lib.svg(f"symbol_scatter{k}.svg", CELL_W, CELL_H, body, defs)}]}


def win_clips(lib):
    glow = lib.svg("win_glow.svg", CELL_W, CELL_H,
                   f'<rect width="{CELL_W}" height="{CELL_H}" fill="url(#g)"/>'
                   f'<rect x="4" y="4" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="12" fill="none" stroke="{GOLD}" '
                   'stroke-width="6"/>',
                   '<radialGradient id="g" cx="0.5" cy="0.5" r="0.6"><stop offset="0" stop-color="#FFF3C8" '
                   f'stop-opacity="0.9"/><stop offset="0.7" stop-color="{GOLD}" stop-opacity="0.35"/>'
                   f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    for name in NAMES + ["Scatter1", "Scatter2", "Scatter3"]:
        win_clip(lib, "ReelSymbolWin" + name, "ReelSymbol" + name, CELL_W, CELL_H, 35, glow)
    # The doubled scatter: the middle gear turns once round while it pulses.
    frames = 35
    poses = {}
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        poses[str(f)] = centred(1 + 0.1 * math.sin(math.pi * t), CELL_W / 2, CELL_H / 2)
    lib.svg("x2_badge.svg", 64, 40, f'<rect x="2" y="2" width="60" height="36" rx="10" fill="{RED}" '
            f'stroke="{GOLD}" stroke-width="3"/>')
    badge = {str(f): {"alpha": r(min(1, f / 8))} for f in range(1, frames + 1)}
    lib.classes["ReelSymbolWinX2Badge"] = {
        "size": [64, 40], "layers": [{"svg": "x2_badge.svg"}, text_layer("lettering", [2, 4, 60, 32], 24, CREAM, "×2")]}
    lib.classes["ReelSymbolWinScatter2X2"] = {
        "size": [CELL_W, CELL_H], "frames": frames,
        "layers": [{"svg": glow}, {"child": "symbol", "class": "ReelSymbolScatter2", "poses": poses},
                   {"child": "badge", "class": "ReelSymbolWinX2Badge", "at": [90, 104], "poses": {
                       k: dict(v, at=[90, 104]) for k, v in badge.items()}}]}


def game_parts(lib):
    # Backdrop: dark brown with copper pipes, the reel frame and a rule above the panel.
    x0, y0 = REEL_X[0], WINDOW_Y
    pipes = "".join(f'<rect x="{x}" y="0" width="14" height="1136" fill="{COPPER_DARK}" opacity="0.6"/>'
                    for x in (16, 610))
    lib.svg("game_backdrop.svg", 640, 1136,
            f'<rect width="640" height="1136" fill="url(#bg)"/>{pipes}'
            f'<rect x="{x0 - 24}" y="{y0 - 24}" width="{WINDOW_W + 48}" height="{WINDOW_H + 48}" rx="16" '
            f'fill="url(#frame)" stroke="{GOLD}" stroke-width="3"/>'
            f'<rect x="{x0 - 4}" y="{y0 - 4}" width="{WINDOW_W + 8}" height="{WINDOW_H + 8}" fill="#000000" '
            f'stroke="{COPPER_DARK}" stroke-width="2"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{GOLD}" stroke="{COPPER_DARK}" stroke-width="2"/>'
                      for x in (x0 - 12, x0 + WINDOW_W + 12) for y in range(y0 - 8, y0 + WINDOW_H + 16, 60))
            + f'<path d="M30 860 L610 860 M30 868 L610 868" stroke="{COPPER}" stroke-width="2"/>',
            f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3D2A1F"/>'
            f'<stop offset="1" stop-color="{DARK}"/></linearGradient>'
            f'<linearGradient id="frame" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{COPPER}"/>'
            f'<stop offset="0.5" stop-color="{COPPER_DARK}"/><stop offset="1" stop-color="{COPPER}"/></linearGradient>')

    side_button(lib, "SideButtonReverse", "side_button_reverse", 40, 60, COPPER_DARK, GOLD, DARK, True)
    side_button(lib, "SideButton", "side_button", 40, 60, COPPER_DARK, GOLD, DARK, False)
    line_texture(lib, "lineFill", "line_fill", GOLD, RED)
    line_texture(lib, "lineFillDark", "line_fill_dark", "#8A5A3A", "#2B1D16", 0.45)

    # Logo: a brass nameplate whose shine sweeps across in 30 frames.
    lw, lh = 501.6, 129.2
    lib.svg("logo_plate.svg", 502, 130,
            f'<rect x="3" y="3" width="496" height="123" rx="24" fill="url(#p)" stroke="{COPPER_DARK}" stroke-width="5"/>'
            f'<rect x="16" y="16" width="470" height="97" rx="16" fill="none" stroke="{DARK}" stroke-width="2"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{COPPER_DARK}"/>' for x in (30, 472) for y in (30, 100)),
            f'<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE08A"/>'
            f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="{COPPER}"/></linearGradient>')
    lib.svg("logo_shine.svg", 80, 130, '<path d="M30 0 L80 0 L50 130 L0 130 Z" fill="#FFFFFF" opacity="0.45"/>')
    shine = {}
    for f in range(1, 31):
        t = (f - 1) / 29
        shine[str(f)] = {"at": [r(-80 + t * 580), 0], "alpha": r(math.sin(math.pi * t))}
    lib.classes["Logo"] = {
        "size": [lw, lh], "frames": 30,
        "layers": [{"svg": "logo_plate.svg"},
                   text_layer("lettering", [20, 22, 462, 86], 64, DARK, "VELKARA"),
                   {"svg": "logo_shine.svg", "poses": shine}]}

    # The doubled win: a copper "×2" stamp, origin at its centre, 8 frames at 4 fps.
    lib.svg("winx2_stamp.svg", 360, 200,
            f'<rect x="6" y="6" width="348" height="188" rx="40" fill="url(#s)" stroke="{GOLD}" stroke-width="8"/>'
            f'<rect x="26" y="26" width="308" height="148" rx="28" fill="none" stroke="{DARK}" stroke-width="3"/>',
            f'<radialGradient id="s" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="{COPPER}"/>'
            f'<stop offset="1" stop-color="{COPPER_DARK}"/></radialGradient>')
    lib.classes["WinX2Stamp"] = {"size": [360, 200],
                                 "layers": [{"svg": "winx2_stamp.svg"},
                                            text_layer("lettering", [0, 30, 360, 140], 110, GOLD, "×2")]}
    stamp = {}
    for f in range(1, 9):
        scale = [1.6, 1.25, 1.0, 1.08, 1.0, 1.05, 1.0, 1.0][f - 1]
        alpha = min(1, f / 2)
        stamp[str(f)] = {"at": [r(-180 * scale), r(-100 * scale)], "scale": r(scale), "alpha": r(alpha)}
    lib.classes["WinX2Long"] = {"size": [360, 200], "frames": 8,
                                "layers": [{"child": "stamp", "class": "WinX2Stamp", "poses": stamp}]}

    # The free-game plate; its value box takes the longest series, "100/100".
    lib.svg("free_game_plate.svg", 250, 50,
            f'<rect x="2" y="2" width="246" height="46" rx="12" fill="{DARK}" stroke="{GOLD}" stroke-width="3"/>')
    lib.classes["FreeGame"] = {"size": [250, 50],
                               "layers": [{"svg": "free_game_plate.svg"},
                                          text_layer("text", [8, 14, 112, 24], 15, GOLD, "FREE GAMES", align="left"),
                                          text_layer("value", [118, 5, 128, 40], 30, CREAM, align="right")]}

    # The win plan: nine fields over the reel window and the two info lines below them.
    for cls, w, h, stem, size in (("WinplanSymbolBig", 250, 96, "winplan_big", 30),
                                  ("WinplanSymbolSmall", 160, 96, "winplan_small", 24)):
        for suffix, fill, stroke in (("", DARK, COPPER_DARK), ("_lit", RED, GOLD)):
            lib.svg(f"{stem}{suffix}.svg", w, h,
                    f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="12" fill="{fill}" stroke="{stroke}" '
                    'stroke-width="3"/>')
        lib.classes[cls] = {"size": [w, h], "frames": 2,
                            "layers": [{"svg": f"{stem}.svg", "frames": "1"}, {"svg": f"{stem}_lit.svg", "frames": "2"},
                                       text_layer("value", [8, h - 40, w - 16, 34], size, CREAM)]}
    for cls, stem, icon_text in (("InfoTextBonusGame", "info_gear", None), ("InfoTextScatterWinX2", "info_gear_x2", "×2")):
        lib.svg(f"{stem}.svg", 40, 40,
                f'<path d="{gear_path(20, 20, 19, 14, 8)}" fill="{GOLD}" stroke="{COPPER_DARK}" stroke-width="2"/>'
                f'<circle cx="20" cy="20" r="8" fill="{DARK}"/>')
        icon_layers = [{"svg": f"{stem}.svg"}]
        if icon_text:
            icon_layers.append(text_layer("lettering", [4, 10, 32, 20], 12, CREAM, icon_text))
        lib.classes[cls + "Icon"] = {"size": [40, 40], "layers": icon_layers}
        lib.classes[cls] = {"size": [560, 48],
                            "layers": [{"child": "symbol", "class": cls + "Icon", "at": [0, 4]},
                                       text_layer("text", [50, 4, 500, 40], 20, CREAM, bold=False, wrap=True)]}
    lib.svg("winplan_backdrop.svg", WINDOW_W, WINDOW_H,
            f'<rect width="{WINDOW_W}" height="{WINDOW_H}" rx="8" fill="{DARK}"/>'
            f'<rect x="6" y="6" width="{WINDOW_W - 12}" height="{WINDOW_H - 12}" rx="6" fill="none" '
            f'stroke="{COPPER}" stroke-width="2"/>')
    layers = [{"svg": "winplan_backdrop.svg", "at": [x0, y0]},
              text_layer("title", [x0, y0 + 8, WINDOW_W, 30], 22, GOLD, "PAYTABLE")]
    big = [("winSymbolJoker", "3Bar", 0, 0), ("winSymbol2Bar", "2Bar", 260, 0),
           ("winSymbolSeven", "Seven", 0, 104), ("winSymbolGrape", "Grape", 260, 104)]
    small = [("winSymbolBell", "Bell", 0, 208), ("winSymbolPlum", "Plum", 170, 208),
             ("winSymbolOrange", "Orange", 340, 208), ("winSymbolCherry", "Cherry", 85, 312),
             ("winSymbolDollar", "Dollar", 255, 312)]
    fx, fy = x0 + 5, y0 + 44
    for child, picture, x, y in big:
        layers.append({"child": child, "class": "WinplanSymbolBig", "at": [fx + x, fy + y]})
        layers.append({"child": "", "class": "ReelSymbol" + picture, "at": [fx + x + 85, fy + y + 2], "scale": 0.38})
    for child, picture, x, y in small:
        layers.append({"child": child, "class": "WinplanSymbolSmall", "at": [fx + x, fy + y]})
        layers.append({"child": "", "class": "ReelSymbol" + picture, "at": [fx + x + 50, fy + y + 2], "scale": 0.38})
    layers.append({"child": "infoBonusGame", "class": "InfoTextBonusGame", "at": [40, y0 + WINDOW_H + 30]})
    layers.append({"child": "infoScatterWinX2", "class": "InfoTextScatterWinX2", "at": [40, y0 + WINDOW_H + 30]})
    lib.classes["Winplan"] = {"size": [640, 1136], "layers": layers}

    # The game clip: the order of its layers is the order of drawing.
    layers = [{"svg": "game_backdrop.svg"}]
    layers += [{"child": f"reel{k + 1}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": "winlineBG", "class": "@holder", "at": LINE_ORIGIN}]
    layers += [{"child": f"reelWin{k + 1}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": "winline", "class": "@holder", "at": LINE_ORIGIN},
               {"child": "winButtons", "class": "@holder", "at": LINE_ORIGIN},
               {"child": "winplan", "class": "Winplan"},
               {"child": "logo", "class": "Logo", "at": [68.2, 150.4]},
               {"child": "freeGame", "class": "FreeGame", "at": [195, 262]},
               {"child": "winX2Long", "class": "WinX2Long", "at": [320, 549.5]},
               {"child": "youWonPlaceHolder", "class": "@holder", "at": [320, 550]}]
    lib.classes["Game"] = {"size": [640, 1136], "layers": layers}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    lib = Library("velkara")
    cell(lib, "NormalBackground", "#5A3A26", COPPER)
    cell(lib, "BonusBackground", "#1F5A50", TEAL)
    cell(lib, "NormalBackgroundWin", "#7A4E30", COPPER, glow=True)
    cell(lib, "BonusBackgroundWin", "#2A7A6C", TEAL, glow=True)
    symbols(lib)
    win_clips(lib)
    game_parts(lib)
    lib.write(sys.argv[1] if len(sys.argv) > 1 else root)


if __name__ == "__main__":
    main()
