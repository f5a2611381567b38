"""Drawing helpers shared by the plant exercises: arrows, brackets, names
printed under the drop targets, the page of a family and the pieces."""

import math
import os
import subprocess
import tempfile

from ..labelling import controls, dotted_svg, font_of, px, write, write_labelling_parts
from ..notebook import bottom_band, family_page, page_colours, page_defs, tab_band
from ..svg import *  # noqa: F401,F403
from ..svg import _svg2png

LEADER = "#1b2a4a"

DROP = {"ar": 0.36, "fr": 0.35}
_extents = {}


def ink_extents(word, lang):
    """How far the ink of a word reaches above and below its baseline, per
    pixel of size: Naskh letters such as a final meem dip far below the line,
    and dots and hamzas rise high. Measured by rendering the word large."""
    key = (word, lang)
    if key not in _extents:
        size, base, height = 100, 200, 320
        width = int(text_width(word, size, font_of(lang))) + 40
        svg = document(width, height, [], [rect(0, 0, width, height, fill="#ffffff"),
                                           text(width / 2, base, word, size, font_of(lang), fill="#000000")])
        with tempfile.TemporaryDirectory() as tmp:
            src, png = os.path.join(tmp, "w.svg"), os.path.join(tmp, "w.png")
            with open(src, "w", encoding="utf-8") as f:
                f.write(svg)
            subprocess.run([_svg2png(), src, png], stderr=subprocess.DEVNULL, check=True)
            raw = subprocess.run(["convert", png, "-depth", "8", "gray:-"], capture_output=True,
                                 check=True).stdout
        rows = [y for y in range(height) if min(raw[y * width:(y + 1) * width]) < 160]
        _extents[key] = ((base - rows[0]) / size, (rows[-1] + 1 - base) / size)
    return _extents[key]


def fit_name(word, lang, size, box, cy=None, pad=5.0):
    """(size, baseline) of a name in a box of pixels (x, y, w, h): as large as
    size allows, its ink inside the box, centred on cy when it can be."""
    x, y, w, h = box
    up, down = ink_extents(word, lang)
    s = min(size, fitted_size(word, font_of(lang), w - 2 * pad, size), (h - 2) / (up + down))
    cy = y + h / 2 if cy is None else cy
    baseline = cy + s * DROP[lang]
    baseline = max(min(baseline, y + h - 1 - down * s), y + 1 + up * s)
    return s, baseline


def printed(x, baseline, word, size, lang, target, fill=LEADER):
    """A name printed in the background, to show when its target goes (the
    id names the target, for checking that the target hides it)."""
    return text(x, baseline, word, size, font_of(lang), fill=fill, class_="name",
                id="name-" + target)




def arrow(x1, y1, x2, y2, colour=LEADER, width=1.7, head=9.0, halo="#ffffff"):
    """A leader from (x1, y1) ending in a filled arrowhead at (x2, y2), over a
    pale halo so that it reads across the drawing."""
    angle = math.atan2(y2 - y1, x2 - x1)
    bx, by = x2 - head * math.cos(angle), y2 - head * math.sin(angle)
    nx, ny = -math.sin(angle) * head * 0.42, math.cos(angle) * head * 0.42
    items = []
    if halo:
        items.append(line(x1, y1, bx, by, stroke=halo, stroke_width=width + 2.6,
                          stroke_linecap="round", stroke_opacity=0.75))
    items.append(line(x1, y1, bx, by, stroke=colour, stroke_width=width, stroke_linecap="round"))
    items.append(path("M%s L%s L%s Z" % (pts([(x2, y2)]), pts([(bx + nx, by + ny)]),
                                          pts([(bx - nx, by - ny)])),
                      fill=colour, stroke=colour, stroke_width=0.8, stroke_linejoin="round"))
    return items


def curved_arrow(points, colour, width=4.0, head=14.0):
    """A thick arrow of the cycle along a quadratic curve (start, control, end)."""
    (x1, y1), (cx, cy), (x2, y2) = points
    angle = math.atan2(y2 - cy, x2 - cx)
    bx, by = x2 - head * 0.8 * math.cos(angle), y2 - head * 0.8 * math.sin(angle)
    nx, ny = -math.sin(angle) * head * 0.5, math.cos(angle) * head * 0.5
    return [
        path("M%s Q%s %s" % (pts([(x1, y1)]), pts([(cx, cy)]), pts([(bx, by)])), fill="none",
             stroke=colour, stroke_width=width, stroke_linecap="round"),
        path("M%s L%s L%s Z" % (pts([(x2, y2)]), pts([(bx + nx, by + ny)]), pts([(bx - nx, by - ny)])),
             fill=colour, stroke=colour, stroke_width=1, stroke_linejoin="round"),
    ]


