#!/usr/bin/env python3
"""Writes the control panel's clip library (assets/art/panel) and the shared game-view clips of
assets/art/gamebase: their library.json and svg/ pictures.

Graphite and amber: a graphite band with recessed meter slots, rounded raised buttons whose
active look is an amber ring, a green spin disc, a small analogue clock. The you-won clips pop in,
shine and fade out, frame by frame. Run it again after a change and commit what it writes.
"""

import json
import math
import os

from artkit import Library, r

FONT = "DejaVu Sans Condensed"
GRAPHITE = "#16181D"
PANEL = "#2A2E36"
RAISED = "#3B414C"
OVER = "#4A515D"
DOWN = "#32373F"
TEXT = "#E8ECF2"
CAPTION = "#9AA3B2"
GREEN = "#2BB673"
GREEN_OVER = "#3CCB86"
GREEN_DOWN = "#23975F"
GREEN_OFF = "#3A5A4B"
AMBER = "#F2B233"
TEAL = "#19A7A0"

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def describe(library, classes):
    """The description with one line per layer, so that a change shows as a change of its layer."""
    lines = ['{', f'  "library": "{library}",', '  "classes": {']
    entries = []
    for cls, desc in classes.items():
        head = json.dumps({key: value for key, value in desc.items() if key != "layers"})[1:-1]
        body = ",\n".join("        " + json.dumps(layer) for layer in desc["layers"])
        entries.append(f'    "{cls}": {{ {head},\n      "layers": [\n{body}\n      ] }}')
    lines.append(",\n".join(entries))
    lines += ['  }', '}']
    return "\n".join(lines) + "\n"


def text(name, box, size, color=TEXT, bold=False, align="left", caption=None, frames=None):
    more = {"frames": frames} if frames else {}
    return panel.text_layer(name, box, size, color, caption, align, bold, **more)


# ---------------------------------------------------------------------------------------------
# panel

panel = Library("panel", FONT)

FACE = {1: RAISED, 2: OVER, 3: DOWN, 4: PANEL}


def face(w, h, state, active, r=14):
    """The plate of a raised button: up, over, down (pressed 2 units) or disabled; active adds the
    amber ring."""
    dy = 2 if state == 3 else 0
    fill = FACE[state]
    edge = "#23262C" if state != 4 else "#30343C"
    body = f'<rect x="1" y="{1 + dy}" width="{w - 2}" height="{h - 4}" rx="{r}" fill="{fill}" stroke="{edge}" stroke-width="2"/>'
    if state in (1, 2):
        body = (f'<rect x="1" y="3" width="{w - 2}" height="{h - 4}" rx="{r}" fill="#101216"/>' + body +
                f'<rect x="{r // 2 + 2}" y="4" width="{w - r - 4}" height="2" rx="1" fill="#FFFFFF" fill-opacity="0.12"/>')
    if active:
        body += (f'<rect x="3" y="{3 + dy}" width="{w - 6}" height="{h - 8}" rx="{r - 2}" fill="none" '
                 f'stroke="{AMBER}" stroke-width="3"/>')
    return body


def btn8(cls, w, h, icon=None, label=None, label_box=None):
    """A button of eight frames: up, over, down, disabled, and the same four while active."""
    stem = cls.lower()
    layers = []
    for frame in range(1, 9):
        state, active = (frame - 1) % 4 + 1, frame > 4
        name = panel.svg(f"{stem}_{frame}.svg", w, h, face(w, h, state, active))
        layers.append({"svg": name, "frames": str(frame)})
    if icon:
        lit = panel.svg(f"{stem}_icon.svg", w, h, icon(TEXT))
        dim = panel.svg(f"{stem}_icon_off.svg", w, h, icon("#6B7280"))
        layers.append({"svg": lit, "frames": "1-3,5-7"})
        layers.append({"svg": dim, "frames": "4,8"})
    if label:
        layers.append(text("label", label_box, label, TEXT, True, "center"))
    layers.append({"child": "hitarea", "class": "svg", "svg": panel.svg(f"{stem}_hit.svg", w, h,
                                                                         f'<rect width="{w}" height="{h}" fill="#000"/>')})
    panel.classes[cls] = {"kind": "btn8", "size": [w, h], "frames": 8, "layers": layers}


def house(c):
    return (f'<path d="M42 18 L64 38 L58 38 L58 58 L26 58 L26 38 L20 38 Z" fill="none" stroke="{c}" '
            f'stroke-width="4" stroke-linejoin="round"/><rect x="37" y="44" width="10" height="14" fill="{c}"/>')


