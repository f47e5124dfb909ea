#!/usr/bin/env python3
"""Writes the Cindral clip library: assets/art/cindral/library.json and svg/.

Ember cavern: basalt cells with glowing cracks, bone-white carved card ranks, charred-glossy
fruits, a cheeky horned devil (the joker, who winks), a three-tongue flame for the scatter that
burns in the pick-a-fire, and an ember coin for the x3 badge. The game clip is authored in the
landscape frame (1136 x 640) and turned. Every animated clip is made here as poses of its
pictures, frame by frame. Run it again after a change and commit what it writes.
"""

import math
import os

from artkit import Library, centred as kit_centred, r

BASALT = "#1B0F0E"
BASALT_LIGHT = "#2E1B18"
RED = "#C4161C"
EMBER = "#FF6A13"
GOLD = "#FFC930"
ASH = "#6E6461"
BONE = "#F3E9DC"
INK = "#120807"
FONT = "DejaVu Sans Condensed"

CELL_W, CELL_H = 163, 150
REEL_X = [146 + 171 * k for k in range(5)]
WINDOW_Y = 40
WINDOW_W, WINDOW_H = 847, 450

# Symbol ids 0 to 12: the reel clip's name suffix and its picture.
SYMBOLS = ["Teufel", "Melone", "Pflaume", "Kirsche", "Orange", "Zitrone", "Ass", "Koenig", "Dame", "Bube",
           "Zehn", "Neun", "CND"]
RANKS = {"Ass": "A", "Koenig": "K", "Dame": "Q", "Bube": "J", "Zehn": "10", "Neun": "9"}

