"""The development cycle of a flowering plant, for the two cycle exercises:
a mature plant in flower, a stamen shedding pollen onto a pistil cut open
(pollen grains germinating on the stigma, the pollen tube down the style to
the ovule, its two sperm cells, the egg cell), the embryo in the young seed,
the fruit, the seed and the seedling, joined by the arrows of the cycle.
Each screen places the stages around its own names."""

import math

from ..nature import leaf
from ._common import *  # noqa: F401,F403

CYCLE = "#d9650f"           # the arrows of the cycle
POLLEN = "#e7b416"


def defs():
    return [
        vgradient("petal", [(0, "#fbd3e4"), (1, "#e0679c")]),
        vgradient("leaf", [(0, "#8fd05c"), (1, "#4f9a2c")]),
        vgradient("soil", [(0, "#b78552"), (1, "#8a5a2e")]),
        rgradient("anther", [(0, "#ffe27a"), (1, "#e19a14")], cx=0.4, cy=0.35, r=0.7),
        rgradient("ovary", [(0, "#d9efa6"), (1, "#98c852")], cx=0.5, cy=0.45, r=0.65),
        rgradient("pod", [(0, "#b8e07a"), (1, "#5f9e2a")], cx=0.4, cy=0.35, r=0.75),
        rgradient("bean", [(0, "#f0d2a8"), (1, "#b57c45")], cx=0.4, cy=0.35, r=0.7),
        rgradient("grain", [(0, "#fff1a0"), (1, "#e2a70c")], cx=0.4, cy=0.35, r=0.7),
    ]


def _g(x, y, s, items):
    return ['<g transform="translate(%s %s) scale(%s)">' % (num(x), num(y), num(s))] + items + ["</g>"]


def _open_flower(cx, cy, r):
    """A flower seen from above: five petals round a yellow heart."""
    items = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        px_, py_ = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        items.append(ellipse(0, 0, r * 0.5, r * 0.34, fill="url(#petal)", stroke="#b23a6e",
                             stroke_width=0.9,
                             transform="translate(%s %s) rotate(%s)" % (num(px_), num(py_),
                                                                          num(k * 72 - 90))))
    items.append(circle(cx, cy, r * 0.26, fill="#f6cf3a", stroke="#b8860b", stroke_width=0.8))
    return items


def plant(x, y, s):
    """A flowering plant in its soil, 120 x 300 at scale 1 from (x, y)."""
    items = [
        path("M0 246 Q60 236 120 246 L120 262 Q60 270 0 262 Z", fill="url(#soil)", stroke="#6d4422",
             stroke_width=1),
    ]
    for d in ("M60 250 Q58 272 48 296", "M60 252 Q66 276 80 298", "M59 258 Q40 266 26 280",
              "M61 258 Q82 262 96 276", "M52 276 Q44 284 38 296", "M71 280 Q76 290 74 300"):
        items.append(path(d, fill="none", stroke="#8a6a3a", stroke_width=1.6, stroke_linecap="round"))
    items.append(path("M60 250 C58 200 63 150 59 100 C57 70 60 50 60 36", fill="none", stroke="#3e7d2a",
                      stroke_width=4, stroke_linecap="round"))
    items.append(path("M59 110 Q44 86 30 70", fill="none", stroke="#3e7d2a", stroke_width=2.6,
                      stroke_linecap="round"))
    items.append(path("M60 86 Q78 66 94 54", fill="none", stroke="#3e7d2a", stroke_width=2.6,
                      stroke_linecap="round"))
    for (x0, y0), (x1, y1), w in (((59, 214), (14, 188), 11), ((61, 190), (108, 166), 11),
                                  ((59, 156), (18, 136), 10), ((60, 132), (102, 110), 10)):
        items += leaf(x0, y0, x1, y1, w, outline=1.2, midrib=0.9)
    items += _open_flower(60, 28, 30)
    items += _open_flower(28, 64, 22)
    items += _open_flower(96, 50, 22)
    return _g(x, y, s, items)


