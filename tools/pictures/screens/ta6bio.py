"""ta6bio: the six methods of vegetative propagation, each a drawing on a
card with its name printed under it where its drop target lies; the
instruction, the score in an ellipse headed by the word for the mark, and the
corner picture with its two buttons, erase and keep."""

import math

from ..nature import leaf
from ._common import *  # noqa: F401,F403

GROUND = "#f3f6ec"
CARD_W, CARD_H = 230, 204
INSTRUCTION = ["أعط لكل وثيقة من الوثائق التالية، التي تمثل طرق التكاثر الخضري عند النباتات،",
               "الاسم المناسب من بين الكلمات المعطاة:"]
MARK = "النقطة"
SOIL_Y = 142


def defs():
    return [
        vgradient("sky", [(0, "#dff1fb"), (1, "#f7fcff")]),
        vgradient("soil", [(0, "#a8743f"), (1, "#7d4f27")]),
        vgradient("leaf", [(0, "#8fd05c"), (1, "#4f9a2c")]),
        rgradient("tuber", [(0, "#f1d9a0"), (0.7, "#ddb66e"), (1, "#c79a52")], cx=0.4, cy=0.35, r=0.7),
        rgradient("oldTuber", [(0, "#b89460"), (1, "#7c5a30")], cx=0.4, cy=0.35, r=0.7),
        rgradient("bulb", [(0, "#f6e3c9"), (1, "#c98f5a")], cx=0.45, cy=0.4, r=0.7),
        rgradient("berry", [(0, "#ff8a80"), (1, "#c62828")], cx=0.4, cy=0.35, r=0.7),
        vgradient("bark", [(0, "#9b6b3d"), (1, "#6d4422")]),
        vgradient("erase", [(0, "#f3837a"), (1, "#c0392b")]),
        vgradient("keep", [(0, "#7fc6f0"), (1, "#2874a6")]),
    ]