LIBRARY = Library("cindral", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def centred(scale, alpha=None):
    """The pose that scales a cell-sized picture about the cell's centre."""
    return kit_centred(scale, CELL_W / 2, CELL_H / 2, alpha)


# ---------------------------------------------------------------------------------------------
# Cells and symbols (163 x 150; symbol art keeps 6 units from the top and bottom edge)

def cell_background():
    defs = (f'<radialGradient id="g" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="{BASALT_LIGHT}"/>'
            f'<stop offset="1" stop-color="{BASALT}"/></radialGradient>'
            f'<linearGradient id="c" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{EMBER}"/>'
            f'<stop offset="1" stop-color="{RED}"/></linearGradient>')
    body = (f'<rect width="{CELL_W}" height="{CELL_H}" fill="{BASALT}"/>'
            f'<rect y="4" width="{CELL_W}" height="{CELL_H - 8}" fill="url(#g)"/>'
            '<path d="M8 30 L22 44 L18 60 M150 112 L138 120 L142 136 M130 10 L120 22 M30 140 L44 128" '
            'fill="none" stroke="url(#c)" stroke-width="2" stroke-opacity="0.55"/>'
            f'<rect x="3" y="6" width="{CELL_W - 6}" height="{CELL_H - 12}" fill="none" stroke="#3A2420" '
            'stroke-width="2"/>')
    return svg("background_normal.svg", CELL_W, CELL_H, body, defs)


def fruit(name, body, defs):
    return svg(name, CELL_W, CELL_H, body, defs)


def leaf(x, y, flip=1):
    return (f'<path d="M{x} {y} C{x + 14 * flip} {y - 16} {x + 40 * flip} {y - 12} {x + 46 * flip} {y} '
            f'C{x + 30 * flip} {y + 10} {x + 12 * flip} {y + 10} {x} {y} Z" fill="#4F7A1F" stroke="{INK}" '
            'stroke-width="3"/>')


def glossy(id_, light, mid, dark):
    return (f'<radialGradient id="{id_}" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


def symbol_pictures():
    pics = {}
    pics["Teufel"] = svg("symbol_teufel.svg", CELL_W, CELL_H, devil_face(False), devil_defs())
    pics["Melone"] = fruit("symbol_melone.svg", (
        f'<ellipse cx="82" cy="80" rx="64" ry="52" fill="url(#m)" stroke="{INK}" stroke-width="4"/>'
        '<path d="M30 70 C50 60 60 100 82 132 M60 34 C70 60 80 100 96 130 M110 34 C110 70 112 100 118 126" '
        'fill="none" stroke="#1E3D12" stroke-width="5" opacity="0.7"/>'
        '<ellipse cx="58" cy="54" rx="18" ry="9" fill="#FFFFFF" opacity="0.35" transform="rotate(-25 58 54)"/>'),
        glossy("m", "#9BD36A", "#3F8A2A", "#173A10"))
    pics["Pflaume"] = fruit("symbol_pflaume.svg", (
        f'<ellipse cx="82" cy="84" rx="50" ry="56" fill="url(#p)" stroke="{INK}" stroke-width="4" '
        'transform="rotate(-15 82 84)"/>'
        '<path d="M66 36 C56 64 58 104 76 132" fill="none" stroke="#2A0A30" stroke-width="3" opacity="0.6"/>'
        '<ellipse cx="62" cy="62" rx="10" ry="18" fill="#F3D9FF" opacity="0.4" transform="rotate(-20 62 62)"/>'
        f'<path d="M88 28 C90 20 94 14 100 10" stroke="#3B2414" stroke-width="5" fill="none"/>' + leaf(98, 16)),
        glossy("p", "#B05AC8", "#5A1470", "#22062C"))
    pics["Kirsche"] = fruit("symbol_kirsche.svg", (
        '<path d="M90 16 C76 44 60 66 52 90 M90 16 C94 46 104 66 112 92" fill="none" stroke="#3B2414" '
        'stroke-width="6" stroke-linecap="round"/>' + leaf(90, 18) +
        f'<circle cx="52" cy="106" r="30" fill="url(#k)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="112" cy="108" r="30" fill="url(#k)" stroke="{INK}" stroke-width="4"/>'
        '<ellipse cx="42" cy="94" rx="9" ry="6" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 42 94)"/>'
        '<ellipse cx="102" cy="96" rx="9" ry="6" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 102 96)"/>'),
        glossy("k", "#FF6A5E", RED, "#4A0508"))
    pics["Orange"] = fruit("symbol_orange.svg", (
        f'<circle cx="82" cy="82" r="56" fill="url(#o)" stroke="{INK}" stroke-width="4"/>'
        '<g fill="#A83E00" opacity="0.4"><circle cx="62" cy="98" r="2.5"/><circle cx="100" cy="106" r="2.5"/>'
        '<circle cx="108" cy="74" r="2.5"/><circle cx="74" cy="120" r="2.5"/><circle cx="52" cy="78" r="2.5"/></g>'
        '<ellipse cx="62" cy="60" rx="16" ry="10" fill="#FFFFFF" opacity="0.5" transform="rotate(-35 62 60)"/>'
        + leaf(84, 26)),
        glossy("o", "#FFC46A", EMBER, "#8A2E00"))
    pics["Zitrone"] = fruit("symbol_zitrone.svg", (
        f'<path d="M18 80 C22 50 52 28 82 28 C112 28 142 50 146 80 C142 110 112 132 82 132 C52 132 22 110 18 80 Z" '
        f'fill="url(#z)" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M10 80 L20 80 M144 80 L154 80" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        '<ellipse cx="60" cy="58" rx="20" ry="9" fill="#FFFFFF" opacity="0.5" transform="rotate(-20 60 58)"/>'),
        glossy("z", "#FFF3A0", GOLD, "#9A6A00"))
    for name in RANKS:
        pics[name] = svg(f"symbol_{name.lower()}.svg", CELL_W, CELL_H, (
            f'<path d="M34 18 L129 18 L141 30 L141 120 L129 132 L34 132 L22 120 L22 30 Z" fill="url(#s)" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<path d="M34 18 L129 18 L141 30 L141 120 L129 132 L34 132 L22 120 L22 30 Z" fill="none" '
            f'stroke="{EMBER}" stroke-width="1.5" stroke-opacity="0.6" transform="translate(0 1)"/>'),
            f'<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4A302B"/>'
            f'<stop offset="1" stop-color="#241512"/></linearGradient>')
    pics["CND"] = svg("symbol_cnd.svg", CELL_W, CELL_H, flame(), flame_defs())
    return pics


def devil_defs():
    return (glossy("d", "#FF5A4A", RED, "#4A0508") +
            '<linearGradient id="h" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#F3E9DC"/>'
            '<stop offset="1" stop-color="#B9A890"/></linearGradient>')


def devil_face(winking):
    eye_l = ('<path d="M50 74 Q62 80 74 74" fill="none" stroke="#120807" stroke-width="5" stroke-linecap="round"/>'
             if winking else
             '<ellipse cx="62" cy="72" rx="11" ry="8" fill="#FFC930"/><circle cx="64" cy="73" r="4" fill="#120807"/>')
    return ('<path d="M44 46 C30 34 26 16 32 6 C40 20 52 30 60 36 Z" fill="url(#h)" stroke="#120807" stroke-width="3"/>'
            '<path d="M119 46 C133 34 137 16 131 6 C123 20 111 30 103 36 Z" fill="url(#h)" stroke="#120807" '
            'stroke-width="3"/>'
            '<path d="M82 30 C120 30 138 56 136 86 C134 118 108 140 82 140 C56 140 30 118 28 86 C26 56 44 30 82 30 Z" '
            'fill="url(#d)" stroke="#120807" stroke-width="4"/>'
            '<path d="M46 60 L76 66 M118 60 L88 66" stroke="#120807" stroke-width="5" stroke-linecap="round"/>'
            + eye_l +
            '<ellipse cx="102" cy="72" rx="11" ry="8" fill="#FFC930"/><circle cx="100" cy="73" r="4" fill="#120807"/>'
            '<path d="M52 100 Q82 126 112 100 Q82 114 52 100 Z" fill="#120807"/>'
            '<path d="M60 104 L66 112 L70 106 M104 104 L98 112 L94 106" fill="#F3E9DC"/>'
            '<path d="M76 128 L82 140 L88 128 Z" fill="#4A0508"/>')


def flame_defs():
    return (f'<linearGradient id="f" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="{RED}"/>'
            f'<stop offset="0.5" stop-color="{EMBER}"/><stop offset="1" stop-color="{GOLD}"/></linearGradient>'
            '<linearGradient id="fi" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#FFC930"/>'
            '<stop offset="1" stop-color="#FFF6C8"/></linearGradient>')


def flame():
    return ('<ellipse cx="82" cy="134" rx="46" ry="8" fill="#000000" opacity="0.35"/>'
            f'<path d="M82 134 C40 134 28 104 40 78 C46 92 54 96 58 96 C50 70 62 42 80 14 C84 44 100 58 104 76 '
            f'C110 66 112 56 110 44 C130 66 138 100 122 120 C114 130 100 134 82 134 Z" fill="url(#f)" '
            f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M82 130 C62 130 56 114 64 100 C68 108 72 110 76 110 C72 96 78 82 86 70 C90 88 100 96 100 108 '
            'C100 122 94 130 82 130 Z" fill="url(#fi)"/>')


def symbol_classes(pics):
    """Each symbol's still picture (ours), and the reel clips built on it."""
    glow = svg("win_glow.svg", CELL_W, CELL_H, f'<rect x="4" y="8" width="{CELL_W - 8}" height="{CELL_H - 16}" '
               f'rx="10" fill="none" stroke="{GOLD}" stroke-width="6"/>'
               f'<rect x="10" y="14" width="{CELL_W - 20}" height="{CELL_H - 28}" rx="8" fill="{EMBER}" '
               'fill-opacity="0.18"/>')
    for sid, name in enumerate(SYMBOLS):
        layers = [{"svg": pics[name]}]
        if name in RANKS:
            layers.append(text_layer("lettering", [22, 26, 119, 100], 80, BONE, RANKS[name]))
        classes["SymbolPicture" + name] = {"size": [CELL_W, CELL_H], "layers": layers}
        if name == "CND":
            continue
        # Forty frames at 60 fps: a hot pulse that settles on the resting picture in the last frame.
        frames = 40
        symbol_poses, glow_poses = {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            scale = 1 + 0.12 * math.sin(math.pi * t) * (1 - t * 0.3)
            symbol_poses[str(f)] = centred(scale if f < frames else 1)
            glow_poses[str(f)] = {"alpha": r(0.5 + 0.5 * math.sin(math.pi * 3 * t) ** 2 if f < frames else 0)}
        classes["reelSymbol" + name] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"svg": glow, "poses": glow_poses},
            {"child": "", "class": "SymbolPicture" + name, "poses": symbol_poses}]}
    classes["reelSymbolCND"] = {"size": [CELL_W, CELL_H], "layers": [
        {"child": "", "class": "SymbolPictureCND"}]}


def feature_clips():
    flare = svg("fire_flare.svg", CELL_W, CELL_H, (
        f'<circle cx="82" cy="80" r="70" fill="url(#r)"/>'),
        f'<radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{GOLD}" '
        f'stop-opacity="0.9"/><stop offset="0.6" stop-color="{EMBER}" stop-opacity="0.45"/>'
        f'<stop offset="1" stop-color="{RED}" stop-opacity="0"/></radialGradient>')
    # The scatter's win: twenty frames of flaring (played at 20 fps).
    frames = 20
    fire, glow = {}, {}
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        fire[str(f)] = centred(1 + 0.1 * math.sin(2 * math.pi * 2 * t))
        glow[str(f)] = centred(0.8 + 0.4 * math.sin(math.pi * t), alpha=math.sin(math.pi * t))
    classes["reelWinSymbolCND"] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
        {"svg": flare, "poses": glow},
        {"child": "", "class": "SymbolPictureCND", "poses": fire}]}

    # The joker morph: the devil spins away in a flash (25 frames at 50 fps); the view shows the
    # symbol it stands for when the morph ends.
    flash = svg("morph_flash.svg", CELL_W, CELL_H, (
        f'<path d="M82 4 L94 60 L150 76 L94 90 L82 146 L70 90 L14 76 L70 60 Z" fill="{GOLD}"/>'
        '<circle cx="82" cy="76" r="26" fill="#FFF6C8"/>'))
    frames = 25
    devil, light = {}, {}
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        pose = centred(1 - 0.8 * t, alpha=1 - t)
        pose["rotation"] = r(30 * t)
        devil[str(f)] = pose
        light[str(f)] = centred(0.4 + 0.8 * t, alpha=math.sin(math.pi * t))
    classes["ReelWinSymbol_Devil"] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
        {"child": "", "class": "SymbolPictureTeufel", "poses": devil},
        {"svg": flash, "poses": light}]}

    # The devil's wink (15 frames at 15 fps): the left eye closes in the middle frames.
    winking = svg("devil_wink.svg", CELL_W, CELL_H, devil_face(True), devil_defs())
    classes["reelSymbolAnimatedDevil"] = {"size": [CELL_W, CELL_H], "frames": 15, "layers": [
        {"child": "", "class": "SymbolPictureTeufel", "frames": "1-4,12-15"},
        {"svg": winking, "frames": "5-11"}]}

    # The x3 badge: an ember coin, origin at its centre, pulsed by the code to 1.3 times its size;
    # it is small enough to stay clear of the window and inside the screen at its largest.
    coin = svg("winx3_coin.svg", 92, 92, (
        f'<circle cx="46" cy="46" r="43.5" fill="url(#c)" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="46" cy="46" r="35" fill="none" stroke="{GOLD}" stroke-width="3" stroke-dasharray="5 4"/>'),
        f'<radialGradient id="c" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="{GOLD}"/>'
        f'<stop offset="0.6" stop-color="{EMBER}"/><stop offset="1" stop-color="{RED}"/></radialGradient>')
    classes["WinX3Animation"] = {"size": [92, 92], "layers": [
        {"svg": coin, "at": [-46, -46]},
        text_layer("lettering", [-46, -27, 92, 54], 40, BONE, "×3")]}


