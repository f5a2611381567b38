"""vachex1: the events of reproduction in a viviparous animal, four scenes
of horses numbered 1 to 4 (courtship, mating under the white reveal panel,
pregnancy, birth), each named under its scene."""

from ._animals import *  # noqa: F401,F403
from ._beasts import foal_lying, horse, OUTLINE

STALLION = "#6b3f22"
STALLION_MANE = "#1e120a"
MARE = "#c08a52"
MARE_MANE = "#5a3418"

# Scene frames (pixels): the second lies under the reveal panel.
SCENES = [(292, 92, 340, 248), (644, 92, 362, 242), (292, 402, 340, 228), (660, 402, 346, 228)]


def reveal_frame():
    """A frame just outside the white reveal panel, so the panel reads as a
    picture still covered."""
    return [rect(637, 86, 377, 256, rx=10, fill="#1b4f7a", fill_opacity=0.10),
            rect(636, 84.5, 377, 256, rx=10, fill="#ffffff", stroke="#5e93bf", stroke_width=2.5)]


def frame(n, box):
    x, y, w, h = box
    return [rect(x + 2, y + 3, w, h, rx=10, fill="#1b4f7a", fill_opacity=0.10),
            rect(x, y, w, h, rx=10, fill="#f4f9ec", stroke="#8fb3cf", stroke_width=1.5),
            # sky and grass
            rect(x + 1, y + 1, w - 2, h * 0.62, rx=9, fill="#eaf5fd"),
            rect(x + 1, y + h * 0.6, w - 2, h * 0.4 - 1, rx=9, fill="#d8ecbc"),
            rect(x + 1, y + h * 0.6, w - 2, 10, fill="#d8ecbc"),
            circle(x + 18, y + 18, 13, fill="#2f7fb0", stroke="#ffffff", stroke_width=2),
            text(x + 18, y + 24.5, str(n), 17, LATIN, fill="#ffffff")]


def heart(x, y, s, colour="#d6336c"):
    d = ("M%s C%s %s %s C%s %s %s Z" % (
        pts([(x, y + 6 * s)]), pts([(x - 12 * s, y - 2 * s)]), pts([(x - 4 * s, y - 12 * s)]),
        pts([(x, y - 5 * s)]), pts([(x + 4 * s, y - 12 * s)]), pts([(x + 12 * s, y - 2 * s)]),
        pts([(x, y + 6 * s)])))
    return [path(d, fill=colour, stroke="#9c1c48", stroke_width=1)]


def courtship():
    x, y, w, h = SCENES[0]
    ground = y + h * 0.6 + 52
    items = placed(horse(STALLION, STALLION_MANE), x + 88, ground - 70, scale=0.86)
    items += placed(horse(MARE, MARE_MANE), x + 254, ground - 70, scale=0.82, flip=True)
    items += heart(x + 171, y + 52, 1.2) + heart(x + 190, y + 36, 0.8)
    return items


def mating():
    x, y, w, h = SCENES[1]
    ground = y + h * 0.6 + 52
    items = placed(horse(MARE, MARE_MANE), x + 210, ground - 68, scale=0.86)
    items += placed(horse(STALLION, STALLION_MANE, stance="rear"), x + 150, ground - 96,
                    scale=0.86, rotate=-30)
    return items


def pregnancy():
    x, y, w, h = SCENES[2]
    ground = y + h * 0.6 + 50
    cx, cy = x + 160, ground - 72
    items = placed(horse(MARE, MARE_MANE, belly=9), cx, cy, scale=0.92)
    # The foal curled in the womb, seen through the flank.
    wx, wy = cx - 4, cy + 6
    items += [ellipse(wx, wy, 34, 22, fill="#f6d3c8", stroke="#9c4a3a", stroke_width=1.5,
                      stroke_dasharray="4 3")]
    foal = figure([ell(0, 0, 13, 8), ell(11, -6, 6, 5), limb([(-6, 4), (2, 10), (10, 6)], 3),
                   limb([(6, 4), (14, 9), (18, 2)], 3)], "#d99a68", OUTLINE, 1.2)
    items += placed(foal, wx - 2, wy + 1)
    return items


def birth():
    x, y, w, h = SCENES[3]
    ground = y + h * 0.6 + 52
    items = placed(horse(MARE, MARE_MANE), x + 250, ground - 70, scale=0.86, flip=True)
    items += placed(foal_lying(), x + 86, ground - 16, scale=0.95)
    return items


def draw(data):
    defs, items = vachex_page("vachex1", "Les événements de la reproduction chez le cheval", data)
    items += reveal_frame()
    for n, box in enumerate(SCENES, 1):
        items += frame(n, box)
    items += courtship() + mating() + pregnancy() + birth()
    items += printed_names(data, size=uniform_size(data))
    return write_vachex(data, items, defs)
