#!/usr/bin/env python3
"""Writes the start menu's clip library (assets/art/startmenu): its library.json and svg/ pictures.

Brand orange: cream cards on the orange stage, charcoal buttons with cream text, green for the main
actions (login, play for fun, deposit, yes, update). The game tiles and splash frames take each
game's palette and motif. Run it again after a change and commit what it writes.
"""

import json
import math
import os

from artkit import Library

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

ORANGE, CHARCOAL, CREAM, PEACH, GREEN = "#DE5415", "#1E1E24", "#FFF4EC", "#FFB38A", "#2BB673"
FONT = "DejaVu Sans Condensed"

LIBRARY = Library("startmenu", FONT)
classes = LIBRARY.classes

def svg(name, w, h, body, defs=""):
    LIBRARY.svg(name, w, h, "\n" + body + "\n", defs)
    assert len(LIBRARY.svgs[name]) < 8192, (name, len(LIBRARY.svgs[name]))
    return name

def lg(id_, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')

def rg(id_, c1, c2, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></radialGradient>')

def text(name, box, size, color, bold=False, align="left", caption=None, **extra):
    layer = {"text": name, "box": box, "font": FONT, "size": size, "color": color, "align": align}
    if bold:
        layer["bold"] = True
    if caption is not None:
        layer["caption"] = caption
    layer.update(extra)
    return layer

# ---------------------------------------------------------------- buttons
def button_svgs(style, w, h, r):
    if style == "green":
        top, bottom, edge, over_top, down = "#3CCB86", "#23A365", "#1A7A4C", "#52D896", "#1F9159"
    elif style == "cream":
        top, bottom, edge, over_top, down = "#FFFFFF", "#FCE6D6", "#E3A27E", "#FFFFFF", "#F6D6C0"
    else:
        top, bottom, edge, over_top, down = "#34343D", "#1E1E24", "#0E0E12", "#45454F", "#17171C"
    key = f"{style}_{w}x{h}"
    up = svg(f"btn_{key}_up.svg", w, h + 4,
             f'<rect x="1" y="5" width="{w-2}" height="{h-2}" rx="{r}" fill="#000000" fill-opacity="0.25"/>'
             f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="{r}" fill="url(#g)" stroke="{edge}" stroke-width="2"/>'
             f'<rect x="{r}" y="5" width="{w-2*r}" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.25"/>',
             lg("g", top, bottom))
    over = svg(f"btn_{key}_over.svg", w, h + 4,
               f'<rect x="1" y="5" width="{w-2}" height="{h-2}" rx="{r}" fill="#000000" fill-opacity="0.25"/>'
               f'<rect x="1" y="1" width="{w-2}" height="{h-2}" rx="{r}" fill="url(#g)" stroke="{PEACH}" stroke-width="3"/>'
               f'<rect x="{r}" y="5" width="{w-2*r}" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.35"/>',
               lg("g", over_top, top))
    downs = svg(f"btn_{key}_down.svg", w, h + 4,
                f'<rect x="1" y="3" width="{w-2}" height="{h-2}" rx="{r}" fill="{down}" stroke="{edge}" stroke-width="2"/>')
    hit = svg(f"btn_{w}x{h}_hit.svg", w, h, f'<rect x="0" y="0" width="{w}" height="{h}" fill="#000000"/>')
    return up, over, downs, hit

def sbtn(name, caption, style="charcoal", w=360, h=72, size=28, color=None):
    up, over, down, hit = button_svgs(style, w, h, 16 if h > 64 else 14)
    color = color or (CHARCOAL if style == "cream" else CREAM)
    classes[name] = {"kind": "sbtn", "size": [w, h], "layers": [
        {"svg": up, "frames": "1"}, {"svg": over, "frames": "2"}, {"svg": down, "frames": "3"},
        {"svg": hit, "frames": "4"},
        text("label", [8, (h - size * 1.4) / 2, w - 16, size * 1.4], size, color, True, "center", caption,
             frames="1-3")]}

for name, caption, style in [
        ("BtnLogin", "LOGIN", "green"), ("BtnSignUp", "SIGN UP", "charcoal"), ("BtnLogout", "LOGOUT", "charcoal"),
        ("BtnBack", "BACK", "charcoal"),
        ("BtnRestart", "RESTART", "cream"), ("BtnYes", "YES", "green"), ("BtnNo", "NO", "charcoal"),
        ("BtnUpdate", "UPDATE", "green"), ("BtnCloseApp", "CLOSE APP", "charcoal"), ("BtnLater", "LATER", "charcoal"),
        ("BtnRemEvery", "REMIND ME EVERY TIME", "charcoal"), ("BtnRemWeek", "IN A WEEK", "charcoal"),
        ("BtnRemNever", "NEVER", "charcoal")]:
    sbtn(name, caption, style, size=24 if len(caption) > 12 else 28)

# The lobby's two account buttons share one row.
sbtn("BtnDeposit", "DEPOSIT", "green", w=288)
sbtn("BtnWithdraw", "WITHDRAW", "charcoal", w=288)

# The close button: a round charcoal button with a cross.
def close_svg(fname, fill, ring, dy=0):
    return svg(fname, 64, 64,
               f'<circle cx="32" cy="{32+dy}" r="29" fill="{fill}" stroke="{ring}" stroke-width="3"/>'
               f'<path d="M21 {21+dy} L43 {43+dy} M43 {21+dy} L21 {43+dy}" stroke="{CREAM}" stroke-width="6" '
               f'stroke-linecap="round"/>')
classes["BtnClose"] = {"kind": "sbtn", "size": [64, 64], "layers": [
    {"svg": close_svg("btn_close_up.svg", CHARCOAL, "#0E0E12"), "frames": "1"},
    {"svg": close_svg("btn_close_over.svg", "#45454F", PEACH), "frames": "2"},
    {"svg": close_svg("btn_close_down.svg", "#17171C", "#0E0E12", 1), "frames": "3"},
    {"svg": svg("btn_64x64_hit.svg", 64, 64, '<rect width="64" height="64" fill="#000000"/>'), "frames": "4"}]}

# ---------------------------------------------------------------- brand
STAR = lambda cx, cy, ro, ri: " ".join(
    f"{cx + (ro if i % 2 == 0 else ri) * math.sin(math.pi * i / 5):.1f},{cy - (ro if i % 2 == 0 else ri) * math.cos(math.pi * i / 5):.1f}"
    for i in range(10))

emblem = svg("brand_emblem.svg", 180, 180,
             '<circle cx="90" cy="94" r="84" fill="#000000" fill-opacity="0.18"/>'
             f'<circle cx="90" cy="88" r="84" fill="url(#disc)" stroke="{CHARCOAL}" stroke-width="6"/>'
             f'<circle cx="90" cy="88" r="68" fill="none" stroke="{PEACH}" stroke-width="3" stroke-dasharray="6 8"/>'
             f'<polygon points="{STAR(90, 90, 52, 22)}" fill="url(#star)" stroke="{CHARCOAL}" stroke-width="5" '
             'stroke-linejoin="round"/>'
             '<ellipse cx="72" cy="62" rx="10" ry="5" fill="#FFFFFF" fill-opacity="0.6" transform="rotate(-30 72 62)"/>',
             rg("disc", "#FFFFFF", CREAM, 0.4, 0.35, 0.7) + lg("star", "#F5793A", "#C9440C"))

def brand_layers(y):
    return [{"svg": emblem, "at": [230, y]},
            text("", [0, y + 178, 640, 74], 60, CREAM, True, "center", "VELBROOK"),
            text("", [0, y + 246, 640, 32], 22, CHARCOAL, True, "center", "SLOTS  ·  CASINO")]

# ---------------------------------------------------------------- backgrounds
rays = "".join(
    f'<path d="M320 {300} L{320 + 900 * math.cos(a) - 60 * math.sin(a):.0f} {300 + 900 * math.sin(a) + 60 * math.cos(a):.0f} '
    f'L{320 + 900 * math.cos(a) + 60 * math.sin(a):.0f} {300 + 900 * math.sin(a) - 60 * math.cos(a):.0f} Z" '
    'fill="#FFFFFF" fill-opacity="0.05"/>' for a in [i * math.pi / 9 for i in range(18)])
orange_bg_body = ('<rect width="640" height="1136" fill="url(#bg)"/>' + rays +
                  '<circle cx="320" cy="300" r="260" fill="url(#glow)"/>')
orange_defs = lg("bg", "#EA6A2A", "#B93C0B") + rg("glow", "#FFB38A", "#DE5415", r=0.5).replace(
    '<stop offset="1" stop-color="#DE5415"/>', '<stop offset="1" stop-color="#DE5415" stop-opacity="0"/>')
orange_bg = svg("orange_backdrop.svg", 640, 1136, orange_bg_body, orange_defs)

card = lambda w, h, r=28: (f'<rect x="4" y="10" width="{w-8}" height="{h-12}" rx="{r}" fill="#000000" fill-opacity="0.22"/>'
                          f'<rect x="2" y="2" width="{w-4}" height="{h-10}" rx="{r}" fill="{CREAM}" stroke="#F3C9AE" stroke-width="3"/>')
login_card = svg("login_card.svg", 560, 370, card(560, 370))
header_card = svg("header_card.svg", 600, 190, card(600, 190, 24))
field = svg("input_field.svg", 460, 56,
            f'<rect x="1.5" y="1.5" width="457" height="53" rx="12" fill="#FFFFFF" stroke="{PEACH}" stroke-width="3"/>'
            '<rect x="12" y="6" width="436" height="3" rx="1.5" fill="#000000" fill-opacity="0.06"/>')
underline = svg("link_underline.svg", 170, 2, f'<rect width="170" height="2" fill="{CHARCOAL}" fill-opacity="0.6"/>')

classes["DevBanner"] = {"size": [640, 40], "layers": [
    {"svg": svg("dev_banner.svg", 640, 40,
                '<rect width="640" height="40" fill="#FFD23F"/>' + "".join(
                    f'<path d="M{x} 0 L{x+24} 0 L{x+4} 40 L{x-20} 40 Z" fill="{CHARCOAL}"/>' for x in range(0, 680, 48)) +
                f'<rect x="200" y="6" width="240" height="28" rx="6" fill="{CHARCOAL}"/>')},
    text("", [200, 8, 240, 26], 18, "#FFD23F", True, "center", "DEVELOPER MODE")]}

# ---------------------------------------------------------------- badges
def badge(name, fname, icon, caption):
    classes[name] = {"size": [150, 64], "layers": [
        {"svg": svg(fname, 150, 64,
                    f'<rect x="2" y="2" width="146" height="60" rx="14" fill="{CHARCOAL}" fill-opacity="0.85" '
                    f'stroke="{PEACH}" stroke-width="2"/>' + icon)},
        text("", [48, 17, 98, 30], 18, CREAM, True, "left", caption)]}
badge("Plus18Badge", "badge_plus18.svg",
      f'<circle cx="26" cy="32" r="17" fill="#E5484D" stroke="{CREAM}" stroke-width="3"/>'
      f'<rect x="16" y="29" width="20" height="6" rx="2" fill="{CREAM}"/>',
      "18+")
badge("LicenceBadge", "badge_licence.svg",
      f'<path d="M26 14 L40 19 L40 31 C40 40 33 46 26 50 C19 46 12 40 12 31 L12 19 Z" fill="{GREEN}" stroke="{CREAM}" stroke-width="2.5"/>'
      f'<path d="M19 31 L24 37 L33 25" stroke="{CREAM}" stroke-width="3.5" fill="none" stroke-linecap="round"/>',
      "Licensed")
badge("ImprintBadge", "badge_imprint.svg",
      f'<circle cx="26" cy="32" r="16" fill="{PEACH}" stroke="{CREAM}" stroke-width="2.5"/>'
      f'<circle cx="26" cy="24" r="2.8" fill="{CHARCOAL}"/><rect x="23.5" y="29" width="5" height="13" rx="2" fill="{CHARCOAL}"/>',
      "Imprint")

# ---------------------------------------------------------------- play for fun
pill = lambda fill, top, ring, dy=0: (
    f'<rect x="2" y="{6}" width="396" height="72" rx="36" fill="#000000" fill-opacity="{0 if dy else 0.25}"/>'
    f'<rect x="2" y="{2+dy}" width="396" height="72" rx="36" fill="url(#g)" stroke="{ring}" stroke-width="3"/>'
    f'<rect x="40" y="{8+dy}" width="320" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.3"/>'
    f'<polygon points="{STAR(54, 38 + dy, 16, 7)}" fill="#FFD23F" stroke="{CHARCOAL}" stroke-width="2"/>'
    f'<polygon points="{STAR(346, 38 + dy, 16, 7)}" fill="#FFD23F" stroke="{CHARCOAL}" stroke-width="2"/>')
classes["FunButtonMain"] = {"kind": "sbtn", "size": [400, 80], "layers": [
    {"svg": svg("fun_pill_up.svg", 400, 80, pill(GREEN, "#3CCB86", "#1A7A4C"), lg("g", "#3CCB86", "#23A365")), "frames": "1"},
    {"svg": svg("fun_pill_over.svg", 400, 80, pill(GREEN, "#52D896", CREAM), lg("g", "#52D896", "#2BB673")), "frames": "2"},
    {"svg": svg("fun_pill_down.svg", 400, 80, pill(GREEN, "#23A365", "#1A7A4C", 2), lg("g", "#23A365", "#1F9159")), "frames": "3"},
    {"svg": svg("fun_pill_hit.svg", 400, 80, '<rect y="2" width="400" height="72" rx="36" fill="#000000"/>'), "frames": "4"},
    text("", [74, 17, 252, 42], 30, CREAM, True, "center", "PLAY FOR FUN", frames="1-3")]}
coins = svg("fun_coins.svg", 60, 60,
            '<circle cx="30" cy="36" r="20" fill="#C9931E"/><circle cx="30" cy="32" r="20" fill="url(#c)" stroke="#8A5E0A" stroke-width="2.5"/>'
            '<circle cx="30" cy="32" r="13" fill="none" stroke="#8A5E0A" stroke-width="2"/>'
            '<path d="M25 24 L35 24 L28 40" stroke="#8A5E0A" stroke-width="3" fill="none" stroke-linecap="round"/>',
            rg("c", "#FFE58A", "#F2B233", 0.4, 0.35, 0.7))
classes["FunButton"] = {"size": [480, 100], "layers": [
    {"svg": coins, "at": [-8, 22]}, {"svg": coins, "at": [428, 14]},
    {"child": "main", "class": "FunButtonMain", "at": [40, 10]}]}

# ---------------------------------------------------------------- game motifs (drawn in a 120 x 120 box)
def motif(game):
    if game == "quintel":
        return ('<path d="M42 66 C46 40 58 22 78 14 M84 70 C80 46 78 28 78 14" stroke="#DEC653" stroke-width="5" fill="none" stroke-linecap="round"/>'
                '<path d="M78 14 C92 4 108 10 112 22 C98 26 86 24 78 14 Z" fill="#2E8B3E" stroke="#1A0B12" stroke-width="2"/>'
                '<circle cx="40" cy="82" r="24" fill="url(#cher)" stroke="#1A0B12" stroke-width="4"/>'
                '<circle cx="84" cy="86" r="24" fill="url(#cher)" stroke="#1A0B12" stroke-width="4"/>'
                '<ellipse cx="32" cy="74" rx="6" ry="4" fill="#FFFFFF" fill-opacity="0.7"/><ellipse cx="76" cy="78" rx="6" ry="4" fill="#FFFFFF" fill-opacity="0.7"/>',
                rg("cher", "#FF4A3A", "#8C1C2C", 0.35, 0.35, 0.7))
    if game == "astrevo":
        return ('<path d="M18 108 L70 40 L84 54 Z" fill="url(#tail)"/>'
                f'<polygon points="{STAR(78, 44, 34, 14)}" fill="#FFD166" stroke="#070B24" stroke-width="4" stroke-linejoin="round"/>'
                '<circle cx="20" cy="24" r="3" fill="#EAF2FF"/><circle cx="104" cy="96" r="4" fill="#36E2F5"/><circle cx="40" cy="56" r="2" fill="#EAF2FF"/>',
                lg("tail", "#36E2F5", "#7B5CFF").replace('stop-color="#7B5CFF"', 'stop-color="#7B5CFF" stop-opacity="0"'))
    if game == "velkara":
        teeth = "".join(f'<rect x="52" y="8" width="16" height="22" rx="3" fill="url(#cop)" stroke="#2B1D16" stroke-width="3" transform="rotate({a} 60 60)"/>' for a in range(0, 360, 45))
        return (teeth + '<circle cx="60" cy="60" r="38" fill="url(#cop)" stroke="#2B1D16" stroke-width="4"/>'
                '<circle cx="60" cy="60" r="16" fill="#2B1D16" stroke="#F2C14E" stroke-width="4"/>'
                '<circle cx="60" cy="60" r="28" fill="none" stroke="#F2C14E" stroke-width="2" stroke-dasharray="4 6"/>',
                rg("cop", "#E8A060", "#8A4E1E", 0.35, 0.3, 0.8))
    if game == "lorimont":
        return ('<path d="M10 40 L50 30 M10 56 L50 44" stroke="#F6C453" stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"/>'
                '<path d="M110 40 L70 30 M110 56 L70 44" stroke="#F6C453" stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"/>'
                '<path d="M46 110 L52 40 L68 40 L74 110 Z" fill="#F4F1E8" stroke="#0B2A4A" stroke-width="4" stroke-linejoin="round"/>'
                '<path d="M50 62 L70 62 L72 78 L48 78 Z M47 92 L73 92 L74 106 L46 106 Z" fill="#E63946"/>'
                '<rect x="50" y="22" width="20" height="18" rx="3" fill="#F6C453" stroke="#0B2A4A" stroke-width="4"/>'
                '<path d="M46 22 L60 8 L74 22 Z" fill="#E63946" stroke="#0B2A4A" stroke-width="4" stroke-linejoin="round"/>', "")
    if game == "pyrelle":
        colours = ["#FF4D6D", "#FFB703", "#3A86FF", "#8338EC"]
        spokes = "".join(
            f'<path d="M{60 + 14*math.cos(a):.1f} {60 + 14*math.sin(a):.1f} L{60 + 50*math.cos(a):.1f} {60 + 50*math.sin(a):.1f}" '
            f'stroke="{colours[i % 4]}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="{60 + 56*math.cos(a):.1f}" cy="{60 + 56*math.sin(a):.1f}" r="4" fill="{colours[(i+1) % 4]}"/>'
            for i, a in enumerate([k * math.pi / 8 for k in range(16)]))
        return spokes + '<circle cx="60" cy="60" r="12" fill="#FFFFFF"/>', ""
    if game == "cindral":
        return ('<path d="M60 112 C26 112 16 84 30 60 C34 74 42 76 44 70 C40 50 50 28 66 10 C66 34 88 42 92 66 C96 58 96 50 94 44 C108 62 104 112 60 112 Z" '
                'fill="url(#fire)" stroke="#1B0F0E" stroke-width="4" stroke-linejoin="round"/>'
                '<path d="M60 108 C44 108 40 94 48 82 C52 90 58 88 58 80 C62 90 74 92 72 100 C70 106 66 108 60 108 Z" fill="#FFC930"/>',
                lg("fire", "#FF6A13", "#C4161C"))
    if game == "vorrick":
        rays_ = "".join(f'<path d="M60 60 L{60 + 56*math.cos(a - 0.13):.1f} {60 + 56*math.sin(a - 0.13):.1f} L{60 + 56*math.cos(a + 0.13):.1f} {60 + 56*math.sin(a + 0.13):.1f} Z" fill="#FFD54F"/>' for a in [k * math.pi / 6 for k in range(12)])
        return (rays_ + '<circle cx="60" cy="60" r="34" fill="url(#sun)" stroke="#8D5A2B" stroke-width="4"/>'
                '<circle cx="48" cy="54" r="4" fill="#8D5A2B"/><circle cx="72" cy="54" r="4" fill="#8D5A2B"/>'
                '<path d="M44 68 C52 80 68 80 76 68" stroke="#8D5A2B" stroke-width="4" fill="none" stroke-linecap="round"/>'
                '<path d="M86 92 C98 80 114 84 116 96 C104 104 92 102 86 92 Z" fill="#2E7D32" stroke="#1B4D1F" stroke-width="2"/>',
                rg("sun", "#FFF3B0", "#FFB300", 0.4, 0.35, 0.7))
    if game == "halvane":
        return ('<path d="M60 6 L114 60 L60 114 L6 60 Z" fill="#2ABBD4" stroke="#3A3F4A" stroke-width="5" stroke-linejoin="round"/>'
                '<path d="M60 6 L60 114 M6 60 L114 60" stroke="#3A3F4A" stroke-width="4"/>'
                '<path d="M60 6 L114 60 L60 60 Z" fill="#E3572F"/><path d="M6 60 L60 114 L60 60 Z" fill="#1FA236"/>'
                '<path d="M60 60 L114 60 L60 114 Z" fill="#DFDE38"/><path d="M60 6 L6 60 L60 60 Z" fill="#4E18BB"/>'
                '<path d="M60 6 L114 60 L60 114 L6 60 Z M60 6 L60 114 M6 60 L114 60" stroke="#3A3F4A" stroke-width="4" fill="none" stroke-linejoin="round"/>'
                '<circle cx="60" cy="60" r="14" fill="#F4EFE6" stroke="#3A3F4A" stroke-width="4"/>', "")

GAMES = [  # button, class suffix, motif, title, dark, mid, accent, text
    ("but_quintel", "Quintel", "quintel", "QUINTEL", "#1A0B12", "#8C1C2C", "#DEC653", "#FFF3D6"),
    ("but_AVO27", "Astrevo", "astrevo", "ASTREVO", "#070B24", "#1C2A6B", "#36E2F5", "#EAF2FF"),
    ("but_velkara", "Velkara", "velkara", "VELKARA", "#2B1D16", "#6E4526", "#F2C14E", "#F7EBD3"),
    ("but_lorimont", "Lorimont", "lorimont", "LORIMONT", "#0B2A4A", "#1F6FB2", "#F6C453", "#F4F1E8"),
    ("but_pyrelle", "Pyrelle", "pyrelle", "PYRELLE", "#0A0A23", "#3B1E6E", "#FFB703", "#FFFFFF"),
    ("but_CND", "Cindral", "cindral", "CINDRAL", "#1B0F0E", "#6E1410", "#FF6A13", "#F3E9DC"),
    ("but_Vorrick", "Vorrick", "vorrick", "VORRICK", "#2E7D32", "#7EC8F2", "#FFD54F", "#FFFFFF"),
    ("but_Halvane", "Halvane", "halvane", "HALVANE", "#101522", "#24304F", "#2ABBD4", "#F4EFE6"),
]

def tile(fname, g, state):
    _, _, key, _, dark, mid, accent, _ = g
    body, defs = motif(key)
    ring = CREAM if state == "over" else accent
    dy = 3 if state == "down" else 0
    shade = '<rect x="3" y="3" width="274" height="164" rx="18" fill="#000000" fill-opacity="0.2"/>' if state == "down" else ""
    return svg(fname, 280, 176,
               ('' if dy else '<rect x="3" y="9" width="274" height="164" rx="18" fill="#000000" fill-opacity="0.3"/>') +
               f'<g transform="translate(0 {dy})">'
               f'<rect x="3" y="3" width="274" height="164" rx="18" fill="url(#tile)" stroke="{ring}" stroke-width="{5 if state == "over" else 4}"/>'
               f'<rect x="12" y="12" width="256" height="146" rx="12" fill="none" stroke="{accent}" stroke-opacity="0.35" stroke-width="2"/>'
               f'<circle cx="206" cy="72" r="62" fill="{accent}" fill-opacity="0.12"/>'
               f'<g transform="translate(156 10) scale(0.9)">{body}</g>'
               f'<rect x="20" y="150" width="110" height="4" rx="2" fill="{accent}"/>' + shade + '</g>',
               lg("tile", mid, dark) + defs)

tile_hit = svg("tile_hit.svg", 280, 170, '<rect width="280" height="170" rx="18" fill="#000000"/>')
for g in GAMES:
    cls = "GameButton" + g[1]
    up, over, down = (tile(f"tile_{g[2]}_{s}.svg", g, s) for s in ("up", "over", "down"))
    classes[cls] = {"kind": "sbtn", "size": [280, 170], "layers": [
        {"svg": up, "frames": "1"}, {"svg": over, "frames": "2"}, {"svg": down, "frames": "3"},
        {"svg": tile_hit, "frames": "4"},
        text("", [22, 109, 250, 40], 30, "#000000", True, "left", g[3], frames="1-2"),
        text("", [20, 107, 250, 40], 30, g[7], True, "left", g[3], frames="1-2"),
        text("", [22, 112, 250, 40], 30, "#000000", True, "left", g[3], frames="3"),
        text("", [20, 110, 250, 40], 30, g[7], True, "left", g[3], frames="3")]}

GRID = [(26 + 308 * (i % 2), 236 + 180 * (i // 2)) for i in range(8)]
def game_grid():
    return [{"child": g[0], "class": "GameButton" + g[1], "at": list(GRID[i])} for i, g in enumerate(GAMES)]

# ---------------------------------------------------------------- sound switch
speaker = (f'<path d="M22 33 L31 33 L42 23 L42 57 L31 47 L22 47 Z" fill="{CHARCOAL}" stroke="{CHARCOAL}" stroke-width="3" stroke-linejoin="round"/>')
sound_base = svg("sound_base.svg", 80, 80,
                 '<circle cx="40" cy="43" r="36" fill="#000000" fill-opacity="0.22"/>'
                 f'<circle cx="40" cy="40" r="36" fill="url(#d)" stroke="{CHARCOAL}" stroke-width="4"/>' + speaker,
                 rg("d", "#FFFFFF", CREAM, 0.4, 0.35, 0.7))
sound_x = svg("sound_off_cross.svg", 80, 80,
              '<path d="M50 32 L62 48 M62 32 L50 48" stroke="#E5484D" stroke-width="5" stroke-linecap="round"/>')
waves = [svg(f"sound_wave{k}.svg", 80, 80,
             f'<path d="M{44 + 6*k} {40 - 6*k} C{50 + 8*k} {36 - 2*k} {50 + 8*k} {44 + 2*k} {44 + 6*k} {40 + 6*k}" '
             f'stroke="{ORANGE}" stroke-width="4.5" fill="none" stroke-linecap="round"/>') for k in (1, 2, 3)]
# 1 off, 2-4 on its way on, 5 on, 6-9 on its way off.
wave_frames = {0: "2-8", 1: "3-7", 2: "4-6"}
classes["ButtonSoundOnOff"] = {"size": [80, 80], "frames": 9, "layers": [
    {"svg": sound_base},
    {"svg": sound_x, "frames": "1,9", "poses": {"9": {"alpha": 0.5}}},
    {"svg": waves[0], "frames": wave_frames[0], "poses": {"2": {"alpha": 0.5}, "8": {"alpha": 0.4}}},
    {"svg": waves[1], "frames": wave_frames[1], "poses": {"3": {"alpha": 0.5}, "7": {"alpha": 0.4}}},
    {"svg": waves[2], "frames": wave_frames[2], "poses": {"4": {"alpha": 0.5}, "6": {"alpha": 0.6}}}]}

classes["Mist"] = {"size": [640, 1136], "layers": [
    {"svg": svg("mist.svg", 640, 1136, '<rect width="640" height="1136" fill="#000000" fill-opacity="0.6"/>')}]}

# ---------------------------------------------------------------- splash
dots = svg("loader_dots.svg", 60, 60, "".join(
    f'<circle cx="{30 + 22*math.sin(k*math.pi/6):.1f}" cy="{30 - 22*math.cos(k*math.pi/6):.1f}" r="{3 + k*0.25:.2f}" '
    f'fill="{CREAM}" fill-opacity="{0.15 + 0.85*k/11:.2f}"/>' for k in range(12)))
classes["LoaderDots"] = {"size": [60, 60], "layers": [{"svg": dots, "at": [-30, -30]}]}
classes["SplashLoader"] = {"size": [60, 60], "frames": 24, "layers": [
    {"child": "", "class": "LoaderDots", "at": [30, 30],
     "poses": {str(f): {"rotation": (f - 1) * 15} for f in range(1, 25)}}]}
classes["DynamicBackground"] = {"size": [640, 1136], "layers": [
    {"svg": svg("dynamic_background.svg", 640, 1136, "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.08"/>' for x, y, r in
        [(80, 140, 6), (560, 220, 4), (120, 980, 5), (530, 880, 7), (300, 1060, 3), (600, 560, 5), (40, 620, 4),
         (460, 60, 3), (200, 760, 3), (610, 1080, 4)]))}]}

def splash_backdrop(g):
    _, _, key, _, dark, mid, accent, _ = g
    body, defs = motif(key)
    return svg(f"splash_{key}.svg", 640, 1136,
               '<rect width="640" height="1136" fill="url(#bg)"/>'
               f'<circle cx="320" cy="430" r="300" fill="{accent}" fill-opacity="0.10"/>'
               f'<circle cx="320" cy="430" r="230" fill="none" stroke="{accent}" stroke-opacity="0.4" stroke-width="4"/>'
               f'<circle cx="320" cy="430" r="214" fill="none" stroke="{accent}" stroke-opacity="0.25" stroke-width="2"/>'
               f'<g transform="translate(170 280) scale(2.5)">{body}</g>'
               f'<rect x="170" y="770" width="300" height="5" rx="2.5" fill="{accent}"/>',
               lg("bg", mid, dark) + defs)

splash_layers = [{"svg": orange_bg, "frames": "1"}] + [
    dict(layer, frames="1") for layer in brand_layers(300)]
for i, g in enumerate(GAMES):
    frame = str(i + 2)
    splash_layers += [{"svg": splash_backdrop(g), "frames": frame},
                      text("", [0, 690, 640, 80], 64, g[7], True, "center", g[3], frames=frame)]
splash_layers += [
    {"child": "dynamicBackground", "class": "DynamicBackground"},
    {"child": "loader", "class": "SplashLoader", "at": [290, 830]},
    # A dark plate under the status, so that the code's red failure text reads on the orange too.
    {"svg": svg("status_plate.svg", 520, 52,
                '<rect width="520" height="52" rx="26" fill="#1E0E06" fill-opacity="0.86"/>'), "at": [60, 894]},
    text("status", [20, 904, 600, 40], 24, "#FFFFFF", True, "center"),
    {"child": "restartLogin", "class": "BtnRestart", "at": [140, 964]}]
classes["SplashScreen"] = {"size": [640, 1136], "frames": 9, "layers": splash_layers}

# ---------------------------------------------------------------- login
classes["Login"] = {"size": [640, 1136], "layers": [
    {"svg": orange_bg}] + brand_layers(40) + [
    {"svg": login_card, "at": [40, 340]},
    text("", [90, 358, 460, 36], 26, CHARCOAL, True, "left", "Sign in"),
    {"svg": field, "at": [90, 398]},
    text("usernameTxt", [104, 406, 432, 40], 24, CHARCOAL, False, "left", input=True),
    text("usernameErrorTxt", [92, 456, 456, 20], 14, "#E5484D", True, "right", "Required"),
    {"svg": field, "at": [90, 478]},
    text("passwordTxt", [104, 486, 432, 40], 24, CHARCOAL, False, "left", input=True, password=True),
    text("passwordErrorTxt", [92, 536, 456, 20], 14, "#E5484D", True, "right", "Required"),
    {"child": "loginBut", "class": "BtnLogin", "at": [140, 566]},
    text("forgottenPWDTxt", [90, 648, 460, 28], 18, CHARCOAL, False, "center", "Forgot password?"),
    {"svg": underline, "at": [235, 674]},
    {"child": "playForFunBut", "class": "FunButton", "at": [80, 724]},
    text("currentGameForFun_txt", [90, 820, 460, 20], 14, CREAM, False, "center"),
    text("", [140, 846, 360, 28], 20, CREAM, False, "center", "New here?"),
    {"child": "signUpBut", "class": "BtnSignUp", "at": [140, 878]},
    {"child": "plus18But", "class": "Plus18Badge", "at": [30, 1024]},
    {"child": "lgaLizenzBut", "class": "LicenceBadge", "at": [245, 1024]},
    {"child": "lizenzBut", "class": "ImprintBadge", "at": [460, 1024]},
    text("versionTxt", [20, 1100, 600, 22], 14, PEACH, False, "right"),
    {"child": "developerModeBanner", "class": "DevBanner"}]}

lobby_common = [{"svg": orange_bg}, {"svg": header_card, "at": [20, 26]}]
classes["Logout"] = {"size": [640, 1136], "layers": lobby_common + [
    text("", [48, 46, 300, 24], 18, "#9A6B52", True, "left", "WELCOME"),
    text("usernameTxt", [48, 72, 450, 44], 32, CHARCOAL, True, "left"),
    text("userCreditTxt", [48, 128, 450, 40], 26, ORANGE, True, "left"),
    {"child": "soundOnOffPlaceholder", "class": "@holder", "at": [520, 74]}] + game_grid() + [
    {"child": "chargeAccountBut", "class": "BtnDeposit", "at": [24, 962]},
    {"child": "withdrawBut", "class": "BtnWithdraw", "at": [328, 962]},
    {"child": "logoutBut", "class": "BtnLogout", "at": [140, 1050]},
    {"child": "birthdayFreeSpinPanel", "class": "BirthdayFreespinLayer", "at": [40, 300]},
    {"child": "freeSpinPanel", "class": "FreespinLayer", "at": [40, 218]},
    {"child": "developerModeBanner", "class": "DevBanner"}]}

classes["SelectGameFunMode"] = {"size": [640, 1136], "layers": lobby_common + [
    text("", [48, 60, 450, 56], 42, CHARCOAL, True, "left", "PLAY FOR FUN"),
    text("", [48, 124, 450, 56], 20, "#9A6B52", False, "left", "Pick a game - fun credits, no account needed.", wrap=True),
    {"child": "soundOnOffPlaceholder", "class": "@holder", "at": [520, 74]}] + game_grid() + [
    {"child": "goBackBut", "class": "BtnBack", "at": [140, 996]},
    {"child": "developerModeBanner", "class": "DevBanner"}]}

# ---------------------------------------------------------------- free-spin offers
cake = (svg("birthday_card.svg", 560, 520, card(560, 520) +
            '<rect x="200" y="110" width="160" height="80" rx="12" fill="#F5793A" stroke="#1E1E24" stroke-width="4"/>'
            '<path d="M200 132 C220 150 240 124 260 142 C280 160 300 124 320 142 C340 160 350 130 360 138" stroke="#FFF4EC" stroke-width="8" fill="none"/>'
            '<rect x="180" y="186" width="200" height="14" rx="7" fill="#1E1E24"/>'
            + "".join(f'<rect x="{x}" y="72" width="10" height="38" rx="3" fill="#FFB38A" stroke="#1E1E24" stroke-width="3"/>'
                      f'<path d="M{x+5} 50 C{x+14} 60 {x+10} 68 {x+5} 70 C{x} 68 {x-4} 60 {x+5} 50 Z" fill="#FFD23F" stroke="#DE5415" stroke-width="2"/>'
                      for x in (230, 275, 320))
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>' for x, y, c in
                      [(110, 80, "#2BB673"), (450, 70, "#4C8DFF"), (130, 170, "#E5484D"), (430, 160, "#FFD23F"),
                       (90, 130, "#FFD23F"), (470, 120, "#E5484D")])))
classes["BirthdayFreespinLayer"] = {"size": [560, 520], "layers": [
    {"svg": cake},
    text("", [30, 218, 500, 46], 36, CHARCOAL, True, "center", "Happy birthday!"),
    text("", [30, 266, 500, 36], 24, "#9A6B52", False, "center", "Free spins for you."),
    {"child": "yesBtn", "class": "BtnYes", "at": [100, 322]},
    {"child": "noBtn", "class": "BtnNo", "at": [100, 408]},
    {"child": "closeBtn", "class": "BtnClose", "at": [480, 16]}]}

banner = svg("freespin_banner.svg", 359, 328,
             '<rect x="4" y="8" width="351" height="316" rx="26" fill="#000000" fill-opacity="0.2"/>'
             f'<rect x="2" y="2" width="355" height="316" rx="26" fill="url(#b)" stroke="{CHARCOAL}" stroke-width="4"/>'
             + "".join(f'<path d="M180 120 L{180 + 260*math.cos(a-0.09):.0f} {120 + 260*math.sin(a-0.09):.0f} L{180 + 260*math.cos(a+0.09):.0f} {120 + 260*math.sin(a+0.09):.0f} Z" fill="#FFFFFF" fill-opacity="0.12"/>' for a in [k*math.pi/8 for k in range(16)]) +
             f'<polygon points="{STAR(180, 118, 82, 36)}" fill="url(#s)" stroke="{CHARCOAL}" stroke-width="5" stroke-linejoin="round"/>'
             f'<rect x="24" y="214" width="311" height="84" rx="16" fill="{CHARCOAL}"/>',
             lg("b", "#F5793A", "#B93C0B") + lg("s", "#FFE58A", "#F2B233"))
classes["FreeSpinImage"] = {"size": [358.7, 328.1], "frames": 5, "layers": [
    {"svg": banner, "frames": "1-4"},
    text("", [28, 228, 303, 56], 40, "#FFD23F", True, "center", "FREISPIELE", frames="1"),
    text("", [28, 228, 303, 56], 40, "#FFD23F", True, "center", "FREE SPINS", frames="2"),
    text("", [28, 232, 303, 50], 34, "#FFD23F", True, "center", "OTÁČKY ZDARMA", frames="3-4")]}
classes["FreespinLayer"] = {"size": [560, 700], "layers": [
    {"svg": svg("freespin_card.svg", 560, 700, card(560, 700))},
    text("FreeSpinHeaderTxt", [30, 30, 440, 44], 30, CHARCOAL, True, "left"),
    {"child": "FreeSpinImage", "class": "FreeSpinImage", "at": [100.65, 120]},
    text("FreeSpinInfoTxt", [40, 500, 480, 160], 22, CHARCOAL, False, "center", wrap=True),
    {"child": "closeBtn", "class": "BtnClose", "at": [480, 16]}]}

# ---------------------------------------------------------------- update screens
classes["Update"] = {"size": [640, 1136], "layers": [
    {"svg": svg("update_card.svg", 560, 660, card(560, 660)), "at": [40, 270]},
    text("", [60, 300, 520, 48], 34, CHARCOAL, True, "center", "Update available"),
    text("versionTxt", [60, 350, 520, 24], 14, "#9A6B52", False, "center"),
    text("messageTxt", [60, 384, 520, 200], 22, CHARCOAL, False, "center", wrap=True),
    text("updateIsRequiredInfoTxt", [60, 592, 520, 30], 20, "#E5484D", True, "center", "This update is required."),
    {"child": "updateBut", "class": "BtnUpdate", "at": [140, 632]},
    {"child": "closeAppBut", "class": "BtnCloseApp", "at": [140, 724]},
    {"child": "quitUpdateBut", "class": "BtnLater", "at": [140, 816]}]}
classes["UpdateRememberGui"] = {"size": [640, 1136], "layers": [
    {"svg": svg("remember_card.svg", 560, 420, card(560, 420)), "at": [40, 360]},
    text("", [60, 390, 520, 44], 30, CHARCOAL, True, "center", "Remind me about updates"),
    {"child": "butRemEverytime", "class": "BtnRemEvery", "at": [140, 456]},
    {"child": "butRemNextWeek", "class": "BtnRemWeek", "at": [140, 548]},
    {"child": "butRemNever", "class": "BtnRemNever", "at": [140, 640]},
    text("test", [60, 730, 520, 20], 14, "#9A6B52", False, "center")]}

# One class a block and one layer a line, so that a change reads as a change of the art.
def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))

def describe(library, all_classes):
    text = f'{{\n  "library": "{library}",\n  "classes": {{\n'
    names = list(all_classes)
    for n, name in enumerate(names):
        body = dict(all_classes[name])
        layers = body.pop("layers")
        head = compact(body)[1:-1]
        text += f'    "{name}": {{{head + ", " if head else ""}"layers": [\n'
        text += ",\n".join("      " + compact(layer) for layer in layers)
        text += "\n    ]}" + ("," if n + 1 < len(names) else "") + "\n"
    return text + "  }\n}\n"

LIBRARY.write(ROOT, describe)
print(len(classes), "classes", len(LIBRARY.svgs), "pictures")
