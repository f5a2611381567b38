#!/usr/bin/env python3
"""Draws the pictures of the Flash lesson pages.

    make_lesson_pictures.py [ASSETS_DIR]

Writes under ASSETS_DIR (default: the assets/ folder of this repository):

  <screen>/background.svg  the notebook page of each of the 57 lesson screens:
                           family-coloured bands, the row of tabs (the page's
                           own tab joined to the page), a frame for the player
  common/close.svg         the close button shown in every page's lower left
  tout/Image2.svg          the still picture of the tubers page (potato plant)
  tout3/Image1.svg         the still picture of the bulbs page (onion bulb)

Every position below is the one the program gives the control, in twips
(15 twips = 1 design pixel). The output depends on nothing but this file, so
every run writes the same bytes.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures.notebook import *  # noqa: E402,F401,F403

def leaders(cx, cy, width, colour, targets):
    """Leader lines from the side of a tag to the parts it names, each ending in a dot."""
    items = []
    for tx, ty in targets:
        sx = cx - width / 2 if tx < cx else cx + width / 2
        items.append(line(sx, cy, tx, ty, stroke=colour, stroke_width=1.8))
        items.append(circle(tx, ty, 3.4, fill=colour, stroke="#3a2a1a", stroke_width=1))
    return items


def tag(cx, cy, label, width, colour, target=None, size=21, line_colour=None):
    items = []
    if target is not None:
        items += leaders(cx, cy, width, line_colour or colour, [target])
    items.append(rect(cx - width / 2, cy - 16, width, 32, rx=16, fill="#ffffff", stroke=colour,
                      stroke_width=2))
    items.append(text(cx, cy + size * 0.32, label, size, ARABIC, fill=shade(colour, 0.3)))
    return items


def title_plate(x_right, y, label, colour, width):
    return [rect(x_right - width, y - 26, width, 40, rx=12, fill=colour),
            text(x_right - 16, y + 3, label, 26, ARABIC, anchor="end", fill="#ffffff")]


# --------------------------------------------------------------------------
# Tubers: a potato plant with its tubers underground (15210 x 8010 twips)

GROUND = 236


def blob(cx, cy, rx, ry, wobble, phase, count=10, angle=0.0):
    points = []
    ca, sa = math.cos(angle), math.sin(angle)
    for i in range(count):
        t = 2 * math.pi * i / count
        k = 1 + wobble * math.sin(3 * t + phase) + wobble * 0.5 * math.cos(5 * t + 2 * phase)
        px, py = rx * k * math.cos(t), ry * k * math.sin(t)
        points.append((cx + px * ca - py * sa, cy + px * sa + py * ca))
    return smooth_closed(points)


def tuber(cx, cy, rx, ry, phase, angle=0.0, old=False):
    fill = "url(#oldTuber)" if old else "url(#tuber)"
    stroke = "#6e4a22" if old else "#9a6a2c"
    items = [path(blob(cx, cy, rx, ry, 0.06, phase, angle=angle), fill=fill, stroke=stroke,
                  stroke_width=1.6)]
    ca, sa = math.cos(angle), math.sin(angle)
    for ex, ey in ((-0.45, -0.3), (0.2, 0.35), (0.55, -0.15)):
        px, py = ex * rx, ey * ry
        x, y = cx + px * ca - py * sa, cy + px * sa + py * ca
        items.append(path("M%s Q%s %s" % (pts([(x - 3.5, y)]), pts([(x, y + 3)]), pts([(x + 3.5, y)])),
                          fill="none", stroke=stroke, stroke_width=1.4, stroke_linecap="round"))
    return items


def compound_leaf(x0, y0, x1, y1, scale=1.0):
    """A petiole from (x0, y0) to (x1, y1) with three pairs of leaflets and a tip."""
    items = [path("M%s Q%s %s" % (pts([(x0, y0)]), pts([((x0 + x1) / 2, (y0 + y1) / 2 - 8)]), pts([(x1, y1)])),
                  fill="none", stroke="#3e7d2a", stroke_width=2.4, stroke_linecap="round")]
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    deg = math.degrees(math.atan2(dy, dx))
    for f, size in ((0.38, 0.8), (0.64, 0.95), (0.86, 0.85)):
        bx, by = x0 + dx * f, y0 + dy * f - 4
        for side in (-1, 1):
            cx = bx - uy * side * 11 * scale
            cy = by + ux * side * 11 * scale
            items.append(ellipse(0, 0, 12 * size * scale, 6.5 * size * scale, fill="url(#leaf)",
                                 stroke="#2f6b20", stroke_width=1,
                                 transform="translate(%s %s) rotate(%s)" % (num(cx), num(cy),
                                                                              num(deg + side * 55))))
    items.append(ellipse(0, 0, 15 * scale, 8.5 * scale, fill="url(#leaf)", stroke="#2f6b20", stroke_width=1,
                         transform="translate(%s %s) rotate(%s)" % (num(x1 + ux * 10 * scale),
                                                                      num(y1 + uy * 10 * scale), num(deg))))
    return items


def potato_flower(cx, cy):
    items = [ellipse(0, 0, 4.5, 7.5, fill="#f4ecfb", stroke="#9a82c4", stroke_width=0.8,
                     transform="translate(%s %s) rotate(%d) translate(0 -6)" % (num(cx), num(cy), a))
             for a in range(0, 360, 72)]
    items.append(circle(cx, cy, 3.2, fill="#f6c430", stroke="#c99612", stroke_width=0.8))
    return items


def tubers_picture():
    w, h = 1014, 534
    green = "#2e7d32"
    brown = "#6d4422"
    under = "#fff1d6"           # leader lines over the dark soil
    defs = [
        vgradient("sky", [(0, "#d7effc"), (1, "#f5fbff")]),
        vgradient("soil", [(0, "#a8743f"), (0.5, "#8d5c2e"), (1, "#6d4422")]),
        rgradient("tuber", [(0, "#f1d9a0"), (0.7, "#ddb66e"), (1, "#c79a52")], cx=0.4, cy=0.35, r=0.7),
        rgradient("oldTuber", [(0, "#b89460"), (1, "#7c5a30")], cx=0.4, cy=0.35, r=0.7),
        vgradient("leaf", [(0, "#7cc35a"), (1, "#4c9a34")]),
        vgradient("card", [(0, "#ffffff"), (1, "#f3f8ee")]),
    ]
    body = [rect(0, 0, w, GROUND, fill="url(#sky)"), rect(0, GROUND, w, h - GROUND, fill="url(#soil)")]
    # Soil texture: a few darker streaks and stones.
    for y, x1, x2 in ((300, 30, 180), (372, 700, 780), (500, 40, 190), (508, 560, 760), (516, 250, 420)):
        body.append(path("M%s Q%s %s" % (pts([(x1, y)]), pts([((x1 + x2) / 2, y - 6)]), pts([(x2, y)])),
                         fill="none", stroke="#5e3a1b", stroke_opacity=0.35, stroke_width=2,
                         stroke_linecap="round"))
    for x, y, r in ((60, 262, 5), (742, 300, 4), (760, 488, 6), (236, 380, 4), (560, 516, 5), (250, 468, 4)):
        body.append(ellipse(x, y, r * 1.4, r, fill="#c9a27a", stroke="#6d4422", stroke_width=0.8))

    # Underground: fibrous roots, thick pale stolons ending in the new tubers.
    fx = 470                    # the foot of the plant
    for i in range(9):
        f = i / 8.0 - 0.5
        x0, x1 = fx + f * 16, fx + f * 130
        y1 = 392 - abs(f) * 50
        bend = 12 if i % 2 else -12
        body.append(path("M%s Q%s %s" % (pts([(x0, 272)]), pts([((x0 + x1) / 2 + bend, 330)]), pts([(x1, y1)])),
                         fill="none", stroke="#eadcbc", stroke_width=1.4, stroke_linecap="round"))
    new_tubers = [(330, 318, 46, 28, 0.3, -0.2), (352, 452, 44, 28, 1.9, 0.25),
                  (494, 480, 36, 22, 5.0, 0.0), (612, 334, 40, 26, 2.6, 0.15), (652, 452, 50, 30, 4.1, -0.1)]
    stolons = ["M456 262 C420 270 390 290 372 306", "M460 272 C430 330 400 390 380 428",
               "M468 276 C460 360 480 420 490 458", "M488 264 C530 270 570 300 584 318",
               "M486 272 C540 320 600 380 622 424"]
    for d in stolons:
        body.append(path(d, fill="none", stroke="#c9ad74", stroke_width=5.5, stroke_linecap="round"))
        body.append(path(d, fill="none", stroke="#f3e8cc", stroke_width=3, stroke_linecap="round"))
    for cx, cy, rx, ry, phase, angle in new_tubers:
        body += tuber(cx, cy, rx, ry, phase, angle)
    body += tuber(fx, 258, 30, 20, 0.7, old=True)
    body.append(path("M0 %d Q250 %d 500 %d T1014 %d" % (GROUND, GROUND - 5, GROUND, GROUND),
                     fill="none", stroke="#5b8f2e", stroke_width=5, stroke_linecap="round"))

    # The plant: three leafy aerial stems from one foot.
    stems = [("M470 %d C466 180 454 130 442 72" % GROUND, (442, 72)),
             ("M472 %d C480 176 502 124 522 58" % GROUND, (522, 58)),
             ("M468 %d C450 200 406 170 370 128" % GROUND, (370, 128))]
    for d, _ in stems:
        body.append(path(d, fill="none", stroke="#3e7d2a", stroke_width=5.5, stroke_linecap="round"))
    leaves = [((450, 168), (388, 150)), ((456, 120), (500, 96)), ((446, 96), (396, 64)),
              ((490, 150), (556, 148)), ((510, 96), (570, 88)), ((406, 156), (346, 176)),
              ((382, 136), (326, 112)), ((462, 196), (412, 214)), ((500, 120), (548, 112))]
    for (x0, y0), (x1, y1) in leaves:
        body += compound_leaf(x0, y0, x1, y1, 0.95)
    for x, y in (s[1] for s in stems):
        body.append(path("M%s L%s" % (pts([(x, y + 6)]), pts([(x, y - 4)])), stroke="#3e7d2a",
                         stroke_width=2, fill="none"))
        body += potato_flower(x, y - 10)

    # A card: a tuber sprouting from its eyes, which is how tubers make new plants.
    body.append(rect(20, 14, 196, 206, rx=14, fill="url(#card)", stroke=green, stroke_width=2))
    body += tuber(118, 112, 56, 34, 1.2, 0.1)
    for sx, sy, ex, ey in ((78, 100, 58, 58), (128, 86, 134, 44), (166, 108, 190, 72)):
        body.append(path("M%s Q%s %s" % (pts([(sx, sy)]), pts([((sx + ex) / 2 + 6, (sy + ey) / 2)]),
                                            pts([(ex, ey)])),
                         fill="none", stroke="#7fb341", stroke_width=4, stroke_linecap="round"))
        body.append(ellipse(ex, ey - 3, 4, 6, fill="#a5d16b", stroke="#5f8f2a", stroke_width=0.8))
    body.append(text(118, 170, "درنة تنبت", 20, ARABIC, fill=shade(green, 0.2)))

    body += title_plate(w - 14, 42, "الدرنات: نبات البطاطس", green, 330)
    for (cx, cy), label, target in [((880, 96), "أوراق", (578, 88)),
                                    ((880, 166), "ساق هوائية", (477, 200)),
                                    ((880, 236), "سطح التربة", (760, 235))]:
        body += tag(cx, cy, label, 150, green, target)
    for (cx, cy), label, target in [((880, 300), "ساق أرضية", (545, 283)),
                                    ((880, 390), "درنة البطاطس", (676, 440)),
                                    ((112, 282), "الدرنة الأم", (446, 252)),
                                    ((112, 398), "جذور", (432, 384))]:
        body += tag(cx, cy, label, 150, brown, target, line_colour=under)
    body += tag(118, 198, "برعم (عين)", 130, green, (166, 106))
    return document(w, h, defs, body)


# --------------------------------------------------------------------------
# Bulbs: an onion bulb cut lengthwise, and a whole one (15255 x 7935 twips)

def bulb_outline(cx, base, width, height, neck):
    """An onion's outline resting on its disc: wide belly, narrow neck."""
    half = width / 2
    top = base - height
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 22, base)]),
        pts([(cx - half - 10, base - 6)]), pts([(cx - half - 14, base - height * 0.62)]),
        pts([(cx - neck, top + height * 0.16)]),
        pts([(cx - neck * 0.6, top + 6)]), pts([(cx - neck * 0.3, top)]), pts([(cx, top)]),
        pts([(cx + neck * 0.3, top)]), pts([(cx + neck * 0.6, top + 6)]),
        pts([(cx + neck, top + height * 0.16)]),
        pts([(cx + half + 14, base - height * 0.62)]), pts([(cx + half + 10, base - 6)]),
        pts([(cx + 22, base)])))


