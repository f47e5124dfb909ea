"""The pieces every art generator uses: the SVG pictures and classes of one clip library, whole
or rounded numbers, easing, poses, text layers and the writer of library.json with its svg/ folder."""

import json
import os


def r(value):
    """A coordinate rounded to hundredths, written as a whole number where it is one."""
    value = round(value, 2)
    return int(value) if value == int(value) else value


def ease(t):
    """Smooth step: 0 at 0 and 1 at 1, flat at both ends."""
    return t * t * (3 - 2 * t)


def json_description(name, classes):
    """library.json as plain JSON indented by one."""
    return json.dumps({"library": name, "classes": classes}, indent=1) + "\n"


class Library:
    def __init__(self, name, font="DejaVu Sans Condensed"):
        self.name = name
        self.font = font
        self.svgs = {}
        self.classes = {}

    def svg(self, name, w, h, body, defs=""):
        """Keeps an SVG picture of w x h under its file name and gives that name back."""
        defs_part = f"<defs>{defs}</defs>" if defs else ""
        self.svgs[name] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                           f'viewBox="0 0 {w} {h}">{defs_part}{body}</svg>\n')
        return name

    def text_layer(self, name, box, size, color, caption=None, align="center", bold=True, **more):
        layer = {"text": name, "box": box, "font": self.font, "size": size, "bold": bold, "color": color,
                 "align": align}
        if caption is not None:
            layer["caption"] = caption
        layer.update(more)
        return layer

    def write(self, root, description=json_description, folder=None):
        """Writes library.json (its text from description(name, classes)) and the pictures into folder,
        by default assets/art/<name> under root, dropping pictures no longer made."""
        folder = folder or os.path.join(root, "assets", "art", self.name)
        pictures = os.path.join(folder, "svg")
        os.makedirs(pictures, exist_ok=True)
        for name in os.listdir(pictures):
            if name not in self.svgs:
                os.remove(os.path.join(pictures, name))
        for name, content in self.svgs.items():
            with open(os.path.join(pictures, name), "w") as f:
                f.write(content)
        with open(os.path.join(folder, "library.json"), "w") as f:
            f.write(description(self.name, self.classes))


def centred(scale, cx, cy, alpha=None, rotation=None):
    """The pose that scales a picture about the point (cx, cy) of its own frame."""
    pose = {"at": [r(cx - scale * cx), r(cy - scale * cy)], "scale": r(scale)}
    if alpha is not None:
        pose["alpha"] = r(max(0, min(1, alpha)))
    if rotation is not None:
        pose["rotation"] = r(rotation)
    return pose