def pick_a_fire():
    veil = svg("fire_blend.svg", CELL_W, CELL_H, (
        f'<rect x="0" y="0" width="{CELL_W}" height="{CELL_H}" fill="{ASH}" fill-opacity="0.7"/>'))
    hit = svg("fire_button_hit.svg", CELL_W, CELL_H, f'<rect width="{CELL_W}" height="{CELL_H}" fill="#000000"/>')
    ring = svg("fire_button_over.svg", CELL_W, CELL_H, (
        f'<rect x="4" y="8" width="{CELL_W - 8}" height="{CELL_H - 16}" rx="10" fill="none" stroke="{GOLD}" '
        'stroke-width="4"/>'))
    classes["FireButton"] = {"kind": "sbtn", "size": [CELL_W, CELL_H], "layers": [
        {"svg": ring, "frames": "2-3"},
        {"svg": hit, "frames": "4"}]}
    flare = "fire_flare.svg"
    frames = 25
    fire, glow = {}, {}
    for f in range(1, frames + 1):
        t = (f - 1) / frames
        flicker = 0.06 * math.sin(2 * math.pi * 3 * t) + 0.03 * math.sin(2 * math.pi * 7 * t)
        fire[str(f)] = centred(1 + flicker)
        glow[str(f)] = centred(0.9 + 0.2 * math.sin(2 * math.pi * t), alpha=0.55 + 0.35 * math.sin(2 * math.pi * 2 * t))
    classes["AnimatedFire"] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
        {"svg": "background_normal.svg"},
        {"svg": flare, "poses": glow},
        {"child": "", "class": "SymbolPictureCND", "poses": fire},
        {"child": "blend", "class": "svg", "svg": veil, "visible": False},
        # Bone white on a dark halo: the awarded number reads on every tongue of the flame.
        text_layer("value", [0, 44, CELL_W, 60], 44, BONE, align="center",
                   glow={"color": INK, "blur": 5, "strength": 4}),
        # On top, so that the number and the veil never take a tap meant for the fire.
        {"child": "button", "class": "FireButton"}]}


