"""vachex3: mating. A bull mounting a cow; below, a section of the organs
at that moment (the male's testis, sperm duct and penis in the cow's vagina;
her uterus, oviduct, ovary and an ovum); above, sperm cells as seen under
the microscope."""

from ._animals import *  # noqa: F401,F403
from ._beasts import cow, OUTLINE

INK = "#1a2a4a"
ORGAN = "#f2a7a4"
ORGAN_EDGE = "#a8424c"
MALE = "#9cc3e6"
MALE_EDGE = "#2f5f8f"
SPERM = "#1f4f9e"

SECTION = (410, 352, 600, 298)
SCENE = (660, 96, 350, 232)
LENS = (566, 206, 70)


def scene():
    x, y, w, h = SCENE
    items = [rect(x + 2, y + 3, w, h, rx=10, fill="#1b4f7a", fill_opacity=0.10),
             rect(x, y, w, h, rx=10, fill="#eaf5fd", stroke="#8fb3cf", stroke_width=1.5),
             rect(x + 1, y + h * 0.62, w - 2, h * 0.38 - 1, rx=9, fill="#d8ecbc"),
             rect(x + 1, y + h * 0.62, w - 2, 10, fill="#d8ecbc")]
    ground = y + h * 0.62 + 46
    items += placed(cow("#b5651d", "#ffffff"), x + 214, ground - 66, scale=0.9)
    items += placed(cow("#4a3022", None, bull=True), x + 136, ground - 84, scale=0.9, rotate=-24)
    return items


def lens():
    cx, cy, r = LENS
    items = [circle(cx + 2, cy + 3, r + 4, fill="#1b4f7a", fill_opacity=0.12),
             circle(cx, cy, r + 4, fill="#5c6f82"),
             circle(cx, cy, r, fill="#f4f8fb")]
    for x, y, a in ((cx - 30, cy - 26, 20), (cx + 18, cy - 8, -15), (cx - 14, cy + 26, 5),
                    (cx + 34, cy + 34, -40)):
        items += sperm(x, y, a, size=2.3, colour=SPERM, head_fill="#8fb8ea")
    items.append(text(cx, cy + r + 22, "x 1000", 13, LATIN, weight="normal", fill="#3d4f63"))
    return items


def section():
    x, y, w, h = SECTION
    items = [rect(x + 2, y + 3, w, h, rx=10, fill="#1b4f7a", fill_opacity=0.10),
             rect(x, y, w, h, rx=10, fill="#ffffff", stroke="#8fb3cf", stroke_width=1.5)]
    # The bull's hindquarters at the left, the cow's at the right, in section.
    items += [path(curve([(x + 1, y + 14), (x + 60, y + 8), (x + 128, y + 30), (x + 150, y + 74),
                          (x + 136, y + 112), (x + 80, y + 126), (x + 1, y + 120)]) + " Z",
                   fill="#e4eef8", stroke="#9db5cc", stroke_width=1.4),
              path(curve([(x + w - 1, y + 16), (x + 320, y + 22), (x + 182, y + 40), (x + 150, y + 88),
                          (x + 160, y + 150), (x + 230, y + 250), (x + 400, y + 284),
                          (x + w - 1, y + 282)]),
                   fill="#fbeee9", stroke="#d9b9ae", stroke_width=1.4)]
    # Male: testis in the scrotum, sperm duct, penis reaching into the vagina.
    items += [ellipse(452, 392, 22, 28, fill="#e4cbb8", stroke="#8a6a50", stroke_width=1.6),
              ellipse(452, 394, 13, 18, fill="#f6e2c8", stroke="#a07850", stroke_width=1.4)]
    items += tube([(462, 372), (486, 366), (500, 390), (506, 422), (522, 436)], 4, MALE, MALE_EDGE, 1.1)
    items += tube([(500, 440), (560, 440), (640, 440)], 16, MALE, MALE_EDGE)
    # Female: vulva, vagina around the penis, cervix, uterus, horn, oviduct, ovary.
    items += tube([(562, 440), (620, 440), (676, 440)], 30, ORGAN, ORGAN_EDGE)
    items += tube([(500, 440), (560, 440), (650, 440)], 16, MALE, MALE_EDGE)
    items += [ellipse(560, 440, 7, 20, fill="#d9777d", stroke=ORGAN_EDGE, stroke_width=1.6)]
    items += tube([(676, 440), (700, 440)], 22, "#e58d8d", ORGAN_EDGE)
    for cx in (682, 689, 696):
        items.append(line(cx, 430, cx, 450, stroke=ORGAN_EDGE, stroke_width=1.2))
    horn = [(700, 440), (760, 438), (812, 446), (838, 474), (830, 504), (804, 516)]
    items += tube(horn, 26, ORGAN, ORGAN_EDGE)
    oviduct = [(800, 516), (790, 540), (770, 562), (744, 566), (720, 552), (712, 530), (704, 512)]
    items += tube(oviduct, 5, "#e48a90", ORGAN_EDGE, 1.1)
    items.append(path("M704 512 L694 488 Q704 482 714 488 Q720 496 716 506 Z", fill="#e48a90",
                      stroke=ORGAN_EDGE, stroke_width=1.2, stroke_linejoin="round"))
    items += [ellipse(688, 496, 16, 11, fill="#f7d7c4", stroke="#a8624c", stroke_width=1.6),
              circle(684, 493, 4.5, fill="#fff6d6", stroke="#c58a5c", stroke_width=1)]
    # The ovum in the oviduct, sperm cells swimming up towards it.
    items.append(circle(760, 565, 7.5, fill="#fff3c4", stroke="#c07a2a", stroke_width=1.6))
    items.append(circle(760, 565, 2.5, fill="#c07a2a"))
    for sx, sy, a in ((664, 436, 0), (720, 432, -5), (748, 446, 10), (790, 440, 20),
                      (820, 468, 75), (824, 492, 110), (786, 532, 120), (772, 550, 140)):
        items += sperm(sx, sy, a, size=0.9, colour=SPERM)
    items.append(text(x + w - 12, y + h - 12, "Coupe des organes pendant l'accouplement", 13, LATIN,
                      anchor="end", weight="normal", fill="#3d4f63"))
    return items


def draw(data):
    defs, items = vachex_page("vachex3", "L'accouplement", data)
    items += scene() + section() + lens()
    by_name = controls(data)
    size = uniform_size(data)

    def to(name, point):
        c = by_name[name]
        return leader([name_exit(data, name, size, "r"), point], colour=INK)

    cx, cy, r = LENS
    items += to("Image22", (cx - r * 0.72, cy - r * 0.69))  # sperm cells, at the lens
    items += to("Image4", (530, 440))                         # penis
    items += to("Image3", (674, 496))                         # ovary
    items += to("Image2", (714, 540))                         # oviduct
    items += to("Image21", (752, 566))                        # ovum
    items += printed_names(data, fill=INK, size=size)
    return write_vachex(data, items, defs)
