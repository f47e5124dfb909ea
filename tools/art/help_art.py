#!/usr/bin/env python3
"""Writes the help bubbles of the game views: assets/art/help/library.json and svg/.

The payline help bubble: a light card with an amber rim whose pointer tip stands at (60, 155),
so that a bubble placed at (x - 60, y - 155) points at (x, y). Run it again after a change and
commit what it writes.
"""

import os

from artkit import Library

CARD = "#F4F6F9"
AMBER = "#F2B233"
INK = "#1C1F26"
FONT = "DejaVu Sans Condensed"


LIBRARY = Library("help", FONT)


def bubble(w, h, tip):
    """A rounded body of w x (h - 25) with a pointer down to tip."""
    body = h - 25
    tx, ty = tip
    return (f'<path d="M14 2 H{w - 14} Q{w - 2} 2 {w - 2} 14 V{body - 12} Q{w - 2} {body} {w - 14} {body} '
            f'H{tx + 18} L{tx} {ty} L{tx - 18} {body} H14 Q2 {body} 2 {body - 12} V14 Q2 2 14 2 Z" '
            f'fill="{CARD}" stroke="{AMBER}" stroke-width="3" stroke-linejoin="round"/>')


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    LIBRARY.svg("help_paylines.svg", 320, 160, bubble(320, 160, (60, 155)))
    LIBRARY.svg("help_hit.svg", 320, 160, '<rect x="0" y="0" width="320" height="160" fill="#000000"/>')
    LIBRARY.classes.update({
        "HelpPaylines": {
            "size": [320, 160],
            "layers": [
                {"svg": "help_paylines.svg"},
                {"text": "title", "box": [12, 8, 296, 26], "font": FONT, "size": 20, "bold": True, "color": INK},
                {"text": "message", "box": [12, 36, 296, 82], "font": FONT, "size": 16, "color": INK,
                 "wrap": True},
                {"child": "hitarea", "class": "svg", "svg": "help_hit.svg"},
            ],
        },
    })
    LIBRARY.write(root)


if __name__ == "__main__":
    main()
