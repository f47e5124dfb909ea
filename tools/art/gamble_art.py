#!/usr/bin/env python3
"""Writes the gamble view's clip library: assets/art/gamble/library.json and svg/.

A dark velvet card table: a red button with a heart and diamond, a black one with a spade and
club, a card with a diamond-lattice back in the middle, and the win, lose and safe lamps behind
the two amounts. Run it again after a change and commit what it writes.
"""

import math
import os

from artkit import Library, r

VELVET = "#1B2A22"
VELVET_DARK = "#111C16"
AMBER = "#F2B233"
RED = "#C62828"
RED_DARK = "#8E1B1B"
BLACK = "#212121"
GRAPHITE = "#16181D"
RAISED = "#3B414C"
TEXT = "#E8ECF2"
LOSE_RED = "#E5484D"
SAFE_BLUE = "#4C8DFF"
CARD = "#F4F6F9"
FONT = "DejaVu Sans Condensed"

GAMBLE_W, GAMBLE_H = 600, 300
BUTTON_W, BUTTON_H = 150, 96
ICON_W, ICON_H = 84, 60
CARD_W, CARD_H = 120, 170
ICON_FRAMES = 24

LIBRARY = Library("gamble", FONT)
svg = LIBRARY.svg
classes = LIBRARY.classes


# Suit shapes in a 40 x 40 box, drawn at (x, y) with scale s.
def suit(kind, x, y, s, colour):
    paths = {
        "heart": "M20 36 C6 26 0 18 0 11 C0 4 5 0 10 0 C15 0 18 3 20 7 C22 3 25 0 30 0 C35 0 40 4 40 11 "
                 "C40 18 34 26 20 36 Z",
        "diamond": "M20 0 L36 20 L20 40 L4 20 Z",
        "spade": "M20 0 C26 9 40 16 40 25 C40 31 35 34 30 34 C26 34 23 32 22 30 L25 40 L15 40 L18 30 "
                 "C17 32 14 34 10 34 C5 34 0 31 0 25 C0 16 14 9 20 0 Z",
        "club": "M20 0 C26 0 30 5 30 10 C30 13 29 15 27 17 C29 16 31 15 33 15 C38 15 40 20 40 24 C40 29 36 33 31 33 "
                "C27 33 24 31 22 28 L25 40 L15 40 L18 28 C16 31 13 33 9 33 C4 33 0 29 0 24 C0 20 2 15 7 15 "
                "C9 15 11 16 13 17 C11 15 10 13 10 10 C10 5 14 0 20 0 Z",
        "shield": "M20 0 L38 6 C38 22 32 33 20 40 C8 33 2 22 2 6 Z",
    }
    return f'<path transform="translate({x} {y}) scale({s})" d="{paths[kind]}" fill="{colour}"/>'


def clipped(x0, y0, dx, dy, box):
    """The part of the segment from (x0, y0) along (dx, dy) inside box (x1, y1, x2, y2), or None.

    Lines are cut here rather than with a clip path or a group opacity, which the renderer draws
    wrongly inside a turned clip."""
    lo, hi = 0.0, 1.0
    for p, d, a, b in ((x0, dx, box[0], box[2]), (y0, dy, box[1], box[3])):
        if d == 0:
            if not a <= p <= b:
                return None
            continue
        t1, t2 = sorted(((a - p) / d, (b - p) / d))
        lo, hi = max(lo, t1), min(hi, t2)
    if lo >= hi:
        return None
    return (r(x0 + lo * dx), r(y0 + lo * dy), r(x0 + hi * dx), r(y0 + hi * dy))


def lines(segments, colour, width, alpha):
    path = " ".join(f"M{a} {b} L{c} {d}" for a, b, c, d in segments if a is not None)
    return f'<path d="{path}" stroke="{colour}" stroke-width="{width}" stroke-opacity="{alpha}" fill="none"/>'


def table():
    box = (14, 14, 586, 286)
    segments = [s for s in (clipped(x, 0, 300, 300, box) for x in range(-300, 600, 40)) if s]
    return svg("gamble_table.svg", GAMBLE_W, GAMBLE_H,
               f'<rect x="2" y="2" width="596" height="296" rx="18" fill="{VELVET}" stroke="{AMBER}" '
               f'stroke-width="3"/>{lines(segments, VELVET_DARK, 2, 0.5)}'
               f'<rect x="12" y="220" width="276" height="52" rx="12" fill="{GRAPHITE}"/>'
               f'<rect x="312" y="220" width="276" height="52" rx="12" fill="{GRAPHITE}"/>'
               f'<rect x="228" y="16" width="144" height="194" rx="14" fill="{VELVET_DARK}"/>')


