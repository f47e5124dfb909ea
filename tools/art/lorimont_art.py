#!/usr/bin/env python3
"""Writes the Lorimont clip library: assets/art/lorimont/library.json and its svg/ pictures.

Seaside pier: navy and sail-white cells (sea-green in free games) with rope edges, fruits and
bars, three signal flags for the scatter, a lighthouse lamp for the joker, and a buoy plate with
number clips for the free-game counter. The game clip is authored in an 800 x 1420 frame and
scaled by 0.8, so that the line ends 200 units beyond the outer reels fit. Run it again after a
change and commit what it writes.
"""

import math
import os
import sys

from artkit import Library, r
from velkara_art import ease, line_texture, star_path, text_layer, win_clip

CELL_W, CELL_H = 160, 158
REEL_X = [150, 320, 490]
WINDOW_Y = 400
WINDOW_W, WINDOW_H = 500, 474
LINE_ORIGIN = [230, 479]

NAVY = "#0B2A4A"
BLUE = "#1F6FB2"
SAIL = "#F4F1E8"
RED = "#E63946"
YELLOW = "#F6C453"
AQUA = "#7FD1C7"
ROPE = "#C9A26B"
INK = "#08182B"

NAMES = ["Cherry", "Lemon", "Orange", "Plum", "Bell", "Melon", "Star", "2Bar", "Joker"]


def cell(lib, name, top, bottom):
    """Opaque to its edges, with a rope border and plain top and bottom rows for the spin blur."""
    body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{NAVY}"/>'
            f'<rect x="4" y="5" width="{CELL_W - 8}" height="{CELL_H - 10}" rx="10" fill="url(#g)" '
            f'stroke="{ROPE}" stroke-width="4" stroke-dasharray="7 3"/>')
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    lib.classes[name] = {"size": [CELL_W, CELL_H],
                         "layers": [{"svg": lib.svg(f"{name.lower()}.svg", CELL_W, CELL_H, body, defs)}]}