def stamen(ax, ay, s, angle=-40):
    """A stamen leaning at angle degrees, the anther's foot at (ax, ay): the
    filament below, the anther opening and shedding pollen. Returns the items
    and the middle of the anther."""
    body = [
        path("M0 0 Q-6 34 -4 70", fill="none", stroke="#c9b14c", stroke_width=4.5, stroke_linecap="round"),
        path("M0 0 Q-6 34 -4 70", fill="none", stroke="#f3e7a6", stroke_width=2.4, stroke_linecap="round"),
        ellipse(-5, -14, 7, 17, fill="url(#anther)", stroke="#a8700c", stroke_width=1.2),
        ellipse(5, -14, 7, 17, fill="url(#anther)", stroke="#a8700c", stroke_width=1.2),
        path("M5 -30 Q12 -24 12 -14", fill="none", stroke="#a8700c", stroke_width=1.2),
    ]
    items = ['<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (num(ax), num(ay), num(angle), num(s))]
    items += body
    items.append("</g>")
    a = math.radians(angle)
    return items, (ax + 14 * s * math.sin(a), ay - 14 * s * math.cos(a))


def pollen_grain(x, y, r):
    items = [circle(x, y, r, fill="url(#grain)", stroke="#9a6a08", stroke_width=0.9)]
    for k in range(6):
        a = math.radians(k * 60 + 15)
        items.append(circle(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.14,
                            fill="#9a6a08"))
    return items


def pollen_flight(points):
    """Pollen carried from the anther to the stigma: a dotted path and grains."""
    (x0, y0), (cx, cy), (x1, y1) = points
    items = [path("M%s Q%s %s" % (pts([(x0, y0)]), pts([(cx, cy)]), pts([(x1, y1)])), fill="none",
                  stroke=POLLEN, stroke_width=2, stroke_dasharray="2 4", stroke_linecap="round")]
    for t in (0.25, 0.55, 0.82):
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1
        items += pollen_grain(x, y, 3.2)
    return items


def pistil(cx, top, ovary_top, ovary_bottom, half):
    """A pistil cut lengthwise: pollen grains germinating on the stigma, one
    pollen tube down the style and round the ovule to its micropyle, with its
    two sperm cells; in the ovule, the embryo sac and its egg cell. Returns the
    items and the points the names' leaders reach."""
    items, at = [], {}
    mid = (ovary_top + ovary_bottom) / 2
    # The flower's stalk below the ovary.
    items.append(path("M%s L%s L%s L%s Z" % (pts([(cx - 7, ovary_bottom - 4)]), pts([(cx - 6, ovary_bottom + 22)]),
                                              pts([(cx + 6, ovary_bottom + 22)]), pts([(cx + 7, ovary_bottom - 4)])),
                      fill="#6da83a", stroke="#3d6f1b", stroke_width=1.2))
    # Ovary wall and its cavity.
    wall = "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 9, ovary_top)]), pts([(cx - half, ovary_top + 14)]), pts([(cx - half - 2, mid - 20)]),
        pts([(cx - half, mid + 12)]), pts([(cx - half + 2, ovary_bottom - 16)]),
        pts([(cx - 24, ovary_bottom)]), pts([(cx, ovary_bottom)]), pts([(cx + 24, ovary_bottom)]),
        pts([(cx + half - 2, ovary_bottom - 16)]), pts([(cx + half, mid + 12)]),
        pts([(cx + half + 2, mid - 20)]), pts([(cx + half, ovary_top + 14)]), pts([(cx + 9, ovary_top)]))
    items.append(path(wall, fill="url(#ovary)", stroke="#4f8a22", stroke_width=1.8, stroke_linejoin="round"))
    cav_half, cav_top, cav_bottom = half - 9, ovary_top + 16, ovary_bottom - 10
    items.append(ellipse(cx, (cav_top + cav_bottom) / 2, cav_half, (cav_bottom - cav_top) / 2, fill="#f7fbea",
                         stroke="#86b848", stroke_width=1.2))
    at["ovary"] = (cx - half + 1, ovary_top + 26)
    # The ovule, hanging from the left wall by its stalk, its micropyle low on the right.
    ox, oy = cx - 5, mid + 2
    rw, rh = cav_half - 12, (cav_bottom - cav_top) / 2 - 12
    items.append(path("M%s Q%s %s" % (pts([(cx - cav_half, oy - rh * 0.7)]), pts([(ox - rw * 0.9, oy - rh * 0.95)]),
                                       pts([(ox - rw * 0.45, oy - rh * 0.8)])),
                      fill="none", stroke="#86b848", stroke_width=3, stroke_linecap="round"))
    items.append(ellipse(ox, oy, rw, rh, fill="#fff3c9", stroke="#b08a2e", stroke_width=1.5))
    items.append(ellipse(ox, oy, rw - 5, rh - 5, fill="#fde9ae", stroke="#c9a04a", stroke_width=1))
    sac_w, sac_h = rw * 0.52, rh * 0.62
    items.append(ellipse(ox, oy, sac_w, sac_h, fill="#fffdf2", stroke="#c9a04a", stroke_width=1))
    # Micropyle: a gap in the coats where the pollen tube gets in.
    mx, my = ox + rw * 0.5, oy + rh * 0.86
    items.append(circle(mx, my, 3.2, fill="#f7fbea"))
    # In the sac: antipodal cells at the far end, two polar nuclei, the egg cell by the micropyle.
    for ax_, ay_ in ((-5, -0.72), (0, -0.8), (5, -0.72)):
        items.append(circle(ox - sac_w * 0.15 + ax_, oy + sac_h * ay_ + 3, 2.4, fill="#e8d9a0", stroke="#a8893a",
                            stroke_width=0.6))
    items.append(circle(ox - 3, oy - 2, 2.6, fill="#c99a3a"))
    items.append(circle(ox + 3, oy + 1, 2.6, fill="#c99a3a"))
    ex, ey = ox + sac_w * 0.35, oy + sac_h * 0.6
    items.append(ellipse(ex - 7, ey + 4, 3.5, 5, fill="#efe3b8", stroke="#a8893a", stroke_width=0.6))
    items.append(ellipse(ex, ey, 6, 7.5, fill="#f9c0c8", stroke="#b0485a", stroke_width=1.1))
    items.append(circle(ex, ey + 1, 2.4, fill="#b0485a"))
    at["egg"] = (ex - 1, ey)
    at["ovule"] = (ox + rw * 0.72, oy - rh * 0.62)
    # Style, stigma and the pollen grains on it.
    items.append(path("M%s L%s L%s L%s Z" % (pts([(cx - 8, ovary_top + 2)]), pts([(cx - 6, top + 10)]),
                                              pts([(cx + 6, top + 10)]), pts([(cx + 8, ovary_top + 2)])),
                      fill="#c8e38e", stroke="#6d9f32", stroke_width=1.3, stroke_linejoin="round"))
    stigma = "M%s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 22, top + 12)]), pts([(cx - 26, top)]), pts([(cx - 10, top - 8)]), pts([(cx, top - 3)]),
        pts([(cx + 10, top - 8)]), pts([(cx + 26, top)]), pts([(cx + 22, top + 12)]),
        pts([(cx + 10, top + 17)]), pts([(cx - 10, top + 17)]), pts([(cx - 22, top + 12)]))
    items.append(path(stigma, fill="#e3d94a", stroke="#8f8a1c", stroke_width=1.3, stroke_linejoin="round"))
    # The pollen tube: from a grain on the stigma, down the style, along the
    # cavity's right side and in by the micropyle.
    rx_ = cx + cav_half - 5
    tube = "M%s C%s %s %s L%s C%s %s %s C%s %s %s" % (
        pts([(cx + 4, top + 2)]), pts([(cx + 2, top + 16)]), pts([(cx - 1, top + 30)]), pts([(cx, top + 44)]),
        pts([(cx + 1, ovary_top + 4)]), pts([(cx + 4, ovary_top + 16)]), pts([(rx_, ovary_top + 18)]),
        pts([(rx_, cav_top + 30)]), pts([(rx_ + 2, my - 26)]), pts([(rx_, my + 2)]), pts([(mx + 3, my)]))
    items.append(path(tube, fill="none", stroke="#7a4a10", stroke_width=3.2, stroke_linecap="round"))
    items.append(path(tube, fill="none", stroke="#e9b44c", stroke_width=1.6, stroke_linecap="round"))
    at["tube"] = (cx + 1, (top + ovary_top) / 2 + 6)
    # Two sperm cells near the tip of the tube.
    for k, (sx, sy) in enumerate(((rx_ + 0.5, my - 17), (rx_ - 1, my - 7))):
        items.append(ellipse(sx, sy, 2.6, 4.2, fill="#3b6fb6", stroke="#1d3f73", stroke_width=0.8))
    at["sperm"] = (rx_ + 3, my - 17)
    for gx, gy, r in ((cx - 14, top - 3, 5.2), (cx + 4, top - 6, 5.2), (cx + 17, top - 1, 5.0)):
        items += pollen_grain(gx, gy, r)
    for gx in (cx - 14, cx + 17):
        items.append(path("M%s Q%s %s" % (pts([(gx, top + 2)]), pts([(gx * 0.5 + cx * 0.5, top + 8)]),
                                           pts([(cx + (gx - cx) * 0.2, top + 14)])),
                          fill="none", stroke="#7a4a10", stroke_width=1.6, stroke_linecap="round"))
    at["germination"] = (cx + 21, top - 1)
    return items, at


