"""The mouse and the frog as a dissection shows them: lying on their backs,
pinned by their four limbs; opened, with their organs; and their genital
apparatus. Schematic, as a school textbook draws them. Every function returns
SVG elements in pixels around a centre, at a scale s (1 = a mouse 330 px from
snout to the root of the tail)."""

import math

from .svg import *  # noqa: F401,F403

FUR = "#ece7e1"
FUR_EDGE = "#a79d92"
SKIN = "#f2b8b4"
SKIN_EDGE = "#c07b78"
MUSCLE = "#e48c86"
FROG_BELLY = "#f1ecc6"
FROG_BACK = "#79b24f"
FROG_EDGE = "#44702a"
PIN_HEADS = ("#d63b3b", "#2f6fd6", "#e2a11b", "#2f9e4f")
INK = "#1b2a4a"


def _p(points):
    return " ".join("%s" % pts([p]) for p in points)


def pin(x, y, k=0):
    return [line(x, y, x + 5, y - 9, stroke="#6d6d6d", stroke_width=1.6, stroke_linecap="round"),
            circle(x + 5, y - 10, 4.2, fill=PIN_HEADS[k % 4], stroke="#333333", stroke_width=0.8)]


def board(x, y, w, h, label=None):
    """A dissection tray: a dark wax bed in a metal rim."""
    return [rect(x + 4, y + 5, w, h, rx=14, fill="#000000", fill_opacity=0.18),
            rect(x, y, w, h, rx=14, fill="#b9c1c9", stroke="#7b8794", stroke_width=2),
            rect(x + 10, y + 10, w - 20, h - 20, rx=8, fill="#3c4550")]


# --------------------------------------------------------------------------
# The mouse


def mouse_points(cx, cy, s):
    """Landmarks of the mouse on its back (used by the cuts too)."""
    return {
        "chin": (cx, cy - 140 * s), "genital": (cx, cy + 95 * s),
        "hips": [(cx - 40 * s, cy + 78 * s), (cx + 40 * s, cy + 78 * s)],
        "feet": [(cx - 92 * s, cy + 128 * s), (cx + 92 * s, cy + 128 * s)],
        "shoulders": [(cx - 38 * s, cy - 62 * s), (cx + 38 * s, cy - 62 * s)],
        "paws": [(cx - 88 * s, cy - 92 * s), (cx + 88 * s, cy - 92 * s)],
    }


def _limb(a, b, width, colour, edge):
    return [line(a[0], a[1], b[0], b[1], stroke=edge, stroke_width=width + 2, stroke_linecap="round"),
            line(a[0], a[1], b[0], b[1], stroke=colour, stroke_width=width, stroke_linecap="round")]


def _paw(x, y, s, toes=5, angle=0):
    body = [circle(x, y, 6 * s, fill=SKIN, stroke=SKIN_EDGE, stroke_width=1)]
    for k in range(toes):
        a = math.radians(angle - 60 + k * 30)
        body.append(line(x, y, x + math.cos(a) * 11 * s, y + math.sin(a) * 11 * s, stroke=SKIN,
                         stroke_width=2.6 * s, stroke_linecap="round"))
    return body