def bracket(x, y1, y2, facing, colour=LEADER, depth=9.0, width=2.0, mid=None):
    """A curly bracket from y1 to y2 at x; its point (at mid, or half way)
    faces left (-1) or right (+1)."""
    mid = (y1 + y2) / 2.0 if mid is None else mid
    d = depth * facing
    p = "M%s Q%s %s L%s Q%s %s Q%s %s L%s Q%s %s" % (
        pts([(x - d, y1)]), pts([(x, y1)]), pts([(x, y1 + 8)]),
        pts([(x, mid - 7)]), pts([(x, mid)]), pts([(x + d, mid)]),
        pts([(x, mid)]), pts([(x, mid + 7)]),
        pts([(x, y2 - 8)]), pts([(x, y2)]), pts([(x - d, y2)]))
    return [path(p, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round")]


def name_in_box(box, word, lang, size, side="centre", fill=LEADER, pad=5.0, lift=0.0):
    """A name printed in the background inside a drop target's box (twips):
    against its left or right side, or centred; lift moves it up (pixels)."""
    x, y, w, h = px(box)
    family = font_of(lang)
    size = min(size, fitted_size(word, family, w - 2 * pad, size))
    width = text_width(word, size, family)
    if side == "left":
        cx = x + pad + width / 2
    elif side == "right":
        cx = x + w - pad - width / 2
    else:
        cx = x + w / 2
    drop = 0.36 if lang == "ar" else 0.35
    baseline = y + h / 2 + size * drop - lift
    return [text(cx, baseline, word, size, family, fill=fill)]


def name_lines(area, lines, lang, size, fill=LEADER):
    """Lines of one name, each centred in its own box of pixels (x, y, w, h)."""
    family = font_of(lang)
    drop = 0.36 if lang == "ar" else 0.35
    items = []
    for (x, y, w, h), word in zip(area, lines):
        s = min(size, fitted_size(word, family, w - 6, size))
        items.append(text(x + w / 2, y + h / 2 + s * drop, word, s, family, fill=fill))
    return items


def family_of(screen):
    found = family_page(screen)
    if not found:
        raise SystemExit("%s is not in the family table" % screen)
    return found


def notebook_page(screen):
    """The notebook page of an exercise of a family: (defs, body, flat page colour)."""
    family, page = family_of(screen)
    colours = page_colours(family)
    flat = colours["page"]
    body, _ = tab_band(family, page, page_fill=flat)
    return family, page_defs(family), body, flat


PIECE_STYLE = {"fill": "#fff4c2", "stroke": "#b08a2e", "ink": "#1b2a4a"}


def pieces_and_targets(data, ground, max_size=None):
    """Pieces, drag pictures, dotted targets and covers, all on one flat ground;
    the pieces' words at most max_size pixels high."""
    style = dict(PIECE_STYLE, max_size=max_size)
    return write_labelling_parts(data, lambda name: ground, piece_style=style)


def score_ellipse(data, score, maximum, colour="#c0392b", ground="#ffffff", pad=(16, 10)):
    """An ellipse drawn around the score and the maximum label."""
    by = controls(data)
    boxes = [px(by[score]["box"]), px(by[maximum]["box"])]
    left = min(b[0] for b in boxes) - pad[0]
    top = min(b[1] for b in boxes) - pad[1]
    right = max(b[0] + b[2] for b in boxes) + pad[0]
    bottom = max(b[1] + b[3] for b in boxes) + pad[1]
    cx, cy = (left + right) / 2, (top + bottom) / 2
    rx, ry = (right - left) / 2, (bottom - top) / 2
    return [ellipse(cx, cy + 2, rx, ry, fill="#000000", fill_opacity=0.08),
            ellipse(cx, cy, rx, ry, fill=ground, stroke=colour, stroke_width=2.5)], (cx, cy, rx, ry)


__all__ = [n for n in dir() if not n.startswith("_")]