def wintable(c):
    rows = "".join(f'<rect x="38" y="{12 + 9 * k}" width="30" height="4" rx="2" fill="{c}"/>'
                   f'<circle cx="32" cy="{14 + 9 * k}" r="3" fill="{c}"/>' for k in range(4))
    return rows


def minus(c):
    return f'<rect x="24" y="35" width="36" height="8" rx="4" fill="{c}"/>'


def plus(c):
    return (f'<rect x="24" y="35" width="36" height="8" rx="4" fill="{c}"/>'
            f'<rect x="38" y="21" width="8" height="36" rx="4" fill="{c}"/>')


def circular_arrows(cx, cy, r, c, width=4):
    """Two arcs chasing each other, each with an arrow head."""
    out = ""
    for start in (20, 200):
        a0, a1 = math.radians(start), math.radians(start + 130)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out += (f'<path d="M{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="{c}" '
                f'stroke-width="{width}" stroke-linecap="round"/>')
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        hx, hy = x1 + tx * 7, y1 + ty * 7
        out += (f'<path d="M{hx:.1f} {hy:.1f} L{x1 + nx * 6:.1f} {y1 + ny * 6:.1f} L{x1 - nx * 6:.1f} '
                f'{y1 - ny * 6:.1f} Z" fill="{c}"/>')
    return out


def autostart(c):
    return circular_arrows(52, 26, 14, c, 3) + f'<circle cx="52" cy="26" r="6" fill="none"/>'


btn8("BtnStartMenu", 84, 76, house)
btn8("BtnWintable", 104, 76, lambda c: f'<g transform="translate(10 0)">{wintable(c)}</g>', 18, [4, 48, 96, 24])
btn8("BtnBetMinus", 84, 76, minus)
btn8("BtnBetPlus", 84, 76, plus)
btn8("BtnAutoStart", 104, 76, autostart, 18, [4, 48, 96, 24])
btn8("BtnAutoStartCount", 104, 56, None, 22, [4, 13, 96, 30])
btn8("BtnAutoStartCountRow", 96, 52, None, 22, [4, 11, 88, 30])


def spin_face(state, active):
    fill = {1: GREEN, 2: GREEN_OVER, 3: GREEN_DOWN, 4: GREEN_OFF}[state]
    dy = 2 if state == 3 else 0
    body = ""
    if state in (1, 2):
        body += '<circle cx="62" cy="64" r="60" fill="#0C1A12"/>'
    body += (f'<circle cx="62" cy="{62 + dy}" r="59" fill="url(#g{state})" stroke="#1A6E46" stroke-width="2"/>'
             f'<ellipse cx="62" cy="{30 + dy}" rx="38" ry="14" fill="#FFFFFF" fill-opacity="0.14"/>')
    if active:
        body += f'<circle cx="62" cy="{62 + dy}" r="55" fill="none" stroke="{AMBER}" stroke-width="4"/>'
    light = {1: "#4FD392", 2: "#63DDA0", 3: "#2BB673", 4: "#4A6B5C"}[state]
    defs = (f'<radialGradient id="g{state}" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{fill}"/></radialGradient>')
    return body, defs


spin_layers = []
for frame in range(1, 9):
    body, defs = spin_face((frame - 1) % 4 + 1, frame > 4)
    spin_layers.append({"svg": panel.svg(f"button_spin_{frame}.svg", 124, 124, body, defs), "frames": str(frame)})
spin_layers += [
    {"child": "icon", "class": "svg", "svg": panel.svg("spin_icon.svg", 60, 60, circular_arrows(30, 30, 22, "#FFFFFF", 6)),
     "at": [32, 14]},
    text("label", [12, 78, 100, 26], 20, "#FFFFFF", True, "center"),
    {"child": "hitarea", "class": "svg", "svg": panel.svg("spin_hit.svg", 124, 124, '<rect width="124" height="124"/>')},
]
panel.classes["ButtonSpin"] = {"kind": "btn8", "size": [124, 124], "frames": 8, "layers": spin_layers}

ticks_svg = "".join(
    f'<rect x="23" y="3" width="{3 if k % 3 == 0 else 2}" height="{5 if k % 3 == 0 else 3}" fill="{TEXT if k % 3 == 0 else CAPTION}" '
    f'transform="rotate({30 * k} 24 24)"/>' for k in range(12))
