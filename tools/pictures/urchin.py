"""The sea urchin's life cycle, drawn as a school textbook draws it: the adult
male and female releasing their gametes into the sea, spermatozoa and ova,
external fertilisation, the egg cell with its fertilisation membrane, the
embryo, the pluteus larva and the young urchin of the metamorphosis. Each
function returns SVG elements around a centre, in pixels."""

import math

from .svg import *  # noqa: F401,F403

TEST = "#6b2d6b"        # the urchin's shell
SPINE = "#4a1d4f"
SPERM = "#44557a"
OVUM = "#f3b24e"
ARROW = "#1d4e89"


def _poly(points, close=True):
    d = "M%s" % pts([points[0]]) + "".join(" L%s" % pts([p]) for p in points[1:])
    return d + (" Z" if close else "")


def adult(cx, cy, r, release=None):
    """An adult urchin seen from the side: a domed shell bristling with spines.
    release: "sperm" (a milky cloud) or "ova" (orange eggs) rising from the top."""
    body = []
    # Spines behind the shell, all round.
    for i in range(36):
        a = math.radians(i * 10 + 5)
        length = r * (1.55 if i % 2 else 1.35)
        x0, y0 = cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.7
        x1, y1 = cx + math.cos(a) * length, cy + math.sin(a) * length * 0.9
        if y1 > cy + r * 0.55:
            y1 = cy + r * 0.55 + (y1 - cy - r * 0.55) * 0.25  # the lower spines rest on the rock
        body.append(line(x0, y0, x1, y1, stroke=SPINE, stroke_width=max(1.2, r * 0.06),
                         stroke_linecap="round"))
    # The shell: a flattened dome with rows of tubercles.
    body.append(ellipse(cx, cy, r, r * 0.78, fill=TEST, stroke=SPINE, stroke_width=1.5))
    body.append(ellipse(cx - r * 0.25, cy - r * 0.3, r * 0.45, r * 0.25, fill="#ffffff",
                        fill_opacity=0.18))
    for k in range(5):
        a = math.radians(-90 + (k - 2) * 32)
        for j in range(1, 4):
            body.append(circle(cx + math.cos(a) * r * 0.27 * j, cy + math.sin(a) * r * 0.2 * j + r * 0.1,
                               max(0.8, r * 0.05), fill="#c98ac9"))
    # A few spines in front.
    for i in range(9):
        a = math.radians(200 + i * 17)
        x0, y0 = cx + math.cos(a) * r * 0.4, cy + math.sin(a) * r * 0.3
        x1, y1 = cx + math.cos(a) * r * 1.5, cy + math.sin(a) * r * 1.25
        body.append(line(x0, y0, x1, y1, stroke="#2f1033", stroke_width=max(1.2, r * 0.06),
                         stroke_linecap="round"))
    if release == "sperm":
        for k, (dx, dy, rr) in enumerate(((0, -1.55, 0.32), (0.18, -1.95, 0.4), (0.45, -2.3, 0.46))):
            body.append(ellipse(cx + dx * r, cy + dy * r, rr * r * 1.3, rr * r, fill="#ffffff",
                                fill_opacity=0.85, stroke="#b9c7dc", stroke_width=1))
    elif release == "ova":
        for k in range(14):
            a = k * 2.4
            d = r * (0.25 + 0.09 * k)
            body.append(circle(cx + math.cos(a) * d * 0.6 + r * 0.03 * k, cy - r * 1.45 - k * r * 0.07
                               + math.sin(a) * d * 0.35, max(1.5, r * 0.075), fill=OVUM,
                               stroke="#c98420", stroke_width=0.6))
    return body