def lamp(name, colour):
    return svg(name, 276, 52,
               f'<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="{colour}" '
               f'stop-opacity="0.55"/><stop offset="1" stop-color="{colour}" stop-opacity="0.1"/></radialGradient>'
               f'</defs><rect x="1.5" y="1.5" width="273" height="49" rx="12" fill="url(#g)" stroke="{colour}" '
               f'stroke-width="3"/>')


def button_pictures(name, fill, dark):
    looks = {
        "up": (fill, 0, 1),
        "over": (fill, 0, 1.1),
        "down": (dark, 2, 1),
        "disabled": (RAISED, 0, 1),
    }
    names = []
    for look, (colour, offset, light) in looks.items():
        overlay = ('<rect x="4" y="4" width="142" height="88" rx="14" fill="#FFFFFF" fill-opacity="0.1"/>'
                   if light > 1 else "")
        names.append(svg(f"{name}_{look}.svg", BUTTON_W, BUTTON_H,
                         f'<rect x="4" y="{6 + offset}" width="142" height="86" rx="14" fill="#000000" '
                         f'fill-opacity="0.35"/><rect x="4" y="{2 + offset}" width="142" height="86" rx="14" '
                         f'fill="{colour}" stroke="{GRAPHITE}" stroke-width="2"/>{overlay}'))
    return names