panel.classes["MinuteHand"] = {"size": [2, 20], "layers": [
    {"svg": panel.svg("minute_hand.svg", 2, 20, f'<rect width="2" height="20" rx="1" fill="{TEXT}"/>'), "at": [-1, -20]}]}
panel.classes["HourHand"] = {"size": [3, 14], "layers": [
    {"svg": panel.svg("hour_hand.svg", 3, 14, f'<rect width="3" height="14" rx="1.5" fill="{AMBER}"/>'), "at": [-1.5, -14]}]}
panel.classes["Clock"] = {"size": [48, 48], "layers": [
    {"svg": panel.svg("clock_face.svg", 48, 48,
                      f'<circle cx="24" cy="24" r="23" fill="{GRAPHITE}" stroke="{RAISED}" stroke-width="2"/>{ticks_svg}'),
     "at": [-24, -24]},
    {"child": "hourHand", "class": "HourHand"},
    {"child": "minuteHand", "class": "MinuteHand"},
    {"svg": panel.svg("clock_pivot.svg", 6, 6, f'<circle cx="3" cy="3" r="3" fill="{TEXT}"/>'), "at": [-3, -3]},
]}
panel.classes["ButtonClock"] = {"size": [52, 52], "layers": [
    {"child": "clock", "class": "Clock", "at": [26, 26]},
    {"child": "hitarea", "class": "svg", "svg": panel.svg("clock_hit.svg", 52, 52, '<rect width="52" height="52"/>')},
]}

panel.classes["DemoRibbon"] = {"size": [120, 36], "layers": [
    {"svg": panel.svg("demo_ribbon.svg", 120, 36,
                      f'<path d="M0 0 H120 L108 18 L120 36 H0 L12 18 Z" fill="{TEAL}"/>'
                      '<path d="M14 4 H104" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="2"/>')},
    text("", [0, 5, 120, 26], 20, "#FFFFFF", True, "center", "DEMO"),
]}


def band(w, h, slots, accent):
    body = (f'<rect width="{w}" height="{h}" fill="{PANEL}"/><rect width="{w}" height="2" fill="{accent}"/>'
            f'<rect y="2" width="{w}" height="{h - 2}" fill="url(#shade)"/>')
    for x, y, sw, sh in slots:
        body += (f'<rect x="{x}" y="{y}" width="{sw}" height="{sh}" rx="8" fill="{GRAPHITE}"/>'
                 f'<rect x="{x}" y="{y}" width="{sw}" height="3" rx="1.5" fill="#000000" fill-opacity="0.35"/>')
    defs = ('<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" '
            'stop-opacity="0.04"/><stop offset="1" stop-color="#000000" stop-opacity="0.18"/></linearGradient>')
    return body, defs


def background(cls, w, h, slots):
    layers = []
    for frame, (label, accent) in enumerate((("normal", RAISED), ("demo", TEAL)), start=1):
        body, defs = band(w, h, slots, accent)
        layers.append({"svg": panel.svg(f"{cls.lower()}_{label}.svg", w, h, body, defs), "frames": str(frame)})
    panel.classes[cls] = {"size": [w, h], "frames": 2, "labels": {"normal": 1, "demo": 2}, "layers": layers}


# Horizontal panel: band 880 to 1136 on the portrait stage.
background("PanelBackground", 640, 256, [(8, 28, 200, 40), (220, 28, 200, 40), (432, 28, 200, 40)])
# Vertical panel: bar 528 to 640 in the landscape frame.
background("PanelBackgroundVertical", 1136, 112, [(12, 22, 170, 36), (188, 22, 130, 36), (324, 22, 170, 36)])


def menu_back(w, h):
    return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="12" fill="{GRAPHITE}" fill-opacity="0.94" '
            f'stroke="{RAISED}" stroke-width="2"/>')


vertical_menu = [{"svg": panel.svg("auto_start_menu_vertical.svg", 112, 576, menu_back(112, 576))},
                 text("label", [4, 4, 104, 28], 18, CAPTION, True, "center")]
for i in range(9):
    vertical_menu.append({"child": f"button{i}", "class": "BtnAutoStartCount", "at": [4, 36 + (8 - i) * 60]})
panel.classes["AutoStartMenuVertical"] = {"size": [112, 576], "layers": vertical_menu}

row_menu = [{"svg": panel.svg("auto_start_menu.svg", 936, 88, menu_back(936, 88))},
            text("label", [4, 2, 928, 28], 18, CAPTION, True, "center")]