def stem(d, width=3.2, colour="#4f8a2a"):
    return [path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


def roots(x, y, spread, length, colour="#eadcbc", count=5, width=1.4):
    items = []
    for i in range(count):
        f = i / (count - 1.0) - 0.5 if count > 1 else 0
        x1, y1 = x + f * spread * 2, y + length * (1 - abs(f) * 0.5)
        items.append(path("M%s Q%s %s" % (pts([(x, y)]), pts([(x + f * spread, y + length * 0.5)]), pts([(x1, y1)])),
                          fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
    return items


def scene():
    """Sky and soil of a card."""
    return [rect(0, 0, CARD_W, SOIL_Y, fill="url(#sky)"),
            path("M0 %d Q60 %d 115 %d T230 %d L230 %d L0 %d Z" % (SOIL_Y, SOIL_Y - 4, SOIL_Y, SOIL_Y, CARD_H, CARD_H),
                 fill="url(#soil)"),
            path("M0 %d Q60 %d 115 %d T230 %d" % (SOIL_Y, SOIL_Y - 4, SOIL_Y, SOIL_Y), fill="none",
                 stroke="#5b8f2e", stroke_width=3)]


# --------------------------------------------------------------------------
# The six methods, each on a card of 230 x 212

def layering():
    """A branch of a shrub bent down into the soil and pegged there: it roots
    where it is buried and its tip rises as a new plant."""
    items = scene()
    items += stem("M52 142 C50 110 54 80 50 40", 6, "#6d4422")
    items += stem("M51 96 C40 80 30 70 20 58", 3, "#6d4422")
    items += stem("M52 74 C64 60 74 54 84 44", 3, "#6d4422")
    for (x0, y0), (x1, y1) in (((50, 42), (38, 20)), ((50, 42), (66, 22)), ((20, 58), (6, 44)),
                               ((20, 58), (22, 36)), ((84, 44), (100, 34)), ((84, 44), (80, 24)),
                               ((40, 80), (24, 84)), ((66, 60), (74, 72))):
        items += leaf(x0, y0, x1, y1, 6)
    # The long branch: down into the soil, along under it, and up again.
    items += stem("M52 112 C90 86 130 110 140 150 C146 166 160 168 170 160 C176 150 176 130 178 104", 4.5, "#6d4422")
    for (x0, y0), (x1, y1) in (((96, 98), (92, 80)), ((116, 104), (128, 90)), ((178, 106), (164, 86)),
                               ((178, 106), (194, 88)), ((177, 124), (194, 118))):
        items += leaf(x0, y0, x1, y1, 6)
    items += roots(158, 168, 16, 30)
    # The peg holding it down.
    items.append(path("M150 132 L150 176 M166 132 L166 176 M146 132 L170 132", fill="none", stroke="#3c2a18",
                      stroke_width=3, stroke_linecap="round"))
    items += roots(52, 144, 20, 40)
    return items


def grafting():
    """A cleft graft: a scion cut to a wedge set in the split stock, bound."""
    items = scene()
    items += roots(115, 146, 28, 46, colour="#d9c59a", count=6, width=1.8)
    # The stock, cut flat and split.
    items.append(path("M100 146 L102 96 L113 96 L115 106 L117 96 L128 96 L130 146 Z", fill="url(#bark)",
                      stroke="#4a2e16", stroke_width=1.3, stroke_linejoin="round"))
    items.append(ellipse(115, 96, 13, 3, fill="#e8d2a6", stroke="#4a2e16", stroke_width=1))
    # The scion: its wedge in the cleft, its buds and young leaves above.
    items.append(path("M109 64 L121 64 L120 100 L115 112 L110 100 Z", fill="#7a9a3a", stroke="#3d5a1a",
                      stroke_width=1.2, stroke_linejoin="round"))
    items += stem("M115 66 C114 50 116 36 115 20", 5, "#7a9a3a")
    for (x0, y0), (x1, y1) in (((115, 24), (96, 10)), ((115, 24), (134, 8)), ((115, 44), (94, 40)),
                               ((115, 56), (138, 50))):
        items += leaf(x0, y0, x1, y1, 7)
    for by in (34, 50):
        items.append(ellipse(119, by, 2.6, 3.6, fill="#a5c85a", stroke="#3d5a1a", stroke_width=0.7))
    # The binding round the union.
    for y in (80, 88, 96, 104):
        items.append(path("M98 %d L132 %d" % (y + 5, y - 3), fill="none", stroke="#e2c27a", stroke_width=4,
                          stroke_linecap="round"))
        items.append(path("M98 %d L132 %d" % (y + 5, y - 3), fill="none", stroke="#a07a2a", stroke_width=0.8))
    # Beside it, the two parts before they are joined.
    items.append(path("M172 70 L184 70 L183 104 L178 116 L173 104 Z", fill="#7a9a3a", stroke="#3d5a1a",
                      stroke_width=1.2, stroke_linejoin="round"))
    items += stem("M178 72 C177 60 179 50 178 40", 4, "#7a9a3a")
    items += leaf(178, 44, 196, 32, 6)
    items.append(path("M40 146 L42 108 L53 108 L55 118 L57 108 L68 108 L70 146 Z", fill="url(#bark)",
                      stroke="#4a2e16", stroke_width=1.3, stroke_linejoin="round"))
    items += roots(55, 146, 18, 34, colour="#d9c59a")
    return items


def cuttings():
    """Pieces of stem planted in the soil: roots grow from their buried end."""
    items = scene()
    for x, top, tilt in ((80, 40, -4), (150, 56, 5)):
        base = SOIL_Y + 30
        items += stem("M%s L%s" % (pts([(x + tilt * 0.3, base)]), pts([(x, top)])), 6, "#6b8a34")
        # The slanted cut at the foot and the buds along the stem.
        items.append(path("M%s L%s" % (pts([(x - 3 + tilt * 0.3, base + 3)]), pts([(x + 3 + tilt * 0.3, base - 3)])),
                          fill="none", stroke="#3d5a1a", stroke_width=1.2))
        for by in (top + 40, top + 70):
            items.append(ellipse(x + 4, by, 2.5, 3.6, fill="#a5c85a", stroke="#3d5a1a", stroke_width=0.7))
        items += leaf(x, top + 4, x - 24, top - 16, 7)
        items += leaf(x, top + 4, x + 24, top - 18, 7)
        items += leaf(x, top + 16, x - 22, top + 10, 6)
        items += roots(x + tilt * 0.3, base - 4, 16, 30, count=6)
    return items


def tubers():
    """A potato plant: new tubers on the underground stems, the old one
    between them."""
    items = scene()
    for d in ("M115 150 C100 156 86 166 72 172", "M116 152 C120 170 128 184 140 190",
              "M117 150 C136 152 156 160 170 166"):
        items += stem(d, 3, "#e6d3a6")
    for cx, cy, rx, ry, a in ((62, 176, 20, 13, -10), (148, 192, 19, 12, 8), (180, 168, 17, 11, 0)):
        items.append(ellipse(cx, cy, rx, ry, fill="url(#tuber)", stroke="#9a6a2c", stroke_width=1.4,
                             transform="rotate(%d %d %d)" % (a, cx, cy)))
        for ex, ey in ((-7, -3), (6, 3)):
            items.append(path("M%s q3 2 6 0" % pts([(cx + ex - 3, cy + ey)]), fill="none", stroke="#9a6a2c",
                              stroke_width=1))
    items.append(ellipse(112, 154, 16, 10, fill="url(#oldTuber)", stroke="#6e4a22", stroke_width=1.4))
    items += roots(114, 160, 14, 26, count=5)
    for d in ("M114 144 C112 110 104 80 96 50", "M116 144 C118 110 128 80 140 56"):
        items += stem(d, 3.6)
    for (x0, y0), (x1, y1) in (((104, 90), (80, 82)), ((100, 70), (78, 56)), ((96, 52), (88, 32)),
                               ((96, 52), (110, 34)), ((124, 96), (148, 92)), ((132, 74), (154, 64)),
                               ((140, 58), (150, 38)), ((140, 58), (128, 40)), ((110, 118), (88, 112))):
        items += leaf(x0, y0, x1, y1, 6)
    return items


def bulbs():
    """An onion bulb cut lengthwise (fleshy scales round the bud, the flat
    stem and its roots) and a young bulb growing beside it."""
    items = scene()
    cx, base = 100, 160
    items += roots(cx, base + 6, 26, 36, count=7)
    items.append(path("M%s L%s" % (pts([(cx - 22, base + 4)]), pts([(cx + 22, base + 4)])), stroke="#8a6a3a",
                      stroke_width=7, stroke_linecap="round"))
    for k, (w, h, fill) in enumerate(((46, 98, "#c98f5a"), (38, 86, "url(#bulb)"), (30, 74, "#f6e3c9"),
                                      (22, 62, "#f3dcbc"), (14, 50, "#f6e7cf"))):
        d = "M%s C%s %s %s C%s %s %s Z" % (
            pts([(cx, base - h)]), pts([(cx + w * 0.3, base - h * 0.7)]), pts([(cx + w * 1.1, base - h * 0.4)]),
            pts([(cx, base)]), pts([(cx - w * 1.1, base - h * 0.4)]), pts([(cx - w * 0.3, base - h * 0.7)]),
            pts([(cx, base - h)]))
        items.append(path(d, fill=fill, stroke="#8a5a2e" if k == 0 else "#c09a6a", stroke_width=1.4 if k == 0 else 1))
    items.append(path("M%s Q%s %s Q%s %s Z" % (pts([(cx - 4, base - 2)]), pts([(cx, base - 40)]),
                                               pts([(cx, base - 52)]), pts([(cx, base - 40)]), pts([(cx + 4, base - 2)])),
                      fill="#a5d16b", stroke="#5f8f2a", stroke_width=1))
    for d in ("M96 64 C90 40 84 24 74 8", "M100 62 C100 40 102 22 104 6", "M104 64 C112 44 120 30 132 16"):
        items += stem(d, 6, "#5fa33a")
    # The young bulb beside it.
    bx, bb = 176, 164
    items += roots(bx, bb + 2, 12, 20, count=5)
    items.append(path("M%s C%s %s %s C%s %s %s Z" % (pts([(bx, bb - 44)]), pts([(bx + 8, bb - 30)]),
                                                     pts([(bx + 24, bb - 16)]), pts([(bx, bb)]),
                                                     pts([(bx - 24, bb - 16)]), pts([(bx - 8, bb - 30)]),
                                                     pts([(bx, bb - 44)])),
                      fill="url(#bulb)", stroke="#8a5a2e", stroke_width=1.3))
    items += stem("M176 122 C174 100 172 86 168 70", 4.5, "#5fa33a")
    items += stem("M177 122 C180 104 184 92 190 80", 4.5, "#5fa33a")
    return items


def runners():
    """A strawberry plant sending a runner along the ground: where it touches
    the soil a new plant roots, and the runner goes on to the next."""
    items = scene()

    def rosette(x, s, fruit=False):
        out = []
        for dx, h in ((-18, 52), (2, 64), (20, 48)):
            tx, ty = x + dx * s, SOIL_Y - h * s
            out += stem("M%s Q%s %s" % (pts([(x, SOIL_Y - 2)]), pts([(x + dx * s * 0.3, SOIL_Y - h * s * 0.6)]),
                                       pts([(tx, ty)])), 2.4 * s, "#4f8a2a")
            for a in (-40, 0, 40):
                r = math.radians(a - 90 + dx)
                out += leaf(tx, ty, tx + math.cos(r) * 17 * s, ty + math.sin(r) * 17 * s, 6.5 * s)
        if fruit:
            for fx, fy in ((x - 30, SOIL_Y - 14), (x - 22, SOIL_Y - 8)):
                out.append(path("M%s C%s %s %s C%s %s %s Z" % (pts([(fx, fy - 7)]), pts([(fx + 8, fy - 7)]),
                                                               pts([(fx + 5, fy + 6)]), pts([(fx, fy + 9)]),
                                                               pts([(fx - 5, fy + 6)]), pts([(fx - 8, fy - 7)]),
                                                               pts([(fx, fy - 7)])),
                                fill="url(#berry)", stroke="#8e1b1b", stroke_width=0.9))
        out += roots(x, SOIL_Y + 2, 12 * s, 30 * s, count=5)
        return out

    items += stem("M52 %d C80 %d 100 %d 128 %d C150 %d 170 %d 196 %d" % (
        SOIL_Y - 4, SOIL_Y - 26, SOIL_Y - 24, SOIL_Y - 2, SOIL_Y - 20, SOIL_Y - 18, SOIL_Y - 2), 2.6, "#a0522d")
    items += rosette(52, 1.0, fruit=True)
    items += rosette(128, 0.75)
    items += rosette(196, 0.5)
    return items


DRAWINGS = {"Image7": layering, "Image8": grafting, "Image9": cuttings,
            "Image10": tubers, "Image11": bulbs, "Image12": runners}


def card(x, y, items):
    return ([rect(x + 2, y + 3, CARD_W, CARD_H, rx=12, fill="#000000", fill_opacity=0.1)] +
            ['<g transform="translate(%s %s)">' % (num(x), num(y))] + items + ["</g>"] +
            [rect(x, y, CARD_W, CARD_H, rx=12, fill="none", stroke="#6d8a4a", stroke_width=2.5)])


def corner_picture(box):
    """Two stacked buttons: erase above, keep below."""
    w, h = box[2] / 15.0, box[3] / 15.0
    body = [rect(0, 0, w, h, rx=8, fill="#e9eef2", stroke="#8a939e", stroke_width=1)]
    for y, word, fill in ((4, "مسح", "url(#erase)"), (52, "احتفاظ", "url(#keep)")):
        body.append(rect(4, y + 2, w - 8, 34, rx=9, fill="#000000", fill_opacity=0.18))
        body.append(rect(4, y, w - 8, 34, rx=9, fill=fill, stroke="#ffffff", stroke_width=1.5))
        body.append(rect(9, y + 2.5, w - 18, 5, rx=2.5, fill="#ffffff", fill_opacity=0.3))
        s, baseline = fit_name(word, "ar", 22, (4, y + 2, w - 8, 32))
        body.append(text(w / 2, baseline, word, s, ARABIC, fill="#ffffff"))
    return document(round(w), round(h), defs()[-2:], body)


def draw(data):
    screen = data["screen"]
    by = controls(data)
    body = [rect(0, 0, W, H, fill=GROUND)]
    ink = "#23401a"
    # The instruction along the top, right to left.
    for i, line_ in enumerate(INSTRUCTION):
        size = 21
        width = text_width(line_, size, ARABIC)
        body.append(text(W - 24 - width / 2, 34 + i * 32, line_, size, ARABIC, fill=ink))
    # The score in its ellipse, headed by the word for the mark.
    ring, (cx, cy, rx, ry) = score_ellipse(data, "Label2", "Label1", colour="#c0392b", ground="#ffffff",
                                           pad=(18, 9))
    body += ring
    s, baseline = fit_name(MARK, "ar", 24, (cx - 50, cy - ry - 36, 100, 34))
    body.append(text(cx, baseline, MARK, s, ARABIC, fill="#c0392b"))
    # The six cards, each above the target where its name is printed.
    for name, drawing in DRAWINGS.items():
        x, y, w, h = px(by[name]["box"])
        top = 166 if y < 500 else 440
        body += card(x + w / 2 - CARD_W / 2, top, drawing())
        word = by[name]["word"]
        s, baseline = fit_name(word, "ar", 26, (x, y, w, h))
        body.append(printed(x + w / 2, baseline, word, s, "ar", name))
    write("%s/background.svg" % screen, document(W, H, defs(), body))
    write("%s/Image14.svg" % screen, corner_picture(by["Image14"]["box"]))
    return 2 + pieces_and_targets(data, GROUND, max_size=22)