def sperm(hx, hy, angle, length=26, colour=SPERM, width=1.3):
    """A spermatozoon: the head at (hx, hy), the tail trailing at angle (degrees)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    points = []
    for i in range(9):
        t = i / 8.0
        wave = math.sin(t * math.pi * 2) * length * 0.1
        points.append((hx + ux * (4 + t * length) + nx * wave, hy + uy * (4 + t * length) + ny * wave))
    return [path(_poly(points, close=False), fill="none", stroke=colour, stroke_width=width,
                 stroke_linecap="round"),
            ellipse(hx, hy, length * 0.16, length * 0.1, fill=colour,
                    transform="rotate(%s %s %s)" % (num(angle), num(hx), num(hy)))]


def ovum(cx, cy, r):
    """An ovum in its jelly coat, with its nucleus."""
    return [circle(cx, cy, r * 1.25, fill="#fff3da", fill_opacity=0.8, stroke="#efcf95",
                   stroke_width=1),
            circle(cx, cy, r, fill=OVUM, stroke="#c98420", stroke_width=1.2),
            circle(cx + r * 0.15, cy - r * 0.12, r * 0.3, fill="#d8862b")]


def fertilisation(cx, cy, r):
    """Spermatozoa around an ovum; one has entered."""
    body = ovum(cx, cy, r)
    for k in range(9):
        a = math.radians(k * 40 + 10)
        hx, hy = cx + math.cos(a) * r * 1.35, cy + math.sin(a) * r * 1.35
        body += sperm(hx, hy, k * 40 + 10, length=r * 0.9)
    body += sperm(cx - r * 0.55, cy - r * 0.55, 225, length=r * 0.5, colour="#2b3a5a")
    return body


def egg_cell(cx, cy, r):
    """The egg cell: the fertilisation membrane lifted off round it."""
    return [circle(cx, cy, r * 1.22, fill="#fffaf0", stroke="#c98420", stroke_width=1.2),
            circle(cx, cy, r, fill=OVUM, stroke="#c98420", stroke_width=1.2),
            circle(cx, cy, r * 0.32, fill="#d8862b"),
            circle(cx, cy, r * 0.14, fill="#9c5a16")]


def embryo(cx, cy, r):
    """An embryo at the morula stage: a ball of cells in the membrane."""
    body = [circle(cx, cy, r * 1.2, fill="#fffaf0", stroke="#c98420", stroke_width=1.2)]
    cells = [(0, 0)] + [(math.cos(math.radians(a)) * 0.55, math.sin(math.radians(a)) * 0.55)
                        for a in range(0, 360, 60)]
    for dx, dy in cells:
        body.append(circle(cx + dx * r, cy + dy * r, r * 0.42, fill=OVUM, stroke="#c98420",
                           stroke_width=1))
    return body


def larva(cx, cy, h):
    """A pluteus larva: a small body with four long arms held up by rods, and
    its gut seen through it. (cx, cy) is the middle of the body."""
    s = h / 100.0
    body = []
    arms = [((-14, -6), (-46, -62)), ((-8, -14), (-20, -58)),
            ((8, -14), (20, -58)), ((14, -6), (46, -62))]
    for (x0, y0), (x1, y1) in arms:
        body.append(path("M%s L%s" % (pts([(cx + x0 * s, cy + y0 * s)]), pts([(cx + x1 * s, cy + y1 * s)])),
                         stroke="#f4d9a6", stroke_width=7 * s, stroke_linecap="round", fill="none"))
        body.append(path("M%s L%s" % (pts([(cx + x0 * s, cy + y0 * s)]), pts([(cx + x1 * s, cy + y1 * s)])),
                         stroke="#9a6a2a", stroke_width=1.3 * s, stroke_linecap="round", fill="none"))
    outline = [(-18, -6), (-12, -20), (0, -14), (12, -20), (18, -6), (20, 14), (10, 28), (-10, 28),
               (-20, 14)]
    body.append(path(smooth_closed([(cx + x * s, cy + y * s) for x, y in outline]), fill="#f4d9a6",
                     stroke="#b5832f", stroke_width=1.3))
    body.append(ellipse(cx, cy + 12 * s, 8 * s, 7 * s, fill="#e6a24a", stroke="#b5832f",
                        stroke_width=0.8))
    body.append(path("M%s Q%s %s" % (pts([(cx, cy - 12 * s)]), pts([(cx - 4 * s, cy - 2 * s)]),
                                     pts([(cx, cy + 6 * s)])),
                     stroke="#b5832f", stroke_width=1.5 * s, fill="none"))
    return body


def young(cx, cy, r):
    """A young urchin just out of its metamorphosis: a small shell, few spines."""
    body = []
    for i in range(16):
        a = math.radians(i * 22.5)
        body.append(line(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8,
                         cx + math.cos(a) * r * 1.7, cy + math.sin(a) * r * 1.7,
                         stroke=SPINE, stroke_width=1.4, stroke_linecap="round"))
    body.append(circle(cx, cy, r, fill="#9b5a9b", stroke=SPINE, stroke_width=1.2))
    return body


def arrow(points, colour=ARROW, width=3.0, head=9.0):
    """A curved arrow through the points (a quadratic curve through the middle
    one when there are three), with its head at the last."""
    if len(points) == 3:
        (x0, y0), (cx1, cy1), (x1, y1) = points
        d = "M%s Q%s %s" % (pts([(x0, y0)]), pts([(cx1, cy1)]), pts([(x1, y1)]))
        tx, ty = x1 - cx1, y1 - cy1
    else:
        (x0, y0), (x1, y1) = points
        d = "M%s L%s" % (pts([(x0, y0)]), pts([(x1, y1)]))
        tx, ty = x1 - x0, y1 - y0
    n = math.hypot(tx, ty) or 1
    ux, uy = tx / n, ty / n
    hx, hy = x1 - ux * head * 0.6, y1 - uy * head * 0.6
    tip = [(x1, y1), (hx - ux * head * 0.6 - uy * head * 0.55, hy - uy * head * 0.6 + ux * head * 0.55),
           (hx - ux * head * 0.6 + uy * head * 0.55, hy - uy * head * 0.6 - ux * head * 0.55)]
    # The line stops where the head begins.
    if len(points) == 3:
        d = "M%s Q%s %s" % (pts([(x0, y0)]), pts([(cx1, cy1)]), pts([(hx, hy)]))
    else:
        d = "M%s L%s" % (pts([(x0, y0)]), pts([(hx, hy)]))
    return [path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"),
            path(_poly(tip), fill=colour)]