def button(cls, pictures, icon_class):
    ring = "gamble_button_active.svg"
    layers = [{"svg": pic, "frames": f"{i + 1},{i + 5}"} for i, pic in enumerate(pictures)]
    layers.append({"svg": ring, "frames": "5-8"})
    layers.append({"child": "icon", "class": icon_class, "at": [(BUTTON_W - ICON_W) // 2, 16]})
    layers.append({"child": "hitarea", "class": "svg", "svg": "gamble_button_hit.svg"})
    classes[cls] = {"kind": "btn8", "size": [BUTTON_W, BUTTON_H], "layers": layers}


def icon(cls, picture):
    # The suits pulse over 24 frames; frame 12, the middle, is the largest.
    poses = {}
    for frame in range(1, ICON_FRAMES + 1):
        s = 1 + 0.12 * math.sin(math.pi * (frame - 1) / (ICON_FRAMES - 1))
        poses[str(frame)] = {"at": [r(ICON_W / 2 * (1 - s)), r(ICON_H / 2 * (1 - s))], "scale": r(s)}
    classes[cls] = {"size": [ICON_W, ICON_H], "frames": ICON_FRAMES,
                    "layers": [{"svg": picture, "poses": poses}]}


def card_back():
    box = (10, 10, 110, 160)
    segments = []
    for x in range(-90, 120, 20):
        segments += [clipped(x, 10, 100, 150, box), clipped(x + 100, 10, -100, 150, box)]
    return svg("card_back.svg", CARD_W, CARD_H,
               f'<rect x="2" y="2" width="116" height="166" rx="10" fill="{RED_DARK}" stroke="{CARD}" '
               f'stroke-width="4"/>{lines([s for s in segments if s], AMBER, 2, 0.6)}'
               f'<rect x="10" y="10" width="100" height="150" rx="6" fill="none" stroke="{AMBER}" stroke-width="2"/>')


def card_face(name, kind, colour):
    corners = suit(kind, 10, 10, 0.45, colour) + suit(kind, 92, 142, 0.45, colour)
    return svg(name, CARD_W, CARD_H,
               f'<rect x="2" y="2" width="116" height="166" rx="10" fill="{CARD}" stroke="{GRAPHITE}" '
               f'stroke-width="3"/>{corners}{suit(kind, 30, 55, 1.5, colour)}')


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

    svg("gamble_button_active.svg", BUTTON_W, BUTTON_H,
        f'<rect x="3" y="1" width="144" height="90" rx="15" fill="none" stroke="{AMBER}" stroke-width="4"/>')
    svg("gamble_button_hit.svg", BUTTON_W, BUTTON_H, '<rect x="0" y="0" width="150" height="96" fill="#000000"/>')
    svg("gamble_icon_red.svg", ICON_W, ICON_H, suit("heart", 0, 10, 1, "#FFFFFF") + suit("diamond", 44, 10, 1,
                                                                                           "#FFFFFF"))
    svg("gamble_icon_black.svg", ICON_W, ICON_H, suit("spade", 0, 10, 1, "#FFFFFF") + suit("club", 44, 10, 1,
                                                                                            "#FFFFFF"))
    icon("GambleIconRed", "gamble_icon_red.svg")
    icon("GambleIconBlack", "gamble_icon_black.svg")
    button("GambleButtonRed", button_pictures("gamble_red", RED, RED_DARK), "GambleIconRed")
    button("GambleButtonBlack", button_pictures("gamble_black", BLACK, "#000000"), "GambleIconBlack")

    back = card_back()
    faces = {
        "spade": card_face("card_spade.svg", "spade", BLACK),
        "club": card_face("card_club.svg", "club", BLACK),
        "diamond": card_face("card_diamond.svg", "diamond", RED),
        "heart": card_face("card_heart.svg", "heart", RED),
        "safety": card_face("card_safety.svg", "shield", SAFE_BLUE),
    }
    # The rolling card turns over again and again: the back, then a red and a black face, each
    # narrowing to its edge and widening again about the card's upright middle.
    roll_layers = []
    sequence = [back, faces["heart"], back, faces["spade"]]
    for quarter, picture in enumerate(sequence):
        poses = {}
        frames = []
        for step, width in enumerate((1, 0.55, 0.15)):
            frame = quarter * 3 + step + 1
            frames.append(str(frame))
            poses[str(frame)] = {"at": [r(CARD_W / 2 * (1 - width)), 0], "scale": [r(width), 1]}
        roll_layers.append({"svg": picture, "frames": ",".join(frames), "poses": poses})
    classes["GambleCardRoll"] = {"size": [CARD_W, CARD_H], "frames": 12, "layers": roll_layers}
    classes["GambleCardResult"] = {
        "size": [CARD_W, CARD_H], "frames": 5,
        "layers": [{"svg": faces[k], "frames": str(i + 1)}
                   for i, k in enumerate(["spade", "club", "diamond", "heart", "safety"])]}

    for cls, picture, colour in (("GambleLightWin", "gamble_light_win.svg", AMBER),
                                 ("GambleLightLose", "gamble_light_lose.svg", LOSE_RED),
                                 ("GambleLightSafe", "gamble_light_safe.svg", SAFE_BLUE)):
        lamp(picture, colour)
        classes[cls] = {"size": [276, 52], "layers": [{"svg": picture}]}

    svg("gamble_x2.svg", 40, 40, f'<circle cx="20" cy="20" r="18" fill="{AMBER}"/>'
        f'<path d="M9 12 L19 28 M19 12 L9 28" stroke="{GRAPHITE}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M22 15 C22 10 32 10 32 16 C32 21 22 24 22 28 L33 28" fill="none" stroke="{GRAPHITE}" '
        f'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("gamble_shield.svg", 40, 40, suit("shield", 0, 0, 1, SAFE_BLUE))
    text = {"size": 30, "bold": True, "color": TEXT, "align": "center", "font": FONT}
    caption = dict(text, size=17, color=AMBER)
    classes["Gamble"] = {
        "size": [GAMBLE_W, GAMBLE_H],
        "layers": [
            {"svg": table()},
            {"child": "gambleHighlightWin", "class": "GambleLightWin", "at": [12, 220]},
            {"child": "gambleHighlightLoose", "class": "GambleLightLose", "at": [312, 220]},
            {"child": "gambleHighlightSafe", "class": "GambleLightSafe", "at": [312, 220]},
            {"child": "redButton", "class": "GambleButtonRed", "at": [40, 67]},
            {"child": "blackButton", "class": "GambleButtonBlack", "at": [410, 67]},
            {"child": "diceRoll", "class": "GambleCardRoll", "at": [240, 28]},
            {"child": "diceResult", "class": "GambleCardResult", "at": [240, 28]},
            {"svg": "gamble_x2.svg", "at": [24, 226]},
            {"svg": "gamble_shield.svg", "at": [324, 226]},
            dict(text, text="gambleWin", box=[64, 226, 220, 40]),
            dict(text, text="gambleLoose", box=[364, 226, 220, 40]),
            # What the two amounts are: the win if the colour is guessed, what is kept if not.
            dict(caption, text="", box=[16, 188, 206, 26], caption="POSSIBLE WIN", align="left"),
            dict(caption, text="", box=[378, 188, 206, 26], caption="SAFE", align="right"),
        ],
    }

    LIBRARY.write(root)


if __name__ == "__main__":
    main()