def mouse(cx, cy, s, pinned=True, tail=True):
    p = mouse_points(cx, cy, s)
    body = []
    if tail:
        body.append(path("M%s C%s %s %s" % (pts([(cx, cy + 118 * s)]), pts([(cx + 10 * s, cy + 190 * s)]),
                                            pts([(cx + 80 * s, cy + 170 * s)]),
                                            pts([(cx + 95 * s, cy + 230 * s)])),
                         fill="none", stroke=SKIN_EDGE, stroke_width=7 * s, stroke_linecap="round"))
        body.append(path("M%s C%s %s %s" % (pts([(cx, cy + 118 * s)]), pts([(cx + 10 * s, cy + 190 * s)]),
                                            pts([(cx + 80 * s, cy + 170 * s)]),
                                            pts([(cx + 95 * s, cy + 230 * s)])),
                         fill="none", stroke=SKIN, stroke_width=5 * s, stroke_linecap="round"))
    for side in (0, 1):
        body += _limb(p["hips"][side], p["feet"][side], 16 * s, FUR, FUR_EDGE)
        body += _limb(p["shoulders"][side], p["paws"][side], 13 * s, FUR, FUR_EDGE)
        body += _paw(*p["feet"][side], s, angle=90 if side else 90)
        body += _paw(*p["paws"][side], s, angle=-90)
    # Body, neck and head as one outline.
    outline = [(0, -192), (14, -176), (30, -150), (44, -132), (38, -112), (50, -80), (60, -30),
               (62, 30), (54, 90), (30, 120), (0, 128), (-30, 120), (-54, 90), (-62, 30), (-60, -30),
               (-50, -80), (-38, -112), (-44, -132), (-30, -150), (-14, -176)]
    body.append(path(smooth_closed([(cx + x * s, cy + y * s) for x, y in outline]), fill=FUR,
                     stroke=FUR_EDGE, stroke_width=1.6))
    body.append(ellipse(cx, cy + 10 * s, 40 * s, 90 * s, fill="#f6f2ee"))
    # Ears, nose, whiskers, nipples, genital opening.
    for side in (-1, 1):
        body.append(ellipse(cx + side * 40 * s, cy - 140 * s, 15 * s, 12 * s, fill=SKIN,
                            stroke=SKIN_EDGE, stroke_width=1))
        for k in range(3):
            body.append(line(cx + side * 6 * s, cy - 182 * s, cx + side * 34 * s, cy - (192 - k * 9) * s,
                             stroke="#8c8279", stroke_width=0.8))
    body.append(circle(cx, cy - 190 * s, 4 * s, fill="#e07a86"))
    body.append(ellipse(cx, cy - 168 * s, 5 * s, 3 * s, fill="#c7b9ad"))
    for k in range(5):
        for side in (-1, 1):
            body.append(circle(cx + side * 24 * s, cy + (-40 + k * 28) * s, 1.6 * s, fill="#e6a3a3"))
    body.append(ellipse(cx, cy + 98 * s, 3.5 * s, 5 * s, fill="#d98c8c"))
    if pinned:
        for k, foot in enumerate(p["feet"] + p["paws"]):
            body += pin(foot[0], foot[1], k)
    return body


def mouse_cuts(cx, cy, s):
    """The incision lines: the middle line from the genital opening to the
    chin, then across to each limb."""
    p = mouse_points(cx, cy, s)
    g, c = p["genital"], p["chin"]
    start = (g[0], g[1] - 12 * s)
    cuts = [[start, (c[0], c[1] + 10 * s)]]
    for side in (0, 1):
        cuts.append([start, (p["hips"][side][0] + (18 if side == 0 else -18) * s, p["hips"][side][1] + 26 * s)])
    neck = (c[0], c[1] + 80 * s)
    for side in (0, 1):
        cuts.append([neck, (p["shoulders"][side][0], p["shoulders"][side][1] - 16 * s)])
    return cuts


def scissors(x, y, size=1.0, angle=0.0, open_=0.35):
    """Dissecting scissors, the tip of the blades at (x, y), pointing at angle
    (degrees, 0 = up)."""
    parts = []
    for side in (-1, 1):
        a = side * open_ / 2
        blade = [(0, 0), (side * 4, 34), (side * 1, 60)]
        parts.append('<g transform="rotate(%s)">%s%s</g>' % (
            num(math.degrees(a)),
            path("M0 0 L%s L%s Z" % (pts([(side * 5, 40)]), pts([(-side * 1.5, 40)])), fill="#cfd6dd",
                 stroke="#5d6670", stroke_width=1),
            ellipse(side * 9, 58, 9, 12, fill="none", stroke="#2e6fb5", stroke_width=4)))
    parts.append(circle(0, 40, 2.4, fill="#5d6670"))
    return '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % (
        num(x), num(y), num(angle), num(size), "".join(parts))


def opened_mouse(cx, cy, s, organs=True):
    """The skin cut and pinned aside; the organs inside, when asked."""
    body = mouse(cx, cy, s, pinned=False)
    # The opening: skin flaps pinned out, the body cavity between.
    cavity = [(0, -120), (38, -96), (52, -40), (54, 30), (44, 84), (0, 96), (-44, 84), (-54, 30),
              (-52, -40), (-38, -96)]
    flap = [(0, -128), (60, -110), (84, -40), (84, 40), (70, 96), (0, 104), (-70, 96), (-84, 40),
            (-84, -40), (-60, -110)]
    body.append(path(smooth_closed([(cx + x * s, cy + y * s) for x, y in flap]), fill="#f7d2cd",
                     stroke=SKIN_EDGE, stroke_width=1.2))
    body.append(path(smooth_closed([(cx + x * s, cy + y * s) for x, y in cavity]), fill=MUSCLE,
                     stroke="#a9524b", stroke_width=1.2))
    for k, (x, y) in enumerate(((-80, -70), (80, -70), (-80, 60), (80, 60))):
        body += pin(cx + x * s, cy + y * s, k)
    if organs:
        body += mouse_organs(cx, cy, s)
    for k, foot in enumerate(mouse_points(cx, cy, s)["feet"] + mouse_points(cx, cy, s)["paws"]):
        body += pin(foot[0], foot[1], k)
    return body


