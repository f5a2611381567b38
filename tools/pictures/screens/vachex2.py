"""vachex2: the reproductive system of the ewe, seen from the side inside
her hindquarters (head to the left): ovary, oviduct, uterus with its curled
horn, cervix, vagina and vulva, and the bladder (named, without a target)."""

from ._animals import *  # noqa: F401,F403

WOOL = "#f1ebdd"
WOOL_EDGE = "#8a7a60"
ORGAN = "#f2a7a4"
ORGAN_EDGE = "#a8424c"
INK = "#1a2a4a"


def hgradient(gid, stops):
    inner = "".join(el("stop", offset=float(o), stop_color=c, stop_opacity=float(a))
                    for o, c, a in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (gid, inner)


def hindquarters():
    """The ewe's hindquarters, fading out towards her head."""
    outline = curve([(450, 128), (560, 118), (680, 116), (770, 122), (818, 150), (836, 210),
                     (838, 290), (830, 370), (812, 440), (800, 480), (802, 560), (806, 596),
                     (786, 598), (780, 560), (776, 500), (752, 446), (720, 430), (640, 436),
                     (540, 440), (450, 432)])
    items = [path(outline + " Z", fill="url(#fade)", stroke="url(#fadeEdge)", stroke_width=2),
             # the tail, over the vulva
             path(curve([(804, 140), (822, 156), (830, 190), (828, 226)]), fill="none",
                  stroke=WOOL_EDGE, stroke_width=21, stroke_linecap="round"),
             path(curve([(804, 140), (822, 156), (830, 190), (828, 226)]), fill="none",
                  stroke=WOOL, stroke_width=18, stroke_linecap="round"),
             rect(782, 594, 28, 9, rx=3, fill="#3a3026")]
    # Curls of wool along the back.
    for x in range(500, 800, 34):
        items.append(path("M%s q6 -8 12 0 q6 -8 12 0" % pts([(x, 150)]), fill="none",
                          stroke="#c9bda3", stroke_width=1.4, stroke_linecap="round"))
    # The cavity the organs lie in.
    items.append(path(curve([(490, 190), (600, 168), (720, 182), (800, 232), (812, 318),
                             (780, 392), (680, 410), (560, 392), (488, 320)], closed=True),
                      fill="#fff8f4", stroke="#d9b9ae", stroke_width=1.4, stroke_dasharray="5 4"))
    return items


def organs():
    items = []
    # Bladder and urethra, beneath the tract.
    items += tube([(684, 372), (730, 366), (772, 350)], 4, "#f6e7a1", "#b79a3a", 1.2)
    items.append(ellipse(650, 372, 36, 24, fill="#f6e7a1", stroke="#b79a3a", stroke_width=1.8))
    # The far horn, a shade darker, then the near one curling forward.
    far = [(642, 298), (614, 276), (600, 244), (606, 212), (632, 202), (650, 218), (644, 240)]
    items += tube(far, 17, shade(ORGAN, 0.12), ORGAN_EDGE)
    horn = [(652, 304), (618, 290), (590, 262), (580, 228), (592, 198), (620, 190), (636, 206),
            (630, 228), (614, 240)]
    items += tube(horn, 20, ORGAN, ORGAN_EDGE)
    # Uterus body, cervix with its rings, vagina, vulva.
    items += tube([(640, 302), (676, 311), (700, 316)], 30, ORGAN, ORGAN_EDGE)
    items += tube([(698, 316), (716, 320)], 20, "#e58d8d", ORGAN_EDGE)
    for x in (703, 710, 717):
        items.append(line(x, 309, x, 327, stroke=ORGAN_EDGE, stroke_width=1.3))
    items += tube([(716, 320), (760, 327), (812, 333)], 24, ORGAN, ORGAN_EDGE)
    items += [ellipse(826, 336, 9, 19, fill="#d9777d", stroke=ORGAN_EDGE, stroke_width=1.8),
              line(826, 320, 826, 352, stroke=ORGAN_EDGE, stroke_width=1.6)]
    # Oviduct: a fine winding tube from the horn's tip to its funnel over the ovary.
    items += tube([(612, 242), (600, 256), (584, 262), (574, 276), (560, 284), (548, 282),
                   (540, 272), (534, 262)], 4.5, "#e48a90", ORGAN_EDGE, 1.1)
    items.append(path("M534 262 L520 240 Q530 234 540 238 Q548 244 546 256 Z", fill="#e48a90",
                      stroke=ORGAN_EDGE, stroke_width=1.2, stroke_linejoin="round"))
    # Ovary with its follicles.
    items += [ellipse(522, 252, 17, 12, fill="#f7d7c4", stroke="#a8624c", stroke_width=1.6),
              circle(516, 248, 4.5, fill="#fff6d6", stroke="#c58a5c", stroke_width=1),
              circle(528, 256, 3, fill="#fff6d6", stroke="#c58a5c", stroke_width=1)]
    return items


def draw(data):
    defs, items = vachex_page("vachex2", "L'appareil reproducteur de la brebis", data)
    defs += [hgradient("fade", [(0, WOOL, 0), (0.22, WOOL, 1), (1, WOOL, 1)]),
             hgradient("fadeEdge", [(0, WOOL_EDGE, 0), (0.22, WOOL_EDGE, 1), (1, WOOL_EDGE, 1)])]
    # Moved left so that the names at the right lie clear of the ewe.
    shift = -18
    items += placed(hindquarters() + organs(), shift, 0)
    by_name = controls(data)

    size = uniform_size(data)

    def to(name, point, side="r"):
        return leader([name_exit(data, name, size, side),
                       point], colour=INK)

    items += to("Image3", (508 + shift, 251))      # ovary
    items += to("Image22", (552 + shift, 284))     # oviduct
    items += to("Image4", (616 + shift, 192), "l")  # uterus (horn)
    items += to("Image21", (768 + shift, 328), "l")  # vagina
    items += to("Image2", (834 + shift, 342), "l")  # vulva
    items += leader([(650 + shift, 444), (650 + shift, 396)], colour=INK)
    items += printed_word((9150 + shift * 15, 6660, 1200, 495), "Vessie", "fr", fill=INK, size=size)
    items += printed_names(data, fill=INK, size=size)
    return write_vachex(data, items, defs)