def symbols(lib):
    leaf = (f'<path d="M88 26 C100 10 126 12 134 26 C118 36 100 36 88 26 Z" fill="#3E8E41" stroke="{INK}" '
            'stroke-width="3"/>')
    pics = {
        "Cherry": ('<path d="M88 24 C76 48 60 68 52 94 M88 24 C92 50 102 70 110 96" fill="none" stroke="#5D3A1A" '
                   f'stroke-width="6" stroke-linecap="round"/>{leaf}'
                   f'<circle cx="52" cy="106" r="28" fill="{RED}" stroke="{INK}" stroke-width="4"/>'
                   f'<circle cx="110" cy="108" r="28" fill="{RED}" stroke="{INK}" stroke-width="4"/>'
                   '<ellipse cx="43" cy="95" rx="8" ry="5" fill="#FFFFFF" opacity="0.7"/>'
                   '<ellipse cx="101" cy="97" rx="8" ry="5" fill="#FFFFFF" opacity="0.7"/>', ""),
        "Lemon": (f'<path d="M20 84 C30 40 130 40 140 84 C130 128 30 128 20 84 Z" fill="{YELLOW}" stroke="{INK}" '
                  'stroke-width="4"/><ellipse cx="62" cy="66" rx="18" ry="8" fill="#FFFFFF" opacity="0.5"/>', ""),
        "Orange": (f'<circle cx="80" cy="84" r="54" fill="#F28C1E" stroke="{INK}" stroke-width="4"/>'
                   f'<ellipse cx="60" cy="62" rx="15" ry="9" fill="#FFFFFF" opacity="0.5"/>{leaf}', ""),
        "Plum": (f'<ellipse cx="80" cy="84" rx="50" ry="56" fill="#6A1B9A" stroke="{INK}" stroke-width="4" '
                 'transform="rotate(-18 80 84)"/>'
                 '<ellipse cx="60" cy="64" rx="11" ry="19" fill="#F3D9FF" opacity="0.45" transform="rotate(-20 60 64)"/>',
                 ""),
        "Bell": (f'<circle cx="80" cy="22" r="8" fill="none" stroke="{INK}" stroke-width="5"/>'
                 f'<circle cx="80" cy="126" r="12" fill="{ROPE}" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M80 28 C52 28 42 48 40 72 C38 94 32 106 20 116 L140 116 C128 106 122 94 120 72 '
                 f'C118 48 108 28 80 28 Z" fill="{YELLOW}" stroke="{INK}" stroke-width="4"/>'
                 f'<rect x="16" y="112" width="128" height="12" rx="6" fill="{ROPE}" stroke="{INK}" stroke-width="4"/>',
                 ""),
        "Melon": (f'<path d="M14 70 A66 66 0 0 0 146 70 Z" fill="#3E8E41" stroke="{INK}" stroke-width="4"/>'
                  f'<path d="M26 72 A54 54 0 0 0 134 72 Z" fill="{RED}"/>'
                  + "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="{INK}"/>'
                            for x, y in ((56, 90), (80, 100), (104, 90), (68, 108), (92, 108)))
                  + f'<path d="M14 70 L146 70" stroke="{INK}" stroke-width="4"/>', ""),
        "Star": (f'<path d="{star_path(80, 82, 64, 27)}" fill="{YELLOW}" stroke="{INK}" stroke-width="4" '
                 'stroke-linejoin="round"/>', ""),
        "2Bar": ("".join(f'<rect x="18" y="{y}" width="124" height="44" rx="8" fill="{BLUE}" stroke="{INK}" '
                         f'stroke-width="3"/>' for y in (30, 84)), ""),
        "Joker": (f'<rect x="56" y="104" width="48" height="38" rx="4" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
                  f'<path d="M50 104 L110 104 L100 56 L60 56 Z" fill="{SAIL}" stroke="{INK}" stroke-width="3"/>'
                  f'<circle cx="80" cy="76" r="16" fill="url(#lamp)"/>'
                  f'<path d="M56 56 L80 26 L104 56 Z" fill="{RED}" stroke="{INK}" stroke-width="3"/>'
                  f'<path d="M96 70 L150 52 L150 100 Z M64 70 L10 52 L10 100 Z" fill="{YELLOW}" opacity="0.45"/>',
                  f'<radialGradient id="lamp"><stop offset="0" stop-color="#FFFFFF"/>'
                  f'<stop offset="1" stop-color="{YELLOW}"/></radialGradient>'),
    }
    for name in NAMES:
        body, defs = pics[name]
        layers = [{"svg": lib.svg(f"symbol_{name.lower()}.svg", CELL_W, CELL_H, body, defs)}]
        if name == "2Bar":
            layers += [text_layer(f"lettering{k}", [18, y + 7, 124, 30], 26, SAIL, "BAR") for k, y in enumerate((30, 84))]
        lib.classes["reelSymbol" + name] = {"size": [CELL_W, CELL_H], "layers": layers}
    # Three signal flags, one per reel, on one mast line that runs across the reels.
    flags = [(RED, YELLOW), (BLUE, SAIL), (YELLOW, BLUE)]
    for k, (field, mark) in enumerate(flags, start=1):
        body = (f'<path d="M0 36 L160 36" stroke="{ROPE}" stroke-width="4"/>'
                f'<path d="M30 40 L130 40 L130 124 L30 124 Z" fill="{field}" stroke="{INK}" stroke-width="4"/>'
                + (f'<path d="M30 40 L130 124 M130 40 L30 124" stroke="{mark}" stroke-width="14"/>' if k == 1 else
                   f'<rect x="60" y="62" width="40" height="40" fill="{mark}"/>' if k == 2 else
                   f'<path d="M30 82 L130 82" stroke="{mark}" stroke-width="22"/>')
                + f'<path d="M30 40 L130 40 L130 124 L30 124 Z" fill="none" stroke="{INK}" stroke-width="4"/>')
        lib.classes[f"reelSymbolScatter{k}"] = {
            "size": [CELL_W, CELL_H], "layers": [{"svg": lib.svg(f"symbol_scatter{k}.svg", CELL_W, CELL_H, body)}]}


