"""Drawings of living things and rocks shared by the picture screens: leaves,
fern fronds (living or as fossil imprints), roses, and waving flags."""

import math

from .svg import *  # noqa: F401,F403


def _bezier(p0, p1, p2, t):
    a = (1 - t) ** 2
    b = 2 * (1 - t) * t
    c = t * t
    return (a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1])


def _tangent(p0, p1, p2, t):
    dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
    dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
    return math.atan2(dy, dx)


def leaf(x0, y0, x1, y1, width, fill="url(#leaf)", outline=1.1, midrib=0.8):
    """A leaf from its base to its tip, with its midrib."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * width, dx / n * width
    mx, my = x0 + dx * 0.45, y0 + dy * 0.45
    d = "M%s Q%s %s Q%s %s Z" % (pts([(x0, y0)]), pts([(mx + nx, my + ny)]), pts([(x1, y1)]),
                                  pts([(mx - nx, my - ny)]), pts([(x0, y0)]))
    return [path(d, fill=fill, stroke="#2f6b1a", stroke_width=outline, stroke_linejoin="round"),
            line(x0, y0, x0 + dx * 0.85, y0 + dy * 0.85, stroke="#2f6b1a", stroke_width=midrib,
                 stroke_opacity=0.7)]


def leaflet(x, y, angle, length, width, fill, stroke, stroke_width=0.6, lobes=0):
    """A pinna: a slender leaf from (x, y) pointing along angle (radians)."""
    ca, sa = math.cos(angle), math.sin(angle)

    def at(u, v):  # u along the leaflet, v across it
        return (x + u * ca - v * sa, y + u * sa + v * ca)

    if lobes:
        # A lobed pinna: scalloped edges.
        upper, lower = [], []
        for i in range(lobes + 1):
            u = length * i / lobes
            w = width * math.sin(math.pi * min(1, (u / length) * 0.9 + 0.1)) * (1 - 0.5 * u / length)
            upper.append(at(u, -w))
            lower.append(at(u, w))
        d = "M%s" % pts([at(0, 0)])
        prev = at(0, 0)
        for i in range(1, len(upper)):
            mid = at(length * (i - 0.5) / lobes, -width * 1.05 * (1 - 0.5 * (i - 0.5) / lobes))
            d += " Q%s %s" % (pts([mid]), pts([upper[i]]))
        d += " L%s" % pts([at(length, 0)])
        for i in range(len(lower) - 1, 0, -1):
            mid = at(length * (i - 0.5) / lobes, width * 1.05 * (1 - 0.5 * (i - 0.5) / lobes))
            d += " Q%s %s" % (pts([mid]), pts([lower[i - 1]]))
        return path(d + " Z", fill=fill, stroke=stroke, stroke_width=stroke_width,
                    stroke_linejoin="round")
    tip = at(length, 0)
    d = "M%s Q%s %s Q%s %s Z" % (pts([at(0, 0)]), pts([at(length * 0.45, -width * 1.4)]),
                                pts([tip]), pts([at(length * 0.45, width * 1.4)]),
                                pts([at(0, 0)]))
    return path(d, fill=fill, stroke=stroke, stroke_width=stroke_width, stroke_linejoin="round")


def frond(base, tip, bend, pairs, pinna_length, fill, stroke, rachis, lobes=0, sori=None,
          rachis_width=2.2, pinna_width=None):
    """A pinnate fern frond along a curved rachis from base to tip; bend moves
    the curve's control point sideways. sori: a colour for spore dots."""
    p0, p2 = base, tip
    mx, my = (p0[0] + p2[0]) / 2, (p0[1] + p2[1]) / 2
    dx, dy = p2[0] - p0[0], p2[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    p1 = (mx + nx * bend, my + ny * bend)
    items = []
    pinna_width = pinna_width or pinna_length * 0.16
    for i in range(pairs):
        t = 0.12 + 0.86 * i / pairs
        x, y = _bezier(p0, p1, p2, t)
        a = _tangent(p0, p1, p2, t)
        scale = math.sin(math.pi * (0.18 + 0.82 * (1 - t))) ** 0.8
        ln = pinna_length * max(0.18, scale)
        wd = pinna_width * max(0.3, scale)
        for side in (-1, 1):
            ang = a + side * math.radians(62 - 18 * t)
            items.append(leaflet(x, y, ang, ln, wd, fill, stroke, lobes=lobes))
            if sori:
                for k in range(1, 4):
                    u = ln * k / 4.2
                    for v in (-wd * 0.45, wd * 0.45):
                        sx = x + u * math.cos(ang) - v * math.sin(ang)
                        sy = y + u * math.sin(ang) + v * math.cos(ang)
                        items.append(circle(sx, sy, max(0.9, wd * 0.16), fill=sori))
    items.insert(0, path("M%s Q%s %s" % (pts([p0]), pts([p1]), pts([p2])), fill="none",
                         stroke=rachis, stroke_width=rachis_width, stroke_linecap="round"))
    items.append(leaflet(p2[0], p2[1], _tangent(p0, p1, p2, 1), pinna_length * 0.22,
                         pinna_width * 0.5, fill, stroke))
    return items


def crozier(cx, cy, r, colour, stroke):
    """A young fern leaf still rolled up (a fiddlehead) on its stalk."""
    d = "M%s" % pts([(cx, cy + r * 4.5)])
    d += " Q%s %s" % (pts([(cx - r * 0.3, cy + r * 2)]), pts([(cx + r, cy)]))
    items = [path(d, fill="none", stroke=colour, stroke_width=r * 0.55, stroke_linecap="round")]
    spiral = []
    for i in range(60):
        a = i / 59 * 3.4 * math.pi
        rr = r * (1 - i / 70)
        spiral.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    items.append(path("M%s" % pts(spiral[:1]) + "".join(" L%s" % pts([p]) for p in spiral[1:]),
                      fill="none", stroke=colour, stroke_width=r * 0.5, stroke_linecap="round"))
    items.append(path("M%s" % pts(spiral[:1]) + "".join(" L%s" % pts([p]) for p in spiral[1:]),
                      fill="none", stroke=stroke, stroke_width=0.7, stroke_opacity=0.6))
    return items


def rose(cx, cy, r, petal, dark, light):
    """A rose head seen from above and the side: rings of petals around a bud."""
    items = [circle(cx, cy, r, fill=dark)]
    for ring, (count, rr, col) in enumerate(((7, r * 0.95, petal), (6, r * 0.72, light),
                                             (5, r * 0.5, petal))):
        for i in range(count):
            a = 2 * math.pi * (i + ring * 0.4) / count
            px_, py_ = cx + rr * 0.45 * math.cos(a), cy + rr * 0.45 * math.sin(a)
            items.append(ellipse(px_, py_, rr * 0.62, rr * 0.5, fill=col, stroke=dark,
                                 stroke_width=0.7, transform="rotate(%s %s %s)" % (
                                     num(math.degrees(a) + 90), num(px_), num(py_))))
    spiral = []
    for i in range(30):
        a = i / 29 * 3 * math.pi
        rr = r * 0.32 * (1 - i / 34)
        spiral.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    items.append(path("M%s" % pts(spiral[:1]) + "".join(" L%s" % pts([p]) for p in spiral[1:]),
                      fill="none", stroke=dark, stroke_width=1.1, stroke_linecap="round"))
    return items


def flag_frame(w, h, phase):
    """A red flag with a green five-pointed star, waving: phase 0, 1 or 2."""
    amp = h * 0.09
    k = 2 * math.pi / (w * 0.9)
    off = phase * 2 * math.pi / 3

    def wave(x):
        return amp * math.sin(k * x + off) * (x / w)

    top = [(x, 2 + wave(x)) for x in range(0, int(w) + 1, 3)]
    bottom = [(x, h - 2 + wave(x)) for x in range(int(w), -1, -3)]
    d = "M" + " L".join(pts([p]) for p in top + bottom) + " Z"
    items = [path(d, fill="#c1272d", stroke="#8e1a1f", stroke_width=0.8)]
    # Shading along the folds.
    for x in range(0, int(w), 3):
        s = math.cos(k * x + off) * (x / w)
        if s > 0.25:
            items.append(rect(x, 2 + wave(x), 3, h - 4, fill="#000000", fill_opacity=0.12 * s))
    cx, cy, r = w * 0.5, h / 2 + wave(w * 0.5), h * 0.3
    star = []
    for i in range(5):
        a = -math.pi / 2 + i * 4 * math.pi / 5
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    items.append(path("M%s Z" % " L".join(pts([p]) for p in star), fill="none", stroke="#006233",
                      stroke_width=max(1.2, h * 0.07), stroke_linejoin="miter"))
    return items
