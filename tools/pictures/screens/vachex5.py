"""vachex5: the direct development cycle of the cow, as a cycle of arrows:
the bull and the cow give a sperm cell and an ovum, fertilisation makes the
egg cell, which grows into an embryo; the calf born from it already looks
like its parents and grows into a bull or a cow."""

from ._animals import *  # noqa: F401,F403
from ._beasts import calf, cow, OUTLINE

INK = "#1a2a4a"
ARROW = "#2f7fb0"
SPERM = "#1f4f9e"


def adults():
    # The parents' frame stops short of their names.
    items = [rect(318, 88, 228, 352, rx=14, fill="#f3f8ee", stroke="#b7cfa3", stroke_width=1.5)]
    items += placed(cow("#4a3022", None, bull=True), 428, 160, scale=0.96)
    items += placed(cow("#b5651d", "#ffffff"), 428, 348, scale=0.96)
    return items


def ovum(cx, cy, r, nucleus=True):
    """An ovum with the small cells of its crown around it."""
    items = []
    for i in range(18):
        a = math.radians(i * 20)
        items.append(circle(cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a), 3.2,
                            fill="#f7e3b5", stroke="#c9a05a", stroke_width=0.8))
    items += [circle(cx, cy, r + 1.5, fill="#fbe9e0", stroke="#c98a5c", stroke_width=1.2),
              circle(cx, cy, r - 2.5, fill="#fff4cf", stroke="#c07a2a", stroke_width=1.6)]
    if nucleus:
        items.append(circle(cx - 3, cy - 2, r * 0.3, fill="#e6a45a", stroke="#a0602a", stroke_width=1))
    return items


def fertilisation(cx, cy):
    items = ovum(cx, cy, 28, nucleus=False)
    items += [circle(cx - 5, cy, 7, fill="#e6a45a", stroke="#a0602a", stroke_width=1),
              ellipse(cx + 10, cy + 2, 4.5, 3, fill=SPERM, transform="rotate(190 %s %s)"
                      % (num(cx + 10), num(cy + 2)))]
    for x, y, a in ((cx + 54, cy - 30, 155), (cx + 58, cy + 8, 185), (cx - 58, cy - 24, 20),
                    (cx - 50, cy + 30, -25), (cx + 8, cy - 54, 95)):
        items += sperm(x, y, a, size=1.2, colour=SPERM)
    # The one that got in, its tail still outside.
    items += sperm(cx + 30, cy + 4, 185, size=1.2, colour=SPERM)
    return items


def egg_cell(cx, cy):
    return [circle(cx, cy, 27, fill="none", stroke="#c98a5c", stroke_width=1.2),
            circle(cx, cy, 23, fill="#fff4cf", stroke="#c07a2a", stroke_width=1.6),
            circle(cx - 1, cy, 8, fill="#e0954a", stroke="#a0602a", stroke_width=1.2),
            circle(cx - 3, cy - 2, 2.2, fill="#a0602a")]


def embryo(cx, cy):
    """A young embryo curled in its sac, with its first limb buds."""
    body = ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 20, cy - 8)]), pts([(cx - 20, cy - 30)]), pts([(cx + 10, cy - 34)]),
        pts([(cx + 20, cy - 16)]), pts([(cx + 30, cy)]), pts([(cx + 20, cy + 24)]),
        pts([(cx, cy + 24)]), pts([(cx - 14, cy + 24)]), pts([(cx - 8, cy + 10)]),
        pts([(cx - 2, cy + 8)]), pts([(cx - 20, cy + 12)]), pts([(cx - 26, cy + 4)]),
        pts([(cx - 20, cy - 8)])))
    return [ellipse(cx + 2, cy, 48, 38, fill="#dcecf8", stroke="#7aa6c8", stroke_width=1.5),
            path(body, fill="#f3c1b0", stroke="#a0604c", stroke_width=1.6),
            circle(cx - 6, cy - 18, 3, fill="#5a2a1a"),
            ellipse(cx + 18, cy + 10, 6, 3.5, fill="#f3c1b0", stroke="#a0604c", stroke_width=1.2),
            ellipse(cx + 6, cy + 22, 6, 3.5, fill="#f3c1b0", stroke="#a0604c", stroke_width=1.2),
            path("M%s C%s %s %s" % (pts([(cx + 4, cy + 4)]), pts([(cx + 14, cy + 30)]),
                                    pts([(cx + 34, cy + 30)]), pts([(cx + 44, cy + 20)])),
                 fill="none", stroke="#c98a96", stroke_width=3, stroke_linecap="round")]


def note(x, y, words, anchor="middle"):
    return [text(x, y, words, 14, LATIN, anchor=anchor, weight="normal", fill="#24527a",
                 font_style="italic")]


def draw(data):
    defs, items = vachex_page("vachex5", None, data)
    items += adults()
    # Gametes, fertilisation, egg cell, embryo, calf.
    items += sperm(934, 94, 0, size=4.2, colour=SPERM, head_fill="#8fb8ea")
    items += ovum(838, 262, 26)
    items += fertilisation(906, 466)
    items += egg_cell(770, 654)
    items += embryo(560, 652)
    items += placed(calf(), 372, 526)
    # The cycle.
    items += arrow([(548, 128), (680, 96), (832, 94)], ARROW)
    items += arrow([(548, 318), (680, 300), (800, 268)], ARROW)
    items += arrow([(972, 180), (1004, 300), (962, 426)], ARROW)
    items += arrow([(852, 354), (872, 392), (888, 424)], ARROW)
    items += arrow([(866, 484), (806, 530), (784, 618)], ARROW)
    items += arrow([(740, 654), (678, 654), (616, 654)], ARROW)
    items += arrow([(510, 618), (470, 580), (432, 552)], ARROW)
    items += arrow([(356, 490), (352, 470), (352, 446)], ARROW)
    items += note(508, 578, "naissance", anchor="start")
    items += note(368, 468, "croissance", anchor="start")
    items.append(text(300, 718, "Le cycle de développement direct de la vache", 18, LATIN,
                      anchor="start", fill="#24527a"))
    by_name = controls(data)
    size = uniform_size(data)
    items += printed_names(data, fill=INK, size=size)
    return write_vachex(data, items, defs)