def win_clips(lib):
    glow = lib.svg("win_glow.svg", CELL_W, CELL_H,
                   f'<rect x="4" y="4" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="12" fill="{YELLOW}" '
                   f'fill-opacity="0.25" stroke="{YELLOW}" stroke-width="6"/>')
    # The view puts no background under these clips, so each brings a translucent sail of its own
    # over the hidden cell, which lets a free game's cell colour through.
    backing = lib.svg("win_backing.svg", CELL_W, CELL_H,
                      f'<rect x="4" y="5" width="{CELL_W - 8}" height="{CELL_H - 10}" rx="10" fill="{SAIL}" '
                      'opacity="0.75"/>')
    clips = [("reelWin" + name, "reelSymbol" + name, 30) for name in NAMES]
    clips += [(f"reelWinScatter{k}", f"reelSymbolScatter{k}", 45) for k in (1, 2, 3)]
    for clip, picture, frames in clips:
        win_clip(lib, clip, picture, CELL_W, CELL_H, frames, glow)
        lib.classes[clip]["layers"].insert(0, {"svg": backing})


def game_parts(lib):
    x0, y0 = REEL_X[0], WINDOW_Y
    lib.svg("game_backdrop.svg", 800, 1420,
            f'<rect width="800" height="1420" fill="url(#sea)"/>'
            + "".join(f'<path d="M0 {y} Q100 {y - 12} 200 {y} T400 {y} T600 {y} T800 {y}" fill="none" '
                      f'stroke="{AQUA}" stroke-width="3" opacity="0.35"/>' for y in range(960, 1080, 30))
            + f'<rect x="{x0 - 26}" y="{y0 - 26}" width="{WINDOW_W + 52}" height="{WINDOW_H + 52}" rx="18" '
            f'fill="{NAVY}" stroke="{ROPE}" stroke-width="8" stroke-dasharray="12 4"/>'
            f'<rect x="{x0 - 4}" y="{y0 - 4}" width="{WINDOW_W + 8}" height="{WINDOW_H + 8}" fill="#000000"/>',
            f'<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{BLUE}"/>'
            f'<stop offset="0.5" stop-color="{NAVY}"/><stop offset="1" stop-color="#06182C"/></linearGradient>')
    # One lamp for both columns: a buoy-like capsule, origin at its centre.
    for suffix, fill in (("", NAVY), ("_lit", YELLOW)):
        lib.svg(f"win_line_button{suffix}.svg", 40, 60,
                f'<rect x="4" y="4" width="32" height="52" rx="16" fill="{fill}" stroke="{ROPE}" stroke-width="4"/>'
                f'<rect x="4" y="24" width="32" height="12" fill="{RED}" opacity="0.8"/>')
    lib.classes["winLineButton"] = {"size": [40, 60], "frames": 2,
                                    "layers": [{"svg": "win_line_button.svg", "at": [-20, -30], "frames": "1"},
                                               {"svg": "win_line_button_lit.svg", "at": [-20, -30], "frames": "2"}]}
    line_texture(lib, "lineFill", "line_fill", YELLOW, RED)
    line_texture(lib, "lineFillDark", "line_fill_dark", AQUA, NAVY, 0.4)
    lib.classes["soundMC"] = {"size": [1, 1], "layers": []}

    # The logo: a sail-white signboard whose letters wave once in 30 frames.
    lib.svg("logo_board.svg", 600, 150,
            f'<rect x="4" y="4" width="592" height="142" rx="30" fill="{SAIL}" stroke="{ROPE}" stroke-width="8"/>'
            f'<rect x="20" y="20" width="560" height="110" rx="20" fill="none" stroke="{BLUE}" stroke-width="3"/>')
    lettering = {}
    for f in range(1, 31):
        t = (f - 1) / 29
        lettering[str(f)] = {"at": [0, r(-8 * math.sin(math.pi * 2 * t) * (1 - t))]}
    lib.classes["LogoLettering"] = {"size": [600, 150],
                                    "layers": [text_layer("lettering", [20, 28, 560, 96], 74, NAVY, "LORIMONT")]}
    lib.classes["Logo"] = {"size": [600, 150], "frames": 30,
                           "layers": [{"svg": "logo_board.svg"},
                                      {"child": "", "class": "LogoLettering", "poses": lettering}]}

    # The number clips: frame k + 1 shows k, up to the longest series of 100.
    lib.classes["CounterDigits"] = {
        "size": [110, 64], "frames": 101,
        "layers": [text_layer(f"n{k}", [0, 0, 110, 64], 50, NAVY, str(k), frames=str(k + 1)) for k in range(101)]}
    lib.svg("buoy_plate.svg", 300, 80,
            f'<rect x="3" y="3" width="294" height="74" rx="37" fill="{RED}" stroke="{SAIL}" stroke-width="5"/>'
            f'<rect x="24" y="10" width="252" height="60" rx="30" fill="{SAIL}"/>')
    lib.classes["FreeGamesText"] = {
        "size": [300, 80],
        "layers": [{"svg": "buoy_plate.svg"},
                   {"child": "doneCounter", "class": "CounterDigits", "at": [30, 8]},
                   text_layer("slash", [130, 8, 40, 64], 50, NAVY, "/"),
                   {"child": "totalCounter", "class": "CounterDigits", "at": [160, 8]}]}
    # The plate comes in below the logo: it drops from behind it and fades in over 30 frames.
    plate = {}
    for f in range(1, 31):
        t = ease((f - 1) / 29)
        plate[str(f)] = {"at": [150, r(60 + 110 * t)], "alpha": r(t)}
    lib.classes["LogoFreeGames"] = {
        "size": [600, 250], "frames": 30,
        "layers": [{"child": "freeGamesText", "class": "FreeGamesText", "poses": plate},
                   {"child": "logo", "class": "Logo"}]}

    # The doubled wins: a long "×2" stamp (8 frames at 4 fps) and a short one (20 frames at 20 fps).
    lib.svg("winx2_buoy.svg", 360, 200,
            f'<ellipse cx="180" cy="100" rx="174" ry="94" fill="{RED}" stroke="{SAIL}" stroke-width="10"/>'
            f'<ellipse cx="180" cy="100" rx="140" ry="64" fill="none" stroke="{YELLOW}" stroke-width="4"/>')
    lib.classes["WinX2Stamp"] = {"size": [360, 200],
                                 "layers": [{"svg": "winx2_buoy.svg"},
                                            text_layer("lettering", [0, 30, 360, 140], 110, SAIL, "×2")]}
    for name, frames in (("WinX2Long", 8), ("WinX2Short", 20)):
        poses = {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            scale = 1.5 - 0.5 * ease(min(1, t * 3)) + 0.05 * math.sin(math.pi * 4 * t)
            poses[str(f)] = {"at": [r(-180 * scale), r(-100 * scale)], "scale": r(scale), "alpha": r(min(1, t * 4 + 0.25))}
        lib.classes[name] = {"size": [360, 200], "frames": frames,
                             "layers": [{"child": "stamp", "class": "WinX2Stamp", "poses": poses}]}

    # The win plan: nine fields with their win and factor, and the two info lines.
    def field_class(cls, w, h, stem, factor, factor_size):
        for suffix, fill, stroke in (("", NAVY, ROPE), ("_lit", RED, YELLOW)):
            lib.svg(f"{stem}{suffix}.svg", w, h,
                    f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{h // 2 - 2}" fill="{fill}" '
                    f'stroke="{stroke}" stroke-width="3"/>')
        lib.classes[cls] = {"size": [w, h], "frames": 2,
                            "layers": [{"svg": f"{stem}.svg", "frames": "1"}, {"svg": f"{stem}_lit.svg", "frames": "2"},
                                       text_layer("factor", [h, 6, 60, h - 12], factor_size, AQUA, factor, align="left"),
                                       text_layer("amount", [h + 60, 6, w - h - 80, h - 12], 26, SAIL, align="right")]}
    for cls, mark in (("InfoTextBonusGame", None), ("InfoTextScatterWinX2", "×2")):
        lib.svg(f"{cls.lower()}_icon.svg", 40, 40,
                f'<path d="M6 4 L6 38 M6 4 L36 10 L6 22" fill="{RED}" stroke="{SAIL}" stroke-width="3"/>')
        icon = [{"svg": f"{cls.lower()}_icon.svg"}]
        if mark:
            icon.append(text_layer("lettering", [14, 22, 26, 18], 14, YELLOW, mark))
        lib.classes[cls + "Icon"] = {"size": [40, 40], "layers": icon}
        lib.classes[cls] = {"size": [700, 48],
                            "layers": [{"child": "symbol", "class": cls + "Icon", "at": [0, 4]},
                                       # Left-aligned: the line is centred as icon and text together.
                                       text_layer("text", [50, 4, 640, 40], 24, SAIL, bold=False, wrap=True,
                                                  align="left")]}
    lib.svg("winplan_backdrop.svg", 740, 474,
            f'<rect x="2" y="2" width="736" height="470" rx="20" fill="{NAVY}" stroke="{ROPE}" stroke-width="4"/>')
    wx = 30
    layers = [{"svg": "winplan_backdrop.svg", "at": [wx, y0]},
              text_layer("title", [wx, y0 + 14, 740, 40], 30, YELLOW, "PAYTABLE")]
    # Every row centred on the backdrop, 20 in from its sides: two big fields, three small, two small.
    big = [("fieldJoker", "Joker", 10, 0, "×50"), ("field2Bar", "2Bar", 370, 0, "×20"),
           ("fieldStar", "Star", 10, 84, "×10"), ("fieldMelon", "Melon", 370, 84, "×8")]
    small = [("fieldBell", "Bell", 10, 176, "×6"), ("fieldPlum", "Plum", 247, 176, "×5"),
             ("fieldOrange", "Orange", 484, 176, "×4"), ("fieldLemon", "Lemon", 129, 250, "×3"),
             ("fieldCherry", "Cherry", 366, 250, "×2")]
    fx, fy = wx + 10, y0 + 70
    # One class per field, each with its own design factor; the big and the small share a look.
    for fields, kind, w, h, factor_size in ((big, "Big", 340, 70, 20), (small, "Small", 226, 60, 16)):
        for child, picture, x, y, factor in fields:
            cls = f"WinplanField{kind}{picture}"
            field_class(cls, w, h, f"winplan_{kind.lower()}", factor, factor_size)
            layers.append({"child": child, "class": cls, "at": [fx + x, fy + y]})
            layers.append({"child": "", "class": "reelSymbol" + picture, "at": [fx + x + 6, fy + y + 3],
                           "scale": r((h - 6) / CELL_H)})
    layers.append({"child": "infoBonusGame", "class": "InfoTextBonusGame", "at": [55, y0 + 410]})
    layers.append({"child": "infoScatterWinX2", "class": "InfoTextScatterWinX2", "at": [55, y0 + 410]})
    lib.classes["Winplan"] = {"size": [800, 1420], "layers": layers}
    layers = [{"svg": "game_backdrop.svg"}]
    layers += [{"child": f"reel{k}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": "winlineDark", "class": "@holder", "at": LINE_ORIGIN}]
    layers += [{"child": f"win{k}", "class": "@holder", "at": [x, WINDOW_Y]} for k, x in enumerate(REEL_X)]
    layers += [{"child": "winline", "class": "@holder", "at": LINE_ORIGIN},
               {"child": "winplan", "class": "Winplan"},
               {"child": "logoFreeGames", "class": "LogoFreeGames", "at": [100, 140]},
               {"child": "winX2Long", "class": "WinX2Long", "at": [400, 637]},
               {"child": "winX2Short", "class": "WinX2Short", "at": [400, 637]},
               {"child": "youWonPlaceHolder", "class": "@holder", "at": [400, 640], "scale": 1.25}]
    lib.classes["Game"] = {"size": [800, 1420], "scale": 0.8, "layers": layers}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    lib = Library("lorimont")
    cell(lib, "reelBackgroundNormal", SAIL, "#D9D2BF")
    cell(lib, "reelBackgroundBonus", AQUA, "#3E9C90")
    symbols(lib)
    win_clips(lib)
    game_parts(lib)
    lib.write(sys.argv[1] if len(sys.argv) > 1 else root)


if __name__ == "__main__":
    main()