for i in range(9):
    row_menu.append({"child": f"button{i}", "class": "BtnAutoStartCountRow", "at": [4 + 104 * i, 32]})
panel.classes["AutoStartMenu"] = {"size": [936, 88], "layers": row_menu}


def panel_class(cls, menu, at, button_scale):
    """Both panels have the same children; `at` gives each one's place."""
    def child(name, klass, scale=None, **extra):
        layer = {"child": name, "class": klass, "at": at[name]}
        if scale and scale != 1:
            layer["scale"] = scale
        layer.update(extra)
        return layer

    def field(name, size, color, bold, align):
        x, y, w, h = at[name]
        return text(name, [x, y, w, h], size, color, bold, align)

    big = 28 if button_scale == 1 else 26
    layers = [
        child("panelBackground", "PanelBackground" if button_scale == 1 else "PanelBackgroundVertical"),
        field("creditLabel", 16, CAPTION, False, "left"),
        field("creditValue", big + 4, TEXT, True, "right"),
        field("betLabel", 16, CAPTION, False, "left"),
        field("betValue", big + 4, TEXT, True, "right"),
        field("winLabel", 16, CAPTION, False, "left"),
        field("winValue", big + 4, TEXT, True, "right"),
        field("gameOver", 20, TEXT, True, "left"),
        field("denomination", 16, CAPTION, False, "left"),
        child("demoPanel", "DemoRibbon"),
        child("clockButton", "ButtonClock", button_scale),
        child("goToStartMenuButton", "BtnStartMenu", button_scale),
        child("wintableButton", "BtnWintable", button_scale),
        child("betMinusButton", "BtnBetMinus", button_scale),
        child("betPlusButton", "BtnBetPlus", button_scale),
        child("autoStartButton", "BtnAutoStart", button_scale),
        child("spinButton", "ButtonSpin", button_scale),
        child("gamblePlaceHolder", "@holder"),
        child("youWonPlaceHolder", "@holder", **({"rotation": -90} if button_scale != 1 else {})),
        child("autoStartMenu", menu),
    ]
    return layers


# The autoplay menu opens above the meters row, so that it covers none of the values. The gamble
# stands above the games' free-game plates (y 790 to 870), which stay in view while it is open.
HORIZONTAL = {
    "panelBackground": [0, 880], "demoPanel": [440, 962],
    "creditLabel": [16, 886, 184, 20], "creditValue": [16, 908, 184, 40],
    "betLabel": [228, 886, 184, 20], "betValue": [228, 908, 184, 40],
    "winLabel": [440, 886, 184, 20], "winValue": [440, 908, 184, 40],
    "gameOver": [10, 956, 420, 28], "denomination": [10, 986, 300, 24],
    "clockButton": [580, 958], "goToStartMenuButton": [8, 1030], "wintableButton": [100, 1030],
    "betMinusButton": [212, 1030], "betPlusButton": [304, 1030], "autoStartButton": [396, 1030],
    "spinButton": [508, 1000], "autoStartMenu": [392, 298], "gamblePlaceHolder": [20, 480],
    "youWonPlaceHolder": [320, 540],
}
VERTICAL = {
    "panelBackground": [0, 528], "demoPanel": [8, 486],
    "creditLabel": [16, 531, 162, 18], "creditValue": [16, 550, 162, 36],
    "betLabel": [192, 531, 122, 18], "betValue": [192, 550, 122, 36],
    "winLabel": [328, 531, 162, 18], "winValue": [328, 550, 162, 36],
    "gameOver": [14, 590, 360, 24], "denomination": [14, 614, 360, 22],
    "clockButton": [548, 540], "goToStartMenuButton": [600, 540], "wintableButton": [676, 540],
    "betMinusButton": [769, 540], "betPlusButton": [845, 540], "autoStartButton": [921, 540],
    "spinButton": [1014, 530], "autoStartMenu": [100, 410], "gamblePlaceHolder": [268, 190],
    "youWonPlaceHolder": [568, 262],
}
panel.classes["Panel"] = {"size": [640, 1136], "layers": panel_class("Panel", "AutoStartMenuVertical", HORIZONTAL, 1)}
panel.classes["PanelVertical"] = {"size": [1136, 640], "turn": 90, "origin": [0, 640],
                                  "layers": panel_class("PanelVertical", "AutoStartMenu", VERTICAL, 0.84)}