def young_seed(cx, cy, s):
    """The ovule become a young seed, cut open: its coat round the embryo
    (two cotyledons, the radicle, the plumule)."""
    body = [
        ellipse(0, 0, 42, 32, fill="#d9a86a", stroke="#7a4a1e", stroke_width=1.6),
        ellipse(0, 0, 36, 26, fill="#fff4d8", stroke="#b58a52", stroke_width=1),
        path("M-8 -20 C-34 -20 -34 14 -8 18 C-2 8 -2 -10 -8 -20 Z", fill="#c9e07a", stroke="#5f8f2a",
             stroke_width=1.3),
        path("M-2 -20 C26 -24 32 12 4 18 C0 8 0 -10 -2 -20 Z", fill="#b5d65e", stroke="#5f8f2a",
             stroke_width=1.3),
        path("M-4 16 Q-3 24 2 28", fill="none", stroke="#5f8f2a", stroke_width=4, stroke_linecap="round"),
        path("M-5 -19 Q-6 -24 -2 -26 Q0 -22 -3 -19", fill="#8cc152", stroke="#5f8f2a", stroke_width=0.8),
    ]
    return _g(cx, cy, s, body)


def pod(cx, cy, s, angle=-12):
    """A bean pod, the fruit, cut open along its seam to show its seeds."""
    body = [
        path("M-50 4 C-40 -22 40 -24 52 -6 C56 0 54 6 48 8 C30 20 -30 22 -50 4 Z", fill="url(#pod)",
             stroke="#3d6f1b", stroke_width=1.6, stroke_linejoin="round"),
        path("M-44 2 C-30 -12 30 -14 46 -3", fill="none", stroke="#3d6f1b", stroke_width=1,
             stroke_opacity=0.6),
        path("M-58 6 Q-54 4 -50 4", fill="none", stroke="#3d6f1b", stroke_width=2.4, stroke_linecap="round"),
        path("M52 -6 Q60 -12 62 -20", fill="none", stroke="#3d6f1b", stroke_width=1.6, stroke_linecap="round"),
    ]
    for x in (-30, -10, 10, 30):
        body.append(ellipse(x, 2, 8.5, 6.5, fill="url(#bean)", stroke="#7a4a1e", stroke_width=1))
    items = ['<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (num(cx), num(cy), num(angle), num(s))]
    return items + body + ["</g>"]


def bean(cx, cy, s):
    """A seed: a bean with its hilum."""
    body = [
        path("M-30 -6 C-30 -24 -6 -26 4 -18 C10 -13 14 -20 22 -20 C34 -18 36 6 26 16 C14 28 -30 24 -30 -6 Z",
             fill="url(#bean)", stroke="#6d4422", stroke_width=1.6),
        ellipse(8, -12, 6, 2.4, fill="#fff4e0", stroke="#6d4422", stroke_width=0.8,
                transform="rotate(-10 8 -12)"),
        path("M-20 -8 Q-16 -16 -8 -16", fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=2.4,
             stroke_linecap="round"),
    ]
    return _g(cx, cy, s, body)


def seedling(x, y, s):
    """A germinating bean, 110 x 170 at scale 1 from (x, y): the root going
    down with its hairs, the stem arching up and the first two leaves."""
    body = [
        path("M2 92 Q16 84 34 88 Q56 80 78 87 Q96 83 108 92 Q112 130 100 164 Q55 174 10 164 Q-2 130 2 92 Z",
             fill="url(#soil)", stroke="#6d4422", stroke_width=1),
        path("M56 96 C52 120 60 140 54 166", fill="none", stroke="#f1e6c8", stroke_width=4, stroke_linecap="round"),
    ]
    for y0, dx in ((118, -14), (128, 12), (140, -12), (150, 11)):
        body.append(path("M%s L%s" % (pts([(55, y0)]), pts([(55 + dx, y0 + 8)])), fill="none",
                         stroke="#f1e6c8", stroke_width=1.4, stroke_linecap="round"))
    body += [
        path("M36 96 C30 82 44 72 58 78 C64 70 80 74 78 88 C76 100 44 106 36 96 Z", fill="url(#bean)",
             stroke="#6d4422", stroke_width=1.4),
        path("M56 90 C58 60 52 40 60 22", fill="none", stroke="#6aa536", stroke_width=4.5, stroke_linecap="round"),
    ]
    body += leaf(60, 24, 26, 6, 9, outline=1.2, midrib=0.9)
    body += leaf(60, 24, 96, 4, 9, outline=1.2, midrib=0.9)
    return _g(x, y, s, body)


def cycle_arrow(points):
    return curved_arrow(points, CYCLE, width=4.5, head=15)


def _covered_run(boxes, y0, y1):
    """The widest run of x over which the boxes cover every point from y0 to y1."""
    left = int(min(b[0] for b in boxes))
    right = int(max(b[0] + b[2] for b in boxes)) + 1
    best, start = (0.0, 0.0), None
    for x in range(left, right + 1):
        xs = x + 0.5
        ok = x < right
        y = y0
        while ok and y < y1:
            above = [b for b in boxes if b[0] <= xs <= b[0] + b[2] and b[1] <= y < b[1] + b[3]]
            if not above:
                ok = False
                break
            y = max(b[1] + b[3] for b in above)
        if ok and start is None:
            start = x
        if not ok and start is not None:
            if x - start > best[1] - best[0]:
                best = (float(start), float(x))
            start = None
    return best


def name_parts(by, data, parts, lang, size):
    """The printed names. A name of one line is fitted into the largest box of
    its target and covers; the lines of a longer one share the height of all
    its boxes, each line within what the boxes cover over its band."""
    covers = {t["target"]: t["covers"] for t in data["labelling"]["targets"]}
    items = []
    for target, lines in parts:
        boxes = [px(by[n]["box"]) for n in [target] + covers[target]]
        if len(lines) == 1:
            box = max(boxes, key=lambda b: b[2] * b[3])
            s, baseline = fit_name(lines[0], lang, size, box)
            items.append(printed(box[0] + box[2] / 2, baseline, lines[0], s, lang, target))
            continue
        top = min(b[1] for b in boxes)
        band = (max(b[1] + b[3] for b in boxes) - top) / len(lines)
        areas = []
        for i in range(len(lines)):
            y0, y1 = top + band * i + 0.5, top + band * (i + 1) - 0.5
            x0, x1 = _covered_run(boxes, y0, y1)
            areas.append((x0 + 0.5, y0, x1 - x0 - 1, y1 - y0))
        # The lines of one name share one size.
        common = min(fit_name(word, lang, size, area)[0] for word, area in zip(lines, areas))
        for word, area in zip(lines, areas):
            s, baseline = fit_name(word, lang, common, area, pad=2)
            items.append(printed(area[0] + area[2] / 2, baseline, word, s, lang, target))
    return items


def union_edge(by, names, side):
    """The middle of one side of the union of controls' boxes (pixels)."""
    boxes = [px(by[n]["box"]) for n in names]
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    return {"left": (left - 3, (top + bottom) / 2), "right": (right + 3, (top + bottom) / 2),
            "top": ((left + right) / 2, top - 3), "bottom": ((left + right) / 2, bottom + 3)}[side]
