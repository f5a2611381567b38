"""Farm animals in side view, facing right, drawn around (0, 0) at about
textbook scale (a horse's body is some 150 pixels long): each a list of SVG
items to place with _animals.placed(). Outlines are one silhouette; a few
details (eye, mane, hooves) go on top."""

from ._animals import *  # noqa: F401,F403

OUTLINE = "#3b2a1e"


# --------------------------------------------------------------------------
# Horses


def horse_legs(stance="stand"):
    """Four legs as (hip or shoulder, knee, hoof) polylines: far legs first."""
    if stance == "walk":
        return [[(-40, 10), (-30, 44), (-28, 78)], [(40, 14), (50, 46), (56, 78)],
                [(-52, 10), (-52, 46), (-60, 78)], [(52, 14), (44, 46), (40, 78)]]
    if stance == "rear":    # hind legs only, front legs tucked
        return [[(-40, 10), (-26, 44), (-30, 78)], [(-52, 10), (-44, 46), (-52, 78)],
                [(42, 12), (60, 30), (52, 46)], [(54, 12), (72, 26), (66, 42)]]
    return [[(-38, 12), (-32, 44), (-36, 78)], [(38, 14), (36, 46), (40, 78)],
            [(-52, 10), (-46, 44), (-52, 78)], [(52, 14), (50, 46), (52, 78)]]


def horse(coat="#a0622d", mane="#3a2314", belly=0.0, stance="stand", foal=False):
    """A horse; belly > 0 rounds the mare's belly (pregnancy); foal makes
    long legs under a short body."""
    far = shade(coat, 0.18)
    legs = horse_legs(stance)
    if foal:
        legs = [[(x, y * 1.25 if y > 20 else y) for x, y in leg] for leg in legs]
    items = []
    # The far legs, a shade darker, behind the body.
    items += figure([limb(legs[0], 9), limb(legs[1], 9)], far, OUTLINE)
    for leg in legs[:2]:
        x, y = leg[2]
        items.append(rect(x - 6, y - 2, 12, 6, rx=2, fill="#2b2b2b"))
    parts = [ell(0, belly * 0.3, 60, 29 + belly), ell(-44, -3, 26, 27), ell(44, 1, 24, 26),
             # thigh and shoulder running into the near legs
             ell(-46, 16, 15, 22, 10), ell(48, 16, 12, 20, -8),
             limb(legs[2], 10), limb(legs[3], 10),
             # neck, head, muzzle, ear
             blob_path("M30 -8 C36 -40 52 -60 68 -70 L84 -58 C74 -44 66 -24 62 10 Z"),
             ell(84, -54, 11, 11), ell(94, -44, 18, 9, 52), ell(76, -72, 3.5, 8, 15)]
    items += figure(parts, coat, OUTLINE)
    items += [circle(86, -56, 2.4, fill="#111111"),
              circle(104, -36, 1.6, fill="#3b2a1e"),
              path(curve([(70, -70), (58, -62), (46, -46), (36, -26), (32, -10)]), fill="none",
                   stroke=mane, stroke_width=7, stroke_linecap="round"),
              path(curve([(-66, -14), (-80, -6), (-86, 18), (-84, 44)]), fill="none",
                   stroke=mane, stroke_width=8, stroke_linecap="round")]
    for leg in legs[2:]:
        x, y = leg[2]
        items.append(rect(x - 6.5, y - 2, 13, 6, rx=2, fill="#2b2b2b"))
    return items


def foal_lying(coat="#c58a4f", mane="#5a3a20"):
    """A newborn foal lying on the ground, legs folded, head up."""
    parts = [ell(0, 0, 38, 17), ell(-26, 2, 16, 16),
             blob_path("M20 -6 C24 -26 32 -36 40 -42 L50 -34 C44 -26 40 -14 38 4 Z"),
             ell(48, -36, 7, 7), ell(56, -30, 12, 6, 45), ell(42, -46, 2.5, 6, 10),
             limb([(20, 10), (40, 16), (58, 14)], 6), limb([(-20, 10), (2, 18), (18, 18)], 7)]
    items = figure(parts, coat, OUTLINE, 2.0)
    items += [circle(50, -37, 1.8, fill="#111111"),
              path(curve([(-40, -6), (-50, 2), (-52, 12)]), fill="none", stroke=mane, stroke_width=5,
                   stroke_linecap="round")]
    return items


# --------------------------------------------------------------------------
# Cattle