# ---------------------------------------------------------------------------------------------
# gamebase: the you-won clips

gamebase = Library("gamebase", FONT)


def centred(w, h, scale):
    return [r(-w / 2 * scale), r(-h / 2 * scale)]


def pop_poses(w, h, frames_in, hold_to, fade_from, last, at=None):
    """Scale 0.6 to 1.05 to 1 over the first frames, then still, then a fade to nothing."""
    poses = {}
    ox, oy = at if at else (-w / 2, -h / 2)
    for f in range(1, last + 1):
        if f <= frames_in:
            t = (f - 1) / max(1, frames_in - 1)
            s = 0.6 + 0.45 * math.sin(t * math.pi / 2) if t < 0.8 else 1.05 - 0.05 * (t - 0.8) / 0.2
        else:
            s = 1
        alpha = 1 if f < fade_from else max(0, 1 - (f - fade_from + 1) / (last - fade_from + 1))
        pose = {"at": [r(ox * s), r(oy * s)], "scale": r(s)}
        if alpha < 1:
            pose["alpha"] = r(alpha)
        poses[str(f)] = pose
    return poses


def dialog_back(w, h):
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="22" fill="url(#bg)" stroke="{AMBER}" stroke-width="4"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="14" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.18" stroke-width="2"/>')


BG_DEFS = ('<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3B414C"/>'
           '<stop offset="1" stop-color="#16181D"/></linearGradient>')

YW, YH, YF = 420, 220, 75
yw_back = gamebase.svg("you_won_back.svg", YW, YH, dialog_back(YW, YH), BG_DEFS)
shine = gamebase.svg("you_won_shine.svg", 60, 180,
                     '<path d="M20 0 H60 L40 180 H0 Z" fill="#FFFFFF" fill-opacity="0.16"/>')
shine_poses = {}
for f in range(1, YF + 1):
    if 11 <= f <= 60:
        x = -200 + (f - 11) / 49 * 340
        shine_poses[str(f)] = {"at": [r(x), -90], "alpha": 1}
    else:
        shine_poses[str(f)] = {"at": [-200, -90], "alpha": 0}
gamebase.classes["YouWonDialog"] = {"size": [YW, YH], "frames": YF, "layers": [
    {"svg": yw_back, "at": [-YW / 2, -YH / 2], "poses": pop_poses(YW, YH, 10, 60, 61, YF)},
    {"svg": shine, "frames": "11-60", "poses": {k: v for k, v in shine_poses.items() if 11 <= int(k) <= 60}},
    dict(text("heading", [-190, -86, 380, 40], 30, AMBER, True, "center"),
         poses=pop_poses(380, 40, 10, 60, 61, YF, (-190, -86))),
    dict(text("totalWin", [-190, -26, 380, 70], 48, TEXT, True, "center"),
         poses=pop_poses(380, 70, 10, 60, 61, YF, (-190, -26))),
]}

SW, SH, SF = 420, 260, 60
gamebase.classes["ValueInfo"] = {"size": [380, 40], "layers": [
    {"svg": gamebase.svg("value_info_back.svg", 380, 40,
                         f'<rect width="380" height="40" rx="8" fill="{GRAPHITE}" fill-opacity="0.8"/>')},
    text("label", [10, 3, 220, 34], 22, CAPTION, False, "left"),
    text("value", [222, 3, 150, 34], 24, TEXT, True, "right"),
]}
gamebase.classes["FreeSpinSummary"] = {"size": [SW, SH], "frames": SF, "layers": [
    {"svg": gamebase.svg("free_spin_summary_back.svg", SW, SH, dialog_back(SW, SH), BG_DEFS),
     "at": [-SW / 2, -SH / 2], "poses": pop_poses(SW, SH, 8, 50, 52, SF)},
    dict(text("heading", [-190, -92, 380, 40], 28, AMBER, True, "center"),
         poses=pop_poses(380, 40, 8, 50, 52, SF, (-190, -92))),
    {"child": "info0", "class": "ValueInfo", "at": [-190, -24], "poses": pop_poses(380, 40, 8, 50, 52, SF, (-190, -24))},
    {"child": "info1", "class": "ValueInfo", "at": [-190, 36], "poses": pop_poses(380, 40, 8, 50, 52, SF, (-190, 36))},
]}

if __name__ == "__main__":
    panel.write(ROOT, describe)
    gamebase.write(ROOT, describe)
