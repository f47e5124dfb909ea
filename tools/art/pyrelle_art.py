#!/usr/bin/env python3
"""Writes the Pyrelle clip library: assets/art/pyrelle/library.json and svg/.

Fireworks festival: a night sky with sparkles, glossy fruits on transparent cells, a violet
firework burst for the joker, two pinwheels with arrow faces (up, level, down, all), braided
fuses with a bright spark that run from the left wheel over the reels to the right wheel, a
starburst explosion, and glowing amber ribbons for the 27 lines. The game clip is authored in the
landscape frame (1136 x 640) and turned. Every animated clip is made here as poses of its
pictures, frame by frame. Run it again after a change and commit what it writes.
"""

import math
import os

from artkit import Library, centred as kit_centred, r

NIGHT = "#0A0A23"
NIGHT_LIGHT = "#1C1C4A"
RED = "#FF4D6D"
AMBER = "#FFB703"
BLUE = "#3A86FF"
VIOLET = "#8338EC"
ROPE = "#C9A26B"
WHITE = "#FFFFFF"
INK = "#070716"
FONT = "DejaVu Sans Condensed"

CELL_W, CELL_H = 220, 134
PITCH = 282
REEL_X = [176 + PITCH * k for k in range(3)]
WINDOW_Y = 66
WINDOW_W, WINDOW_H = 784, 402
# Centres of the rows and of the reels in the game frame.
ROW_Y = [WINDOW_Y + CELL_H // 2 + CELL_H * k for k in range(3)]
REEL_CX = [x + CELL_W // 2 for x in REEL_X]
WHEEL = 120
WHEEL_LEFT_X, WHEEL_RIGHT_X, WHEEL_Y = 20, 996, 207
FUSE_START, FUSE_MIDDLE, FUSE_END = WHEEL_LEFT_X + WHEEL, REEL_CX[1], WHEEL_RIGHT_X
FUSE_FRAMES, HALF_BURN, FULL_BURN = 180, 100, 156

# Symbol ids 0 to 9: the reel picture's class, the win clip, the joker morph and the plan entry.
SYMBOLS = ["joker", "cherry", "lemon", "orange", "plum", "melon", "grapes", "bell", "star", "seven"]
WIN_CLIPS = ["cherry_anim", "lemon_anim", "orange_anim", "plum_anim", "melon_anim", "grapes_anim",
             "bells_anim", "star_anim", "seven_anim"]
MORPHS = ["joker_cherry", "joker_lemon", "joker_orange", "joker_plum", "joker_melon", "joker_grapes",
          "joker_bell", "joker_star", "joker_seven"]
ENTRIES = ["winSymbol_Cherry", "winSymbol_Lemon", "winSymbol_Orange", "winSymbol_Plum", "winSymbol_Melon",
           "winSymbol_Grape", "winSymbol_Bell", "winSymbol_Star", "winSymbol_Seven"]

LIBRARY = Library("pyrelle", FONT)
svg = LIBRARY.svg
text_layer = LIBRARY.text_layer
classes = LIBRARY.classes


def centred(scale, alpha=None, cx=CELL_W / 2, cy=CELL_H / 2, rotation=None):
    """The pose that scales a cell-sized picture about the cell's centre."""
    return kit_centred(scale, cx, cy, alpha, rotation)


def glossy(id_, light, mid, dark):
    return (f'<radialGradient id="{id_}" cx="0.35" cy="0.3" r="0.85"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="0.55" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')


def leaf(x, y, flip=1):
    return (f'<path d="M{x} {y} C{x + 12 * flip} {y - 14} {x + 34 * flip} {y - 10} {x + 40 * flip} {y} '
            f'C{x + 26 * flip} {y + 9} {x + 10 * flip} {y + 9} {x} {y} Z" fill="#3FA34D" stroke="{INK}" '
            'stroke-width="3"/>')


# ---------------------------------------------------------------------------------------------
# Reel pictures (220 x 134, transparent; art keeps 6 units from the top and bottom edge)

def symbol_pictures():
    cx, cy = CELL_W // 2, CELL_H // 2
    pics = {}
    rays = "".join(
        f'<path d="M{cx} {cy} L{r(cx + 58 * math.cos(a - 0.09))} {r(cy + 58 * math.sin(a - 0.09))} '
        f'L{r(cx + 58 * math.cos(a + 0.09))} {r(cy + 58 * math.sin(a + 0.09))} Z" '
        f'fill="{AMBER if k % 2 else RED}"/>'
        for k, a in enumerate(2 * math.pi * j / 12 for j in range(12)))
    pics["joker"] = svg("symbol_joker.svg", CELL_W, CELL_H, (
        rays + f'<circle cx="{cx}" cy="{cy}" r="36" fill="url(#j)" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M{cx - 24} {cy - 8} L{cx - 12} {cy - 30} L{cx} {cy - 12} L{cx + 12} {cy - 30} L{cx + 24} '
        f'{cy - 8} Z" fill="{AMBER}" stroke="{INK}" stroke-width="3"/>'
        f'<circle cx="{cx - 12}" cy="{cy - 32}" r="5" fill="{WHITE}"/><circle cx="{cx + 12}" cy="{cy - 32}" r="5" '
        f'fill="{WHITE}"/><path d="M{cx - 16} {cy + 10} Q{cx} {cy + 26} {cx + 16} {cy + 10}" fill="none" '
        f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
        f'<circle cx="{cx - 11}" cy="{cy}" r="4" fill="{WHITE}"/><circle cx="{cx + 11}" cy="{cy}" r="4" '
        f'fill="{WHITE}"/>'), glossy("j", "#B98BFF", VIOLET, "#3A0F7A"))
    pics["cherry"] = svg("symbol_cherry.svg", CELL_W, CELL_H, (
        f'<path d="M118 14 C104 40 90 60 84 82 M118 14 C122 42 132 62 140 84" fill="none" stroke="#4A2A12" '
        'stroke-width="6" stroke-linecap="round"/>' + leaf(118, 16) +
        f'<circle cx="84" cy="96" r="28" fill="url(#c)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="140" cy="98" r="28" fill="url(#c)" stroke="{INK}" stroke-width="4"/>'
        '<ellipse cx="74" cy="86" rx="9" ry="6" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 74 86)"/>'
        '<ellipse cx="130" cy="88" rx="9" ry="6" fill="#FFFFFF" opacity="0.7" transform="rotate(-30 130 88)"/>'),
        glossy("c", "#FF8FA3", RED, "#7A0A22"))
    pics["lemon"] = svg("symbol_lemon.svg", CELL_W, CELL_H, (
        f'<path d="M52 67 C56 36 84 16 110 16 C136 16 164 36 168 67 C164 98 136 118 110 118 C84 118 56 98 52 67 Z" '
        f'fill="url(#l)" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M44 67 L54 67 M166 67 L176 67" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        '<ellipse cx="90" cy="44" rx="20" ry="8" fill="#FFFFFF" opacity="0.5" transform="rotate(-15 90 44)"/>'),
        glossy("l", "#FFF6A8", "#FFD60A", "#9A7A00"))
    pics["orange"] = svg("symbol_orange.svg", CELL_W, CELL_H, (
        f'<circle cx="110" cy="70" r="52" fill="url(#o)" stroke="{INK}" stroke-width="4"/>'
        '<g fill="#A83E00" opacity="0.4"><circle cx="90" cy="88" r="2.5"/><circle cx="128" cy="94" r="2.5"/>'
        '<circle cx="136" cy="62" r="2.5"/><circle cx="104" cy="108" r="2.5"/><circle cx="80" cy="66" r="2.5"/></g>'
        '<ellipse cx="90" cy="48" rx="15" ry="9" fill="#FFFFFF" opacity="0.5" transform="rotate(-35 90 48)"/>'
        + leaf(112, 18)), glossy("o", "#FFD08A", "#FB8500", "#8A3A00"))
    pics["plum"] = svg("symbol_plum.svg", CELL_W, CELL_H, (
        f'<ellipse cx="110" cy="72" rx="46" ry="50" fill="url(#p)" stroke="{INK}" stroke-width="4" '
        'transform="rotate(-15 110 72)"/>'
        '<path d="M96 28 C86 52 88 92 104 118" fill="none" stroke="#22083A" stroke-width="3" opacity="0.6"/>'
        '<ellipse cx="92" cy="52" rx="9" ry="16" fill="#E8D9FF" opacity="0.45" transform="rotate(-20 92 52)"/>'
        f'<path d="M116 22 C118 16 122 12 128 8" stroke="#4A2A12" stroke-width="5" fill="none"/>' + leaf(126, 12)),
        glossy("p", "#B794F6", "#5B21B6", "#1E0A45"))
    pics["melon"] = svg("symbol_melon.svg", CELL_W, CELL_H, (
        f'<ellipse cx="110" cy="68" rx="70" ry="48" fill="url(#m)" stroke="{INK}" stroke-width="4"/>'
        '<path d="M52 56 C72 46 80 90 98 112 M84 24 C94 50 102 88 116 116 M138 22 C138 58 140 88 146 112" '
        'fill="none" stroke="#14532D" stroke-width="5" opacity="0.7"/>'
        '<ellipse cx="82" cy="44" rx="18" ry="8" fill="#FFFFFF" opacity="0.35" transform="rotate(-25 82 44)"/>'),
        glossy("m", "#A7F3A0", "#2D9D3A", "#0F3D16"))
    grapes = "".join(f'<circle cx="{x}" cy="{y}" r="17" fill="url(#g)" stroke="{INK}" stroke-width="3"/>'
                     for x, y in ((92, 44), (128, 44), (74, 72), (110, 72), (146, 72), (92, 100), (128, 100)))
    pics["grapes"] = svg("symbol_grapes.svg", CELL_W, CELL_H, (
        '<path d="M110 26 L110 10" stroke="#4A2A12" stroke-width="6" stroke-linecap="round"/>' + leaf(110, 14)
        + grapes), glossy("g", "#D6B4FF", VIOLET, "#2E0D66"))
    pics["bell"] = svg("symbol_bell.svg", CELL_W, CELL_H, (
        f'<path d="M110 12 C78 12 70 44 68 70 C66 92 56 100 50 108 L170 108 C164 100 154 92 152 70 '
        f'C150 44 142 12 110 12 Z" fill="url(#b)" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="110" cy="114" r="11" fill="{AMBER}" stroke="{INK}" stroke-width="3"/>'
        '<path d="M88 30 C80 44 78 62 78 80" stroke="#FFFFFF" stroke-width="6" opacity="0.5" fill="none" '
        'stroke-linecap="round"/>'), glossy("b", "#FFF1B8", AMBER, "#8A5A00"))
    star = " ".join(f"{r(110 + (52 if k % 2 == 0 else 22) * math.sin(math.pi * k / 5))},"
                    f"{r(70 - (52 if k % 2 == 0 else 22) * math.cos(math.pi * k / 5))}" for k in range(10))
    pics["star"] = svg("symbol_star.svg", CELL_W, CELL_H, (
        f'<polygon points="{star}" fill="url(#s)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<polygon points="{star}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.5" '
        'transform="translate(110 70) scale(0.7) translate(-110 -70)"/>'),
        glossy("s", "#BFD7FF", BLUE, "#0B2C6B"))
    pics["seven"] = svg("symbol_seven.svg", CELL_W, CELL_H, (
        f'<rect x="58" y="12" width="104" height="110" rx="18" fill="url(#v)" stroke="{INK}" stroke-width="4"/>'),
        f'<linearGradient id="v" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{RED}"/>'
        f'<stop offset="1" stop-color="#7A0A22"/></linearGradient>')
    return pics


def symbol_classes(pics):
    for name in SYMBOLS:
        layers = [{"svg": pics[name]}]
        if name == "seven":
            layers.append(text_layer("lettering", [58, 8, 104, 116], 96, AMBER, "7"))
        classes[name] = {"size": [CELL_W, CELL_H], "layers": layers}
    glow = svg("win_glow.svg", CELL_W, CELL_H, (
        f'<rect x="6" y="6" width="{CELL_W - 12}" height="{CELL_H - 12}" rx="16" fill="{AMBER}" '
        f'fill-opacity="0.18" stroke="{AMBER}" stroke-width="5"/>'))
    sparks = svg("win_sparks.svg", CELL_W, CELL_H, "".join(
        f'<circle cx="{x}" cy="{y}" r="{s}" fill="{c}"/>' for x, y, s, c in (
            (24, 22, 4, WHITE), (196, 30, 5, AMBER), (30, 112, 5, RED), (190, 108, 4, WHITE), (110, 12, 3, BLUE))))
    # Sixty frames at 60 fps: a pop, a pulsing glow and twinkling sparks, back to rest at the end.
    frames = 60
    for sid, clip in enumerate(WIN_CLIPS, start=1):
        symbol_poses, glow_poses, spark_poses = {}, {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            pop = 1 + 0.14 * math.sin(math.pi * min(1, t * 2.5)) if t < 0.4 else 1 + 0.04 * math.sin(6 * math.pi * t)
            symbol_poses[str(f)] = centred(pop if f < frames else 1)
            glow_poses[str(f)] = {"alpha": r(0.4 + 0.6 * math.sin(math.pi * 3 * t) ** 2 if f < frames else 0)}
            spark_poses[str(f)] = centred(0.9 + 0.2 * t, alpha=math.sin(math.pi * 4 * t) ** 2 if f < frames else 0)
        classes[clip] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"svg": glow, "poses": glow_poses},
            {"child": "", "class": SYMBOLS[sid], "poses": symbol_poses},
            {"svg": sparks, "poses": spark_poses}]}
    # Twelve frames at 24 fps: the joker spins away in a flash, the symbol grows out of it.
    flash = svg("morph_flash.svg", CELL_W, CELL_H, (
        '<path d="M110 4 L122 56 L176 67 L122 78 L110 130 L98 78 L44 67 L98 56 Z" fill="#FFF3C4"/>'
        f'<circle cx="110" cy="67" r="22" fill="{WHITE}"/>'))
    frames = 12
    for sid, clip in enumerate(MORPHS, start=1):
        joker, light, symbol = {}, {}, {}
        for f in range(1, frames + 1):
            t = (f - 1) / (frames - 1)
            joker[str(f)] = centred(1 - 0.7 * t, alpha=1 - 1.6 * t, rotation=20 * t)
            light[str(f)] = centred(0.4 + 0.8 * t, alpha=math.sin(math.pi * t))
            symbol[str(f)] = centred(0.3 + 0.7 * t, alpha=max(0, 2 * t - 0.6))
        classes[clip] = {"size": [CELL_W, CELL_H], "frames": frames, "layers": [
            {"child": "", "class": "joker", "poses": joker},
            {"child": "", "class": SYMBOLS[sid], "poses": symbol},
            {"svg": flash, "poses": light}]}


# ---------------------------------------------------------------------------------------------
# Line pieces: glowing amber ribbons 20 thick with a dark edge, centred on the rows

def line_pieces():
    pieces = {"startLine": ("start_line.svg", 197, 20, 0, 10, 197, 10),
              "endLine": ("end_line.svg", 197, 20, 0, 10, 197, 10)}
    for kind in range(5):
        rows = kind - 2
        h = 20 + abs(rows) * 134
        y1, y2 = (h - 10, 10) if rows < 0 else (10, h - 10)
        pieces[f"midLine{kind}"] = (f"mid_line{kind}.svg", 282, h, 0, y1, 282, y2)
    for cls, (name, w, h, x1, y1, x2, y2) in pieces.items():
        path = f"M{x1} {y1} L{x2} {y2}"
        svg(name, w, h, (f'<path d="{path}" stroke="{NIGHT}" stroke-width="14" fill="none"/>'
                         f'<path d="{path}" stroke="{AMBER}" stroke-width="9" fill="none"/>'
                         f'<path d="{path}" stroke="#FFF3C4" stroke-width="3" fill="none"/>'))
        classes[cls] = {"kind": "bitmap", "layers": [{"svg": name}]}


# ---------------------------------------------------------------------------------------------
# Wheels: pinwheels with an arrow face; the left wheel's arrows point right, the right wheel's left

ARROWS = {"up": [-1], "equal": [0], "down": [1], "all": [-1, 0, 1]}


def wheel_pictures():
    c = WHEEL // 2
    defs = (f'<radialGradient id="w" cx="0.5" cy="0.5" r="0.6"><stop offset="0" stop-color="{NIGHT_LIGHT}"/>'
            f'<stop offset="1" stop-color="{NIGHT}"/></radialGradient>')
    petals = "".join(
        f'<path d="M{c} {c} Q{r(c + 70 * math.cos(a))} {r(c + 70 * math.sin(a))} '
        f'{r(c + 56 * math.cos(a + 0.8))} {r(c + 56 * math.sin(a + 0.8))} Z" '
        f'fill="{[RED, AMBER, BLUE, VIOLET][k]}" opacity="0.85"/>'
        for k, a in enumerate(math.pi / 2 * j for j in range(4)))
    for face, rows in ARROWS.items():
        for mirrored in (False, True):
            arrows = ""
            for row in rows:
                angle = 32 * row
                arrows += (f'<g transform="translate({c} {c}) rotate({angle}) scale({-1 if mirrored else 1} 1)">'
                           f'<path d="M-26 -6 L10 -6 L10 -16 L34 0 L10 16 L10 6 L-26 6 Z" fill="{WHITE}" '
                           f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/></g>')
            name = f"wheel_{face}{'_left' if mirrored else ''}.svg"
            svg(name, WHEEL, WHEEL, (
                f'<circle cx="{c}" cy="{c}" r="56" fill="url(#w)" stroke="{AMBER}" stroke-width="4"/>' + petals +
                f'<circle cx="{c}" cy="{c}" r="40" fill="{NIGHT}" opacity="0.75"/>' + arrows), defs)
            cls = f"Wheel_{face}{'_left' if mirrored else ''}"
            classes[cls] = {"size": [WHEEL, WHEEL], "layers": [{"svg": name}]}


# ---------------------------------------------------------------------------------------------
# Fuses: braided rope from the left wheel, a spark that runs along it, and the explosion

def rope(name, w):
    twists = "".join(f'<path d="M{x} 2 L{x + 8} 14" stroke="#7A5A2E" stroke-width="3"/>' for x in range(2, w - 8, 10))
    return svg(name, w, 16, (f'<rect x="0" y="2" width="{w}" height="12" rx="6" fill="{ROPE}" stroke="#5A4020" '
                             f'stroke-width="2"/>' + twists))


def fuses():
    full_w, half_w = FUSE_END - FUSE_START, FUSE_MIDDLE - FUSE_START
    full, half = rope("fuse_full.svg", full_w), rope("fuse_half.svg", half_w)
    classes["FuseFull"] = {"size": [full_w, 16], "layers": [{"svg": full}]}
    classes["FuseHalf"] = {"size": [half_w, 16], "layers": [{"svg": half}]}
    # Laying: a glint runs along the row from the left wheel over 24 frames and fades; the rope
    # that stays is the holder's piece.
    for cls, w in (("FuseFullLay", full_w), ("FuseHalfLay", half_w)):
        head = {str(f): {"at": [r(w * f / 24 - 12), -4], "alpha": r(1 - (f / 24) ** 3) if f < 24 else 0}
                for f in range(1, 25)}
        classes[cls] = {"size": [w, 16], "frames": 24, "layers": [
            {"child": "", "class": "svg", "svg": "spark_head.svg", "poses": head}]}
    svg("spark_head.svg", 24, 24, f'<circle cx="12" cy="12" r="10" fill="{AMBER}"/><circle cx="12" cy="12" r="5" '
                                  f'fill="{WHITE}"/>')
    # The spark: a bright star with a glow, its origin at its centre; its timeline is the
    # burn-down, a flash that widens over the row and fades.
    svg("spark.svg", 60, 60, (
        f'<circle cx="30" cy="30" r="26" fill="url(#h)"/>'
        f'<path d="M30 4 L34 26 L56 30 L34 34 L30 56 L26 34 L4 30 L26 26 Z" fill="{WHITE}"/>'),
        f'<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{AMBER}"/>'
        f'<stop offset="1" stop-color="{RED}" stop-opacity="0"/></radialGradient>')
    svg("spark_flash.svg", 240, 120, (
        f'<ellipse cx="120" cy="60" rx="118" ry="58" fill="url(#f)"/>'),
        f'<radialGradient id="f" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{WHITE}"/>'
        f'<stop offset="0.4" stop-color="{AMBER}" stop-opacity="0.8"/>'
        f'<stop offset="1" stop-color="{RED}" stop-opacity="0"/></radialGradient>')
    spark_poses = {str(f): {"at": [-30, -30], "scale": 1, "alpha": 1} for f in range(1, 25)}
    flash_poses = {}
    for f in range(1, 25):
        t = (f - 1) / 23
        s = 0.2 + 1.0 * t
        flash_poses[str(f)] = {"at": [r(-120 * s), r(-60 * s)], "scale": r(s), "alpha": r(0 if f == 1 else 1 - t)}
        spark_poses[str(f)] = {"at": [r(-30 * (1 + t)), r(-30 * (1 + t))], "scale": r(1 + t),
                               "alpha": r(1 if f == 1 else 1 - t)}
    classes["FuseSpark"] = {"size": [60, 60], "frames": 24, "layers": [
        {"svg": "spark_flash.svg", "poses": flash_poses},
        {"svg": "spark.svg", "poses": spark_poses}]}

    # The burning: the sparks run from the left wheel, reach the middle reel at frame 100 and the
    # right wheel at frame 156, then the fuses' glow fades out.
    def front(f):
        if f <= HALF_BURN:
            return FUSE_START + (FUSE_MIDDLE - FUSE_START) * (f - 1) / (HALF_BURN - 1)
        if f <= FULL_BURN:
            return FUSE_MIDDLE + (FUSE_END - FUSE_MIDDLE) * (f - HALF_BURN) / (FULL_BURN - HALF_BURN)
        return FUSE_END
    rows = (("sparkUP", "up", "upHalf"), ("sparkEqual", "equal", "equalHalf"), ("sparkDown", "down", "downHalf"))
    layers = []
    for k, (spark, full_holder, half_holder) in enumerate(rows):
        y = ROW_Y[k] - 8
        layers.append({"child": full_holder, "class": "@holder", "at": [FUSE_START, y]})
        layers.append({"child": half_holder, "class": "@holder", "at": [FUSE_START, y]})
        layers.append({"child": full_holder + "_new", "class": "FuseFullLay", "at": [FUSE_START, y]})
        layers.append({"child": half_holder + "_new", "class": "FuseHalfLay", "at": [FUSE_START, y]})
    for k, (spark, _, _) in enumerate(rows):
        poses = {str(f): {"at": [r(front(f)), ROW_Y[k]]} for f in range(1, FUSE_FRAMES + 1)}
        layers.append({"child": spark, "class": "FuseSpark", "at": [FUSE_START, ROW_Y[k]], "poses": poses})
    classes["AllFuse"] = {"size": [1136, 640], "frames": FUSE_FRAMES, "layers": layers}
    # The holders come with their first piece, which the code may take out.
    for layer in layers:
        if layer.get("class") == "@holder":
            layer["class"] = "FuseFullHolder" if not layer["child"].endswith("Half") else "FuseHalfHolder"
    classes["FuseFullHolder"] = {"size": [full_w, 16], "layers": [{"child": "", "class": "FuseFull"}]}
    classes["FuseHalfHolder"] = {"size": [half_w, 16], "layers": [{"child": "", "class": "FuseHalf"}]}

    burst = "".join(
        f'<path d="M200 150 L{r(200 + 190 * math.cos(a))} {r(150 + 140 * math.sin(a))}" '
        f'stroke="{[RED, AMBER, BLUE, VIOLET][k % 4]}" stroke-width="{8 if k % 2 else 5}" stroke-linecap="round"/>'
        for k, a in enumerate(2 * math.pi * j / 16 for j in range(16)))
    svg("explosion.svg", 400, 300, burst + f'<circle cx="200" cy="150" r="46" fill="url(#e)"/>',
        f'<radialGradient id="e" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{WHITE}"/>'
        f'<stop offset="1" stop-color="{AMBER}" stop-opacity="0"/></radialGradient>')
    poses = {}
    for f in range(1, 25):
        t = (f - 1) / 23
        s = 0.2 + 1.0 * math.sin(math.pi / 2 * min(1, t * 1.6))
        poses[str(f)] = {"at": [r(-200 * s), r(-150 * s)], "scale": r(s), "alpha": r(1 if t < 0.6 else (1 - t) / 0.4)}
    classes["Explosion"] = {"size": [400, 300], "frames": 24, "layers": [{"svg": "explosion.svg", "poses": poses}]}

    shake = [(0, 0, 0), (4, -2, 3), (-3, 2, -3), (3, 1, 2), (-4, -1, -2), (2, 2, 3), (-2, -2, -3), (0, 1, 0)]
    classes["BonusSymbol"] = {"size": [CELL_W, CELL_H], "frames": 8, "layers": [
        {"svg": svg("bonus_symbol_glow.svg", CELL_W, CELL_H, (
            f'<rect x="4" y="4" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="16" fill="{RED}" fill-opacity="0.25" '
            f'stroke="{RED}" stroke-width="5"/>'))},
        {"child": "symbol", "class": "@holder",
         "poses": {str(f + 1): {"at": [dx, dy], "rotation": rot} for f, (dx, dy, rot) in enumerate(shake)}}]}


# ---------------------------------------------------------------------------------------------
# Win plan, markers and the game clip

def winplan():
    w, h = 330, 56
    frames = {1: (NIGHT, "#3A3A6A"), 2: ("#4A0F24", RED), 3: ("#4A3300", AMBER)}
    layers = []
    for frame, (fill, stroke) in frames.items():
        layers.append({"svg": svg(f"winplan_element{frame}.svg", w, h, (
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="10" fill="{fill}" fill-opacity="0.92" '
            f'stroke="{stroke}" stroke-width="3"/>')), "frames": str(frame)})
    classes["WinplanElement"] = {"size": [w, h], "frames": 3, "layers": layers + [
        text_layer("value_normal", [96, 8, 108, 40], 26, WHITE, align="right"),
        text_layer("value_bonus", [212, 8, 108, 40], 26, AMBER, align="right")]}
    frames16 = {}
    for f in range(1, 17):
        t = (f - 1) / 16
        frames16[str(f)] = {"at": [r(300 + 136 * t), 40], "alpha": r(0.5 + 0.5 * math.sin(math.pi * 2 * t) ** 2)}
    classes["BonusAnimation"] = {"size": [480, 80], "frames": 16, "layers": [
        {"svg": svg("bonus_animation.svg", 480, 80, (
            f'<rect x="2" y="2" width="476" height="76" rx="14" fill="{NIGHT}" stroke="{RED}" stroke-width="3"/>'
            f'<rect x="130" y="34" width="316" height="12" rx="6" fill="{ROPE}"/>'))},
        {"child": "", "class": "Wheel_all", "at": [14, 10], "scale": 0.5},
        {"child": "", "class": "svg", "svg": "spark.svg", "poses": {k: {"at": [v["at"][0] - 30, 10],
                                                                    "alpha": v["alpha"]}
                                                                for k, v in frames16.items()}},
        text_layer("caption", [90, 4, 220, 30], 20, AMBER, "FUSE BONUS")]}

    backdrop = svg("winplan_backdrop.svg", 1040, 470, (
        f'<rect x="2" y="2" width="1036" height="466" rx="18" fill="{INK}" fill-opacity="0.95" stroke="{AMBER}" '
        'stroke-width="3"/>'))
    x0, y0 = 48, 40
    layers = [{"svg": backdrop, "at": [x0, y0]}]
    for col in range(3):
        cx = x0 + 24 + col * 335
        layers.append(text_layer(f"captionLine{col}", [cx + 96, y0 + 12, 108, 28], 18, WHITE, "LINE", align="right", bold=False))
        layers.append(text_layer(f"captionBonus{col}", [cx + 212, y0 + 12, 108, 28], 18, AMBER, "BONUS", align="right", bold=False))
    for k, entry in enumerate(ENTRIES):
        x = x0 + 24 + (k % 3) * 335
        y = y0 + 48 + (k // 3) * 72
        layers.append({"child": entry, "class": "WinplanElement", "at": [x, y]})
        layers.append({"child": "", "class": SYMBOLS[k + 1], "at": [x + 4, y + 2], "scale": 0.4})
    layers.append({"child": "bonusAnimation", "class": "BonusAnimation", "at": [328, y0 + 280]})
    layers.append(text_layer("rules", [x0 + 40, y0 + 376, 960, 60], 18, WHITE, (
        "The joker stands in for every fruit. Bonus line wins are shown with the two wheels: a fuse "
        "burns along every row they point at."), bold=False, wrap=True))
    classes["Winplan"] = {"size": [1136, 640], "layers": layers}

    classes["WinlineButton"] = {"size": [50, 60], "frames": 2, "layers": [
        {"svg": svg("winline_button.svg", 50, 60, (
            f'<rect x="3" y="3" width="44" height="54" rx="10" fill="{NIGHT}" stroke="#3A3A6A" stroke-width="3"/>'
            f'<circle cx="25" cy="30" r="11" fill="#3A3A6A"/>')), "frames": "1"},
        {"svg": svg("winline_button_lit.svg", 50, 60, (
            f'<rect x="3" y="3" width="44" height="54" rx="10" fill="#4A3300" stroke="{AMBER}" stroke-width="3"/>'
            f'<circle cx="25" cy="30" r="13" fill="{AMBER}"/><circle cx="25" cy="30" r="6" fill="{WHITE}"/>')),
         "frames": "2"}]}


def game():
    stars = "".join(f'<circle cx="{(k * 379) % 1136}" cy="{(k * 211) % 640}" r="{1 + k % 3}" fill="{WHITE}" '
                    f'opacity="{0.3 + 0.1 * (k % 6)}"/>' for k in range(1, 60))
    bursts = "".join(
        f'<g transform="translate({x} {y})" opacity="0.35">' + "".join(
            f'<path d="M0 0 L{r(26 * math.cos(2 * math.pi * j / 10))} {r(26 * math.sin(2 * math.pi * j / 10))}" '
            f'stroke="{c}" stroke-width="2"/>' for j in range(10)) + "</g>"
        for x, y, c in ((80, 560, RED), (1060, 70, BLUE), (560, 600, VIOLET), (1080, 560, AMBER)))
    window = (f'<rect x="{REEL_X[0] - 14}" y="{WINDOW_Y - 14}" width="{WINDOW_W + 28}" height="{WINDOW_H + 28}" '
              f'rx="20" fill="{NIGHT}" stroke="{AMBER}" stroke-width="4"/>'
              + "".join(f'<rect x="{x}" y="{WINDOW_Y}" width="{CELL_W}" height="{WINDOW_H}" rx="8" '
                        f'fill="url(#r)"/>' for x in REEL_X))
    wheels = "".join(f'<circle cx="{x + 60}" cy="{WHEEL_Y + 60}" r="66" fill="{NIGHT}" stroke="{VIOLET}" '
                     f'stroke-width="4"/>' for x in (WHEEL_LEFT_X, WHEEL_RIGHT_X))
    backdrop = svg("game_backdrop.svg", 1136, 640, (
        '<rect width="1136" height="640" fill="url(#b)"/>' + stars + bursts + wheels + window),
        f'<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{NIGHT}"/>'
        f'<stop offset="1" stop-color="#241650"/></linearGradient>'
        f'<linearGradient id="r" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#12123A"/>'
        f'<stop offset="0.5" stop-color="{NIGHT_LIGHT}"/><stop offset="1" stop-color="#12123A"/></linearGradient>')
    layers = [{"svg": backdrop}]
    layers += [{"child": f"reelSpin{k + 1}", "class": "@holder", "at": [REEL_X[k], WINDOW_Y]} for k in range(3)]
    layers += [{"child": f"reelSpinWin{k + 1}", "class": "@holder", "at": [REEL_X[k], WINDOW_Y]} for k in range(3)]
    layers.append({"child": "lineWinPlaceholder", "class": "@holder", "at": [REEL_CX[0] - 197, ROW_Y[0] - 10]})
    for k in range(3):
        y = ROW_Y[k] - 30
        layers.append({"child": f"winlineButton{k + 1}", "class": "WinlineButton", "at": [30, y]})
        layers.append({"child": f"winlineButton{k + 4}", "class": "WinlineButton", "at": [1056, y]})
    layers += [
        {"child": "wheel1", "class": "@holder", "at": [WHEEL_LEFT_X, WHEEL_Y]},
        {"child": "wheel2", "class": "@holder", "at": [WHEEL_RIGHT_X, WHEEL_Y]},
        {"child": "fuse", "class": "@holder", "at": [0, 0]},
        {"child": "logo", "class": "Explosion", "at": [568, 267]},
        # The bonus multiplier stands on its own plate over the reels.
        text_layer("bonusText", [468, 298, 200, 64], 48, AMBER, background=INK, border=AMBER),
        {"child": "winplan", "class": "Winplan"},
        {"child": "youWonDialog", "class": "@holder", "at": [568, 262]},
    ]
    classes["Game"] = {"size": [1136, 640], "turn": 90, "origin": [0, 640], "layers": layers}


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    symbol_classes(symbol_pictures())
    line_pieces()
    wheel_pictures()
    fuses()
    winplan()
    game()
    LIBRARY.write(root)


if __name__ == "__main__":
    main()
