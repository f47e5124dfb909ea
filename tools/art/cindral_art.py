#!/usr/bin/env python3
"""Writes the Cindral clip library: assets/art/cindral/library.json and svg/.

Ember cavern: basalt dark with glowing cracks. So far it holds the bonus-games help bubble, a
wide ember-rimmed plate. Run it again after a change and commit what it writes.
"""

import json
import os

BASALT = "#1B0F0E"
EMBER = "#FF6A13"
GOLD = "#FFC930"
BONE = "#F3E9DC"
FONT = "DejaVu Sans Condensed"


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    folder = os.path.join(root, "assets", "art", "cindral")
    os.makedirs(os.path.join(folder, "svg"), exist_ok=True)
    pictures = {
        "help_bonus_games.svg": (
            '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="120" viewBox="0 0 600 120">'
            '<defs><linearGradient id="e" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2A1714"/>'
            f'<stop offset="1" stop-color="{BASALT}"/></linearGradient></defs>'
            f'<rect x="2" y="2" width="596" height="116" rx="16" fill="url(#e)" stroke="{EMBER}" stroke-width="3"/>'
            f'<path d="M30 110 L60 96 L84 104 M520 12 L548 26 L572 18" stroke="{EMBER}" stroke-width="2" '
            'fill="none" stroke-opacity="0.6"/></svg>\n'),
        "help_bonus_games_hit.svg": (
            '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="120" viewBox="0 0 600 120">'
            '<rect x="0" y="0" width="600" height="120" fill="#000000"/></svg>\n'),
    }
    for name, content in pictures.items():
        with open(os.path.join(folder, "svg", name), "w") as f:
            f.write(content)
    classes = {
        "HelpBonusGames": {
            "size": [600, 120],
            "layers": [
                {"svg": "help_bonus_games.svg"},
                {"text": "title", "box": [16, 10, 568, 30], "font": FONT, "size": 22, "bold": True, "color": GOLD,
                 "align": "center"},
                {"text": "message", "box": [16, 44, 568, 66], "font": FONT, "size": 18, "color": BONE,
                 "align": "center", "wrap": True},
                {"child": "hitarea", "class": "svg", "svg": "help_bonus_games_hit.svg"},
            ],
        },
    }
    with open(os.path.join(folder, "library.json"), "w") as f:
        json.dump({"library": "cindral", "classes": classes}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