def mouse_organs(cx, cy, s):
    def P(x, y):
        return (cx + x * s, cy + y * s)
    body = []
    # Lungs and heart in the chest.
    for side in (-1, 1):
        body.append(ellipse(*P(side * 20, -80), 17 * s, 22 * s, fill="#f5a3b3", stroke="#b55a6e",
                            stroke_width=1))
    body.append(path("M%s Q%s %s Q%s %s Z" % (pts([P(0, -56)]), pts([P(-16, -82)]), pts([P(0, -94)]),
                                             pts([P(16, -82)]), pts([P(0, -56)])),
                     fill="#c0392b", stroke="#7d1f16", stroke_width=1))
    # The diaphragm.
    body.append(path("M%s Q%s %s" % (pts([P(-48, -46)]), pts([P(0, -64)]), pts([P(48, -46)])),
                     fill="none", stroke="#a9524b", stroke_width=2))
    # The liver over the stomach.
    body.append(path(smooth_closed([P(-46, -40), P(-10, -48), P(40, -42), P(46, -24), P(10, -14),
                                    P(-30, -12), P(-48, -22)]), fill="#8e2f25", stroke="#5c1a14",
                     stroke_width=1))
    body.append(ellipse(*P(22, -10), 16 * s, 11 * s, fill="#e9c3a4", stroke="#a8846a", stroke_width=1))
    # The intestines coiled below, the caecum, the bladder.
    for k, (x, y, r) in enumerate(((-22, 14, 13), (6, 20, 13), (28, 34, 12), (-16, 42, 12), (10, 52, 12),
                                   (-28, 62, 10), (24, 62, 10))):
        body.append(circle(*P(x, y), r * s, fill="#f3c39a", stroke="#b8845b", stroke_width=1))
        body.append(path("M%s q%s %s %s %s" % (pts([P(x - r * 0.6, y)]), num(r * 0.6 * s), num(-r * 0.5 * s),
                                               num(r * 1.2 * s), num(0)),
                         fill="none", stroke="#b8845b", stroke_width=0.8))
    body.append(ellipse(*P(-34, 34), 9 * s, 16 * s, fill="#d9a46c", stroke="#9b6d3c", stroke_width=1))
    body.append(ellipse(*P(0, 82), 9 * s, 7 * s, fill="#f4e39a", stroke="#b3a04e", stroke_width=1))
    return body


# --------------------------------------------------------------------------
# The frog


def frog(cx, cy, s, pinned=True):
    """A frog on its back: broad head with the mouth's rim and the eyes bulging
    at the sides, pale belly, short arms, long hind legs spread and pinned by
    their webbed feet."""
    body = []

    def P(x, y):
        return (cx + x * s, cy + y * s)

    def leg(points, width):
        d = "M%s" % " L".join(pts([P(*q)]) for q in points)
        return [path(d, fill="none", stroke=FROG_EDGE, stroke_width=(width + 3) * s,
                     stroke_linecap="round", stroke_linejoin="round"),
                path(d, fill="none", stroke=FROG_BACK, stroke_width=width * s, stroke_linecap="round",
                     stroke_linejoin="round")]
    for side in (-1, 1):
        # Thigh down and out, shin folded back in, then the long foot.
        hip, knee, ankle, heel = (side * 34, 52), (side * 92, 96), (side * 52, 138), (side * 70, 160)
        body += leg([hip, knee, ankle], 20)
        body += leg([ankle, heel], 11)
        toes = [(side * (62 + k * 10), 212 + (k % 2) * 6 - abs(k - 2) * 4) for k in range(5)]
        web = [heel] + toes
        body.append(path("M%s Z" % " L".join(pts([P(*q)]) for q in web), fill="#9ccc74",
                         stroke=FROG_EDGE, stroke_width=1))
        for toe in toes:
            body.append(line(*P(*heel), *P(*toe), stroke=FROG_EDGE, stroke_width=3 * s,
                             stroke_linecap="round"))
        # Arms, bent at the elbow, the hand turned forward with four fingers.
        shoulder, elbow, hand = (side * 40, -30), (side * 70, -18), (side * 74, -56)
        body += leg([shoulder, elbow, hand], 13)
        for k in range(4):
            ang = math.radians(-90 + side * (-36 + k * 24))
            hx, hy = P(*hand)
            body.append(line(hx, hy, hx + math.cos(ang) * 13 * s, hy + math.sin(ang) * 13 * s,
                             stroke=FROG_EDGE, stroke_width=3 * s, stroke_linecap="round"))
        if pinned:
            body += pin(*P(*hand), 0 if side < 0 else 1)
            body += pin(*P(*toes[2]), 2 if side < 0 else 3)
    # The eyes bulge beyond the head's sides.
    for side in (-1, 1):
        body.append(ellipse(*P(side * 50, -80), 11 * s, 10 * s, fill=FROG_BACK, stroke=FROG_EDGE,
                            stroke_width=1.2))
    outline = [(0, -112), (30, -108), (50, -92), (52, -68), (42, -48), (46, -20), (50, 20), (44, 56),
               (24, 74), (0, 78), (-24, 74), (-44, 56), (-50, 20), (-46, -20), (-42, -48), (-52, -68),
               (-50, -92), (-30, -108)]
    body.append(path(smooth_closed([P(x, y) for x, y in outline]), fill=FROG_BELLY, stroke=FROG_EDGE,
                     stroke_width=1.6))
    body.append(path("M%s Q%s %s" % (pts([P(-44, -88)]), pts([P(0, -62)]), pts([P(44, -88)])),
                     fill="none", stroke="#b9b07a", stroke_width=1.4))
    for x, y in ((-26, 6), (18, 26), (-8, 46), (28, -8), (-30, 40)):
        body.append(circle(*P(x, y), 2.6 * s, fill="#ddd5a6"))
    return body


