"""vachex4: the development of the foal in the uterus. The mare's trunk in
section (head to the left): the foal curled in its amniotic sac inside the
uterus, the placenta lining the uterine wall, the umbilical cord between
them; the rectum and the vagina towards the tail."""

from ._animals import *  # noqa: F401,F403
from ._beasts import OUTLINE

INK = "#1a2a4a"
COAT = "#c9925a"
COAT_EDGE = "#6b4a2e"
ORGAN = "#f2a7a4"
ORGAN_EDGE = "#a8424c"
PLACENTA = "#b8323f"


def hgradient(gid, stops):
    inner = "".join(el("stop", offset=float(o), stop_color=c, stop_opacity=float(a))
                    for o, c, a in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (gid, inner)


def mare():
    """The mare's trunk, fading out towards her head, with a hind leg,
    a foreleg and the tail."""
    trunk = curve([(300, 158), (420, 150), (520, 170), (620, 176), (740, 160), (830, 156),
                   (884, 186), (902, 250), (896, 320), (880, 380), (872, 450), (866, 540),
                   (870, 630), (842, 634), (836, 540), (824, 470), (796, 440), (740, 470),
                   (640, 500), (540, 496), (470, 470), (450, 520), (446, 630), (418, 634),
                   (414, 540), (404, 470), (360, 440), (300, 420)])
    items = [path(trunk + " Z", fill="url(#fade)", stroke="url(#fadeEdge)", stroke_width=2.2),
             rect(838, 628, 36, 9, rx=3, fill="#2b2b2b"), rect(414, 628, 36, 9, rx=3, fill="#2b2b2b")]
    items += [path(curve([(886, 180), (912, 200), (930, 250), (938, 330), (934, 390)]), fill="none",
                   stroke="#4a2c16", stroke_width=13, stroke_linecap="round")]
    # The body cavity.
    items.append(path(curve([(470, 200), (620, 196), (780, 186), (860, 216), (870, 300),
                             (840, 400), (720, 452), (580, 466), (480, 430), (446, 320)],
                            closed=True),
                      fill="#fff6f2", stroke="#d9b9ae", stroke_width=1.4, stroke_dasharray="5 4"))
    return items


def tract():
    items = []
    # Rectum along the top, to the anus under the tail.
    items += tube([(520, 214), (640, 210), (760, 206), (850, 214), (898, 222)], 22, "#d9b48f",
                  "#8a6040")
    # Bladder below the vagina.
    items.append(ellipse(826, 368, 26, 18, fill="#f6e7a1", stroke="#b79a3a", stroke_width=1.6))
    # Vagina from the cervix to the vulva.
    items += tube([(800, 300), (850, 290), (896, 276)], 22, ORGAN, ORGAN_EDGE)
    items.append(ellipse(899, 276, 6, 15, fill="#d9777d", stroke=ORGAN_EDGE, stroke_width=1.6))
    # Uterus: a thick muscular wall, lined with the placenta.
    wall = curve([(500, 260), (600, 232), (720, 236), (800, 270), (818, 300), (800, 336),
                  (740, 408), (640, 446), (540, 436), (486, 380)], closed=True)
    items.append(path(wall, fill=ORGAN, stroke=ORGAN_EDGE, stroke_width=2))
    inner = curve([(512, 272), (606, 248), (716, 252), (786, 282), (798, 302), (782, 330),
                   (728, 394), (636, 430), (548, 422), (500, 376)], closed=True)
    items.append(path(inner, fill=PLACENTA, stroke="#7d1f2a", stroke_width=1.2))
    sac = curve([(524, 282), (606, 262), (710, 266), (772, 292), (776, 314), (720, 384),
                 (636, 416), (556, 408), (514, 370)], closed=True)
    items.append(path(sac, fill="#dcecf8", stroke="#7aa6c8", stroke_width=1.4))
    # Villi of the placenta, as dots along its layer.
    for x, y in ((560, 262), (620, 250), (680, 252), (740, 264), (784, 300), (756, 356),
                 (700, 402), (640, 424), (580, 420), (520, 390), (506, 320)):
        items.append(circle(x, y, 2.2, fill="#e98a96"))
    # Cervix, closed.
    items += tube([(800, 298), (812, 300)], 16, "#e58d8d", ORGAN_EDGE)
    return items


def foal():
    """The foal curled in the sac, head towards the cervix."""
    parts = [ell(0, 0, 62, 36, -8), ell(-52, 4, 32, 32),
             blob_path("M30 -26 C56 -40 78 -30 86 -8 C90 8 84 24 74 28 L56 10 Z"),
             ell(74, 22, 12, 24, -25), ell(70, -12, 4, 9, 40),
             limb([(40, 20), (28, 46), (52, 52), (70, 46)], 10),
             limb([(26, 24), (12, 48), (36, 58)], 9),
             limb([(-52, 26), (-18, 44), (-42, 58), (-20, 62)], 11),
             limb([(-66, 20), (-40, 50), (-62, 62)], 10)]
    items = figure(parts, COAT, COAT_EDGE, 2.2)
    items += [path(curve([(-80, -6), (-92, 10), (-86, 28)]), fill="none", stroke="#6b4a2e",
                   stroke_width=6, stroke_linecap="round"),
              circle(74, 8, 2.4, fill="#222222")]
    return items


def cord():
    """The umbilical cord, coiled, from the foal's belly to the placenta."""
    return tube([(628, 352), (612, 370), (626, 386), (610, 400), (618, 420)], 7, "#e9c6c9",
                "#9a5a62", 1.2)


def draw(data):
    defs, items = vachex_page("vachex4", None, data)
    defs += [hgradient("fade", [(0, COAT, 0), (0.2, tint(COAT, 0.55), 1), (1, tint(COAT, 0.55), 1)]),
             hgradient("fadeEdge", [(0, COAT_EDGE, 0), (0.2, COAT_EDGE, 1), (1, COAT_EDGE, 1)])]
    items += mare() + tract()
    items += placed(foal(), 648, 330, scale=1.18)
    items += cord()
    items.append(text(300, 690, "Le développement du poulain dans l'utérus", 20, LATIN, anchor="start",
                      fill="#24527a"))
    by_name = controls(data)
    size = uniform_size(data)

    def to(name, side, point):
        c = by_name[name]
        return leader([name_exit(data, name, size, side), point], colour=INK)

    items += to("Image3", "b", (668, 300))      # embryo
    items += to("Image4", "b", (776, 262))      # uterus wall
    items += to("Image22", "l", (868, 214))     # rectum
    items += to("Image21", "l", (872, 284))     # vagina
    items += to("Image20", "t", (560, 418))     # placenta
    items += to("Image19", "t", (620, 396))     # cord
    items += printed_names(data, fill=INK, size=size)
    count = write_vachex(data, items, defs)
    write("vachex4/star.svg", star_svg())
    ombilical = controls(data)["Image1"]
    write("vachex4/Image1.svg", word_svg(ombilical["box"], ombilical["word"], "fr", fill=INK))
    return count + 2