def onion_leaves(cx, top, spread, height):
    items = []
    for dx, lean, width in ((-spread, -34, 9), (0, 6, 10), (spread, 40, 9)):
        x0 = cx + dx * 0.2
        x1 = cx + dx + lean
        d = "M%s Q%s %s" % (pts([(x0, top)]), pts([(x0 + dx * 0.4, top - height * 0.6)]),
                             pts([(x1, top - height)]))
        items.append(path(d, fill="none", stroke="#3f8f3a", stroke_width=width, stroke_linecap="round"))
        items.append(path(d, fill="none", stroke="#8fcf6a", stroke_width=width * 0.3,
                          stroke_linecap="round", stroke_opacity=0.8))
    return items


def roots(cx, base, count, spread, length, colour):
    items = []
    for i in range(count):
        f = (i + 0.5) / count - 0.5
        x0 = cx + f * spread
        x1 = cx + f * spread * 2.2
        wiggle = 8 if i % 2 else -8
        items.append(path("M%s Q%s %s" % (pts([(x0, base)]), pts([((x0 + x1) / 2 + wiggle, base + length * 0.55)]),
                                          pts([(x1, base + length - abs(f) * 20)])),
                          fill="none", stroke=colour, stroke_width=2, stroke_linecap="round"))
    return items