# ---------------------------------------------------------------------------------------------
# Pay table, bet markers and the game clip

ELEMENTS = [
    ("elementDevil", ["Teufel"], True), ("elementMelon_Plum", ["Melone", "Pflaume"], True),
    ("elementCherry", ["Kirsche"], False), ("elementOrange_Lemon", ["Orange", "Zitrone"], False),
    ("elementAce_King", ["Ass", "Koenig"], False), ("element10_J_Q", ["Zehn", "Bube", "Dame"], False),
    ("elementNine", ["Neun"], True), ("elementScatter", ["CND"], True)]


def winplan():
    w, h = 250, 96
    plate = svg("winplan_element.svg", w, h, (
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="10" fill="{BASALT}" fill-opacity="0.92" '
        f'stroke="{EMBER}" stroke-width="2"/>'))
    for kind, rows in (("WinplanElement4", 4), ("WinplanElement3", 3)):
        row_h = (h - 8) / rows
        bar = svg(f"winplan_highlight{rows}.svg", 122, round(row_h), (
            f'<rect x="0" y="1" width="122" height="{round(row_h) - 2}" rx="5" fill="{RED}" fill-opacity="0.8"/>'))
        layers = [{"svg": plate}]
        counts = [5, 4, 3, 2][:rows]
        for k, count in enumerate(counts):
            # Frame 2 lights the row of five symbols, 3 of four, 4 of three, 5 of two.
            layers.append({"svg": bar, "at": [124, r(4 + k * row_h)], "frames": str(2 + (5 - count))})
        for k, count in enumerate(counts):
            y = r(4 + k * row_h)
            layers.append(text_layer(f"caption{count}", [128, y, 28, r(row_h)], 16, ASH, f"{count}×", align="left"))
            layers.append(text_layer(f"value{count}", [154, y, 88, r(row_h)], 18, BONE, align="right"))
        classes[kind] = {"size": [w, h], "frames": 5, "layers": layers}

    backdrop = svg("winplan_backdrop.svg", WINDOW_W, WINDOW_H, (
        f'<rect width="{WINDOW_W}" height="{WINDOW_H}" rx="14" fill="{INK}" fill-opacity="0.94" stroke="{GOLD}" '
        'stroke-width="3"/>'))
    layers = [{"svg": backdrop, "at": [REEL_X[0], WINDOW_Y]}]
    for k, (name, symbols, four) in enumerate(ELEMENTS):
        x = REEL_X[0] + 20 + (k % 3) * 276
        y = WINDOW_Y + 16 + (k // 3) * 108
        if k >= 6:
            x = REEL_X[0] + 20 + (k - 6) * 276 + 138
        layers.append({"child": name, "class": "WinplanElement4" if four else "WinplanElement3", "at": [x, y]})
        # One symbol large, two or three side by side, all left of the value rows.
        scale, step = {1: (0.5, 0), 2: (0.34, 56), 3: (0.24, 40)}[len(symbols)]
        for j, symbol in enumerate(symbols):
            layers.append({"child": "", "class": "SymbolPicture" + symbol,
                           "at": [x + 6 + j * step, r(y + (96 - CELL_H * scale) / 2)], "scale": scale})
    layers.append(text_layer("txtHotgames", [REEL_X[0] + 24, WINDOW_Y + 350, WINDOW_W - 48, 40], 20, GOLD,
                             wrap=True))
    layers.append(text_layer("txtSubstitution", [REEL_X[0] + 24, WINDOW_Y + 394, WINDOW_W - 48, 40], 18, BONE,
                             bold=False, wrap=True))
    classes["Winplan"] = {"size": [1136, 640], "layers": layers}

    slider = svg("bet_range.svg", 40, 120, (
        f'<path d="M4 4 L36 4 L36 116 L4 116 Z" fill="{BASALT}" stroke="{EMBER}" stroke-width="3"/>'
        f'<path d="M20 16 L32 60 L20 104 L8 60 Z" fill="{GOLD}"/>'))
    classes["BetRange"] = {"size": [40, 120], "layers": [{"svg": slider}]}
    # The slider travels 36 px across, from -3.15 at the lowest bet to -39.15 at the highest, in a
    # groove that holds it at both ends.
    track = svg("bet_track.svg", 84, 128, (
        f'<rect x="1" y="1" width="82" height="126" rx="10" fill="{INK}" stroke="{ASH}" stroke-width="2"/>'
        f'<path d="M14 64 L70 64" stroke="{ASH}" stroke-width="2" stroke-dasharray="4 6"/>'))
    classes["WinplanBet"] = {"size": [84, 128], "layers": [
        {"svg": track, "at": [-41.15, 66]},
        {"child": "betRange", "class": "BetRange", "at": [-3.15, 70]}]}


def game():
    backdrop = svg("game_backdrop.svg", 1136, 640, (
        '<rect width="1136" height="640" fill="url(#b)"/>'
        f'<path d="M0 600 C200 560 300 630 560 590 C800 560 900 630 1136 596 L1136 640 L0 640 Z" fill="{RED}" '
        'fill-opacity="0.35"/>'
        f'<rect x="{REEL_X[0] - 12}" y="{WINDOW_Y - 12}" width="{WINDOW_W + 24}" height="{WINDOW_H + 24}" rx="16" '
        f'fill="{INK}" stroke="{EMBER}" stroke-width="4"/>'),
        f'<radialGradient id="b" cx="0.5" cy="0.4" r="0.8"><stop offset="0" stop-color="#3A1A14"/>'
        f'<stop offset="1" stop-color="{BASALT}"/></radialGradient>')
    layers = [{"svg": backdrop}]
    at = {k: [REEL_X[k - 1], WINDOW_Y] for k in range(1, 6)}
    # The background lines lie beneath the reels: only their ends beside the window show.
    layers.append({"child": "winLinesBackgroundPlaceHolder", "class": "@holder", "at": [REEL_X[0], WINDOW_Y]})
    layers += [{"child": f"reel{k}", "class": "@holder", "at": at[k]} for k in range(1, 6)]
    for prefix in ("reelWin", "reelWinBorder"):
        layers += [{"child": f"{prefix}{k}", "class": "@holder", "at": at[k]} for k in range(1, 6)]
    layers.append({"child": "winLinesPlaceHolder", "class": "@holder", "at": [REEL_X[0], WINDOW_Y]})
    layers += [{"child": f"reelFreeWin{k}", "class": "@holder", "at": at[k]} for k in range(1, 6)]
    layers += [
        {"child": "winplan", "class": "Winplan"},
        {"child": "betLeft", "class": "WinplanBet", "at": [60, 190]},
        {"child": "betRight", "class": "WinplanBet", "at": [1040, 190]},
        {"child": "winX3Animation", "class": "@holder", "at": [1070, 72]},
        text_layer("freeGamesText", [400, 496, 336, 30], 22, GOLD),
        {"child": "youWonPlaceHolder", "class": "@holder", "at": [568, 265]},
        {"child": "helpBonusGames", "class": "@holder", "at": [56, 0]},
    ]
    classes["Game"] = {"size": [1136, 640], "turn": 90, "origin": [0, 640], "layers": layers}


def help_bonus_games():
    svg("help_bonus_games.svg", 600, 120, (
        f'<rect x="2" y="2" width="596" height="116" rx="16" fill="url(#e)" stroke="{EMBER}" stroke-width="3"/>'
        f'<path d="M30 110 L60 96 L84 104 M520 12 L548 26 L572 18" stroke="{EMBER}" stroke-width="2" '
        'fill="none" stroke-opacity="0.6"/>'),
        '<linearGradient id="e" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2A1714"/>'
        f'<stop offset="1" stop-color="{BASALT}"/></linearGradient>')
    svg("help_bonus_games_hit.svg", 600, 120, '<rect x="0" y="0" width="600" height="120" fill="#000000"/>')
    classes["HelpBonusGames"] = {"size": [600, 120], "layers": [
        {"svg": "help_bonus_games.svg"},
        text_layer("title", [16, 10, 568, 30], 22, GOLD),
        text_layer("message", [16, 44, 568, 66], 18, BONE, bold=False, wrap=True),
        {"child": "hitarea", "class": "svg", "svg": "help_bonus_games_hit.svg"}]}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    classes["backgroundNormal"] = {"size": [CELL_W, CELL_H], "layers": [{"svg": cell_background()}]}
    symbol_classes(symbol_pictures())
    feature_clips()
    pick_a_fire()
    winplan()
    game()
    help_bonus_games()
    LIBRARY.write(root)


if __name__ == "__main__":
    main()