def opened_frog(cx, cy, s):
    body = frog(cx, cy, s)

    def P(x, y):
        return (cx + x * s, cy + y * s)
    cavity = [(0, -70), (40, -60), (48, -10), (46, 40), (30, 66), (0, 72), (-30, 66), (-46, 40),
              (-48, -10), (-40, -60)]
    body.append(path(smooth_closed([P(x, y) for x, y in cavity]), fill="#e8a79a", stroke="#a9524b",
                     stroke_width=1.2))
    # Heart, lungs, liver lobes, stomach, intestine, ovaries full of eggs.
    for side in (-1, 1):
        body.append(ellipse(*P(side * 26, -44), 10 * s, 16 * s, fill="#f5a3b3", stroke="#b55a6e",
                            stroke_width=1))
    body.append(path("M%s Q%s %s Q%s %s Z" % (pts([P(0, -30)]), pts([P(-12, -50)]), pts([P(0, -60)]),
                                             pts([P(12, -50)]), pts([P(0, -30)])),
                     fill="#c0392b", stroke="#7d1f16", stroke_width=1))
    for side in (-1, 1):
        body.append(ellipse(*P(side * 20, -18), 22 * s, 12 * s, fill="#8e2f25", stroke="#5c1a14",
                            stroke_width=1))
    body.append(path("M%s Q%s %s" % (pts([P(-24, -6)]), pts([P(-36, 20)]), pts([P(-18, 36)])),
                     fill="none", stroke="#e9c3a4", stroke_width=9 * s, stroke_linecap="round"))
    for k, (x, y) in enumerate(((-2, 18), (14, 30), (0, 44), (18, 50))):
        body.append(circle(*P(x, y), 8 * s, fill="#f3c39a", stroke="#b8845b", stroke_width=1))
    for side in (-1, 1):
        for k in range(7):
            body.append(circle(*P(side * (30 + (k % 3) * 5), 14 + k * 7), 3.4 * s, fill="#3a3a3a",
                               stroke="#d7d2b0", stroke_width=0.6))
    return body


# --------------------------------------------------------------------------
# Labels


def label(x, y, words, tx, ty, size=20, anchor="start", colour=INK, family=None):
    """A name at (x, y) with a thin line from its nearer end to the point
    (tx, ty) it names."""
    family = family or ARABIC
    w = text_width(words, size, family)
    left = x if anchor == "start" else x - w if anchor == "end" else x - w / 2
    if left <= tx <= left + w:
        # Straight above or below the name: the line leaves from its edge.
        lx, ly = tx, (y + size * 0.35 if ty > y else y - size * 0.9)
    else:
        lx, ly = (left - 5 if tx < left else left + w + 5), y - size * 0.3
    return [line(lx, ly, tx, ty, stroke=colour, stroke_width=1),
            circle(tx, ty, 2, fill=colour),
            text(x, y, words, size, family, anchor=anchor, fill=colour)]