def bulbs_picture():
    w, h = 1017, 529
    purple = "#8e3b6e"
    brown = "#8a5a22"
    bud_green = "#5f8f25"
    defs = [
        vgradient("bg", [(0, "#fbf7ef"), (1, "#f3ecdf")]),
        vgradient("skin", [(0, "#d9a05a"), (1, "#a8692a")]),
        vgradient("scale", [(0, "#fffaf0"), (1, "#f7ecd6")]),
        vgradient("disc", [(0, "#e5d2a2"), (1, "#c7ab6d")]),
        vgradient("bud", [(0, "#d7ec9a"), (1, "#9fcb55")]),
        vgradient("earth", [(0, "#b98a5a"), (1, "#8d6239")]),
    ]
    body = [rect(0, 0, w, h, fill="url(#bg)")]

    # The whole onion on the left, its roots in the earth.
    ox, obase = 150, 372
    body.append(path("M32 %s Q90 %s 150 %s T268 %s Q290 440 252 474 Q150 492 48 474 Q10 440 32 %s Z" % (
        num(obase - 6), num(obase - 16), num(obase - 4), num(obase - 6), num(obase - 6)), fill="url(#earth)"))
    body += onion_leaves(ox, obase - 150, 26, 150)
    body += roots(ox, obase, 9, 46, 76, "#f1e3c4")
    body.append(path(bulb_outline(ox, obase, 160, 156, 16), fill="url(#skin)", stroke="#7a4a1a", stroke_width=2))
    for dx in (-44, -20, 4, 28):
        body.append(path("M%s Q%s %s" % (pts([(ox + dx * 0.4, obase - 146)]), pts([(ox + dx * 1.9, obase - 80)]),
                                          pts([(ox + dx * 0.5, obase - 4)])),
                         fill="none", stroke="#7a4a1a", stroke_opacity=0.45, stroke_width=1.4))
    body.append(text(ox, 508, "بصلة كاملة", 22, ARABIC, fill="#5b3a12"))

    # The bulb cut lengthwise, in the middle.
    cx, base = 520, 392
    body += onion_leaves(cx, base - 214, 34, 170)
    body += roots(cx, base + 18, 13, 80, 84, "#b49a6c")
    body.append(path(bulb_outline(cx, base, 270, 240, 20), fill="url(#skin)", stroke="#7a4a1a",
                     stroke_width=2))
    # Nested fleshy leaves, each a little smaller, all springing from the disc;
    # the thin brown rim left outside them is the dry skin.
    for i in range(6):
        f = 0.95 - i * 0.14
        body.append(path(bulb_outline(cx, base - 2, 270 * f - 6, 236 * (0.55 + 0.45 * f), 16 * f + 4),
                         fill="url(#scale)", stroke="#c68bb0", stroke_width=2.2))
    # The terminal bud in the centre and two lateral buds at the foot of the leaves.
    body.append(path("M%s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 15, base - 14)]), pts([(cx - 18, base - 60)]), pts([(cx - 6, base - 104)]),
        pts([(cx, base - 122)]), pts([(cx + 6, base - 104)]), pts([(cx + 18, base - 60)]),
        pts([(cx + 15, base - 14)])), fill="url(#bud)", stroke=bud_green, stroke_width=1.6))
    body.append(path("M%s L%s" % (pts([(cx, base - 20)]), pts([(cx, base - 112)])), stroke=bud_green,
                     stroke_width=1.2, fill="none"))
    for side in (-1, 1):
        bx = cx + side * 52
        body.append(path("M%s Q%s %s Q%s %s Z" % (
            pts([(bx - 8, base - 10)]), pts([(bx + side * 2 - 4, base - 40)]), pts([(bx + side * 6, base - 46)]),
            pts([(bx + 10, base - 30)]), pts([(bx + 8, base - 10)])),
            fill="url(#bud)", stroke=bud_green, stroke_width=1.4))
    # The disc: the very short stem the leaves grow from.
    body.append(path("M%s Q%s %s L%s Q%s %s Z" % (
        pts([(cx - 96, base - 6)]), pts([(cx, base - 22)]), pts([(cx + 96, base - 6)]),
        pts([(cx + 70, base + 18)]), pts([(cx, base + 26)]), pts([(cx - 70, base + 18)])),
        fill="url(#disc)", stroke="#8f7438", stroke_width=1.8))
    body.append(text(cx, 516, "مقطع طولي لبصلة", 22, ARABIC, fill="#5b3a12"))

    body += title_plate(w - 14, 42, "البصلات: بصلة البصل", purple, 300)
    for (tx, ty), label, colour, target in [((880, 110), "أوراق هوائية", "#3f8f3a", (545, 102)),
                                            ((880, 182), "غلاف جاف", brown, (573, 210)),
                                            ((880, 250), "أوراق لحمية", purple, (602, 276)),
                                            ((880, 320), "براعم", bud_green, (527, 300)),
                                            ((880, 392), "قرص", "#8f7438", (596, 394)),
                                            ((880, 462), "جذور", brown, (584, 452))]:
        body += tag(tx, ty, label, 150, colour, target)
    body += leaders(880, 320, 150, bud_green, [(577, 360)])
    return document(w, h, defs, body)


# --------------------------------------------------------------------------

def write(root, relative, content):
    full = os.path.join(root, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    count = 0
    for family in families():
        for page in family.pages:
            write(root, os.path.join(page.screen, "background.svg"), background(family, page))
            count += 1
    write(root, os.path.join("common", "close.svg"), close_picture())
    write(root, os.path.join("tout", "Image2.svg"), tubers_picture())
    write(root, os.path.join("tout3", "Image1.svg"), bulbs_picture())
    print("%d lesson backgrounds and 3 pictures written under %s" % (count, os.path.normpath(root)))


if __name__ == "__main__":
    main()