def cow(coat="#b5651d", patches="#ffffff", bull=False, udder=True):
    """A cow (or, with bull, a heavier bull with a hump, a ring and no udder)."""
    far = shade(coat, 0.18)
    legs = [[(-40, 18), (-36, 44), (-40, 72)], [(36, 18), (34, 46), (36, 72)],
            [(-58, 16), (-54, 44), (-58, 72)], [(54, 18), (52, 46), (56, 72)]]
    items = figure([limb(legs[0], 11), limb(legs[1], 11)], far, OUTLINE)
    top = -34 if bull else -28
    body = blob_path("M-74 -18 C-74 %s -50 %s -10 %s C30 %s 56 %s 66 -16 C74 8 66 24 50 28 "
                     "C20 34 -30 34 -60 28 C-76 24 -78 8 -74 -18 Z"
                     % (num(top - 6), num(top), num(top + 2), num(top + 4 if not bull else top - 8),
                        num(top - 2)))
    head = [blob_path("M52 -22 C62 -34 74 -40 84 -38 C96 -36 104 -20 106 -6 C108 6 98 10 90 6 "
                      "C80 0 70 -2 58 6 Z"),
            ell(82, -36, 8, 4, -20), ell(100, -2, 10, 9)]
    parts = [body, limb(legs[2], 12), limb(legs[3], 12)] + head
    if udder and not bull:
        parts.append(ell(-30, 30, 14, 9))
    items += figure(parts, coat, OUTLINE)
    if patches:
        items += [ellipse(-30, -4, 18, 12, fill=patches, transform="rotate(-15 -30 -4)"),
                  ellipse(14, 8, 14, 10, fill=patches),
                  ellipse(40, -12, 8, 6, fill=patches)]
    if udder and not bull:
        items += [ellipse(-30, 30, 12, 7, fill="#f2b8b0"),
                  line(-36, 36, -37, 41, stroke="#d98b80", stroke_width=3, stroke_linecap="round"),
                  line(-24, 36, -23, 41, stroke="#d98b80", stroke_width=3, stroke_linecap="round")]
    horn = "#efe6cf"
    items += [path("M74 -36 C70 -48 76 -54 84 -54", fill="none", stroke=OUTLINE, stroke_width=6,
                   stroke_linecap="round"),
              path("M74 -36 C70 -48 76 -54 84 -54", fill="none", stroke=horn, stroke_width=3.6,
                   stroke_linecap="round"),
              circle(88, -22, 2.6, fill="#111111"),
              ellipse(100, -2, 8, 7, fill="#e9a89a" if not bull else "#c98a7c"),
              circle(104, -3, 1.5, fill=OUTLINE)]
    if bull:
        items += [circle(106, 4, 4, fill="none", stroke="#c9a227", stroke_width=2)]
    # Tail with its tuft.
    items += [path(curve([(-74, -14), (-82, 4), (-84, 30), (-82, 48)]), fill="none", stroke=OUTLINE,
                   stroke_width=4.5, stroke_linecap="round"),
              path(curve([(-74, -14), (-82, 4), (-84, 30), (-82, 48)]), fill="none", stroke=coat,
                   stroke_width=2.2, stroke_linecap="round"),
              ellipse(-82, 52, 4, 7, fill=OUTLINE)]
    for leg in legs[2:] + legs[:2]:
        x, y = leg[2]
        items.append(rect(x - 7, y - 1, 14, 6, rx=2, fill="#2b2b2b"))
    return items


def calf(coat="#c8783a"):
    """A young calf standing, already shaped like its parents."""
    return placed(cow(coat, patches="#ffffff", udder=False), 0, 0, scale=0.5)


# --------------------------------------------------------------------------
# Birds


def bird_legs(x, y, length, colour="#e0a21c"):
    d = poly([(x, y), (x + 2, y + length)], closed=False)
    toes = [poly([(x + 2, y + length), (x + 14, y + length + 2)], closed=False),
            poly([(x + 2, y + length), (x - 8, y + length + 3)], closed=False),
            poly([(x + 2, y + length), (x + 8, y + length + 6)], closed=False)]
    items = [path(d, fill="none", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
             path(d, fill="none", stroke=colour, stroke_width=3.6, stroke_linecap="round")]
    for t in toes:
        items += [path(t, fill="none", stroke=OUTLINE, stroke_width=4.5, stroke_linecap="round"),
                  path(t, fill="none", stroke=colour, stroke_width=2.4, stroke_linecap="round")]
    return items


def comb(x, y, size, lobes=5):
    """A red comb along the top of the head, lobes rising from (x, y)."""
    d = "M%s" % pts([(x - size * 0.5, y)])
    step = size / lobes
    for i in range(lobes):
        cx = x - size * 0.5 + step * (i + 0.5)
        d += " Q%s %s" % (pts([(cx - step * 0.7, y - size * 0.55)]),
                          pts([(cx + step * 0.1, y - size * 0.05 if i < lobes - 1 else y)]))
    return d + " Z"
