"""The hen and rooster exercise, drawn once for both languages: a rooster
mating a hen as a simple anatomical diagram (his testes and sperm ducts;
her ovary, the ovum taken up by the funnel of the oviduct, the oviduct
and an egg in its shell gland), the legend of the two arrows (migration of
the sperm cells, ovulation), the white boxes where the names are printed,
the score card and the column of pieces."""

from ._animals import *  # noqa: F401,F403
from ._beasts import OUTLINE, bird_legs, comb

PAGE = "#fdf8f2"
INK = "#1a2a4a"
BOX_EDGE = "#6b7a8c"
SPERM_ARROW = "#1f5fae"
OVULATION_ARROW = "#d0311f"
CAVITY = "#fff3ec"
CAVITY_EDGE = "#c98f7a"
DUCT = "#f0a0a0"
DUCT_EDGE = "#a8424c"

# Where each bird stands: (x, y, scale, turn in degrees).
ROOSTER = (292, 292, 1.0, -14)
HEN = (330, 452, 1.3, 0)


def at(pose, x, y):
    """A point of a bird's own drawing, on the page."""
    px_, py_, s, turn = pose
    a = math.radians(turn)
    return (px_ + s * (x * math.cos(a) - y * math.sin(a)),
            py_ + s * (x * math.sin(a) + y * math.cos(a)))


def on_page(pose, items):
    x, y, s, turn = pose
    return placed(items, x, y, scale=s, rotate=turn)


# --------------------------------------------------------------------------
# The birds, facing right, around (0, 0)


def feather(base, tip, bend, width):
    """A long feather from base to tip, curved sideways by bend."""
    (x1, y1), (x2, y2) = base, tip
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    mx, my = (x1 + x2) / 2 + nx * bend, (y1 + y2) / 2 + ny * bend
    a = (mx + nx * width, my + ny * width)
    b = (mx - nx * width, my - ny * width)
    return "M%s Q%s %s Q%s %s Z" % (pts([base]), pts([a]), pts([tip]), pts([b]), pts([base]))


def rooster():
    body = "#b5472a"
    hackle = "#e39a34"
    tail = "#1f3a2e"
    items = []
    # Sickle feathers of the tail, behind the body.
    for base, tip, bend, width, colour in (
            ((-80, -24), (-200, -40), -70, 14, tail), ((-84, -12), (-196, 8), -52, 13, "#2e5a45"),
            ((-86, 0), (-176, 44), -34, 12, tail), ((-84, 10), (-150, 66), -20, 11, "#2e5a45"),
            ((-80, -30), (-150, -92), -30, 12, "#2e5a45")):
        items.append(path(feather(base, tip, bend, width), fill=colour, stroke=OUTLINE,
                          stroke_width=1.6, stroke_linejoin="round"))
    items += bird_legs(18, 48, 44) + bird_legs(44, 46, 46)
    parts = [ell(0, 0, 104, 54), ell(62, 8, 50, 46),
             blob_path("M44 -26 C60 -70 92 -98 122 -106 L150 -86 C130 -66 112 -34 104 4 Z"),
             ell(136, -96, 21, 20)]
    items += figure(parts, body, OUTLINE, 2.4)
    items += [path("M52 -22 C66 -62 92 -88 120 -98 L138 -82 C120 -60 106 -30 100 0 Z", fill=hackle),
              path(curve([(-58, -8), (0, -24), (56, -2), (30, 22), (-40, 20)], closed=True),
                   fill=shade(body, 0.22), stroke=OUTLINE, stroke_width=1.4),
              path(comb(136, -112, 34, 5), fill="#e01e24", stroke="#8a0f12", stroke_width=1.4),
              ellipse(150, -70, 7, 13, fill="#e01e24", stroke="#8a0f12", stroke_width=1.2),
              path(poly([(154, -102), (176, -94), (154, -86)]), fill="#f2c230", stroke="#9a6a10",
                   stroke_width=1.2, stroke_linejoin="round"),
              circle(142, -100, 3.2, fill="#111111"), circle(143, -101, 1, fill="#ffffff")]
    return items


def rooster_inside():
    """The rooster's body cavity with his testes and sperm ducts to the cloaca."""
    items = [ellipse(4, 4, 76, 36, fill=CAVITY, stroke=CAVITY_EDGE, stroke_width=1.3,
                     stroke_dasharray="4 3")]
    for cx, cy in ((34, -10), (54, -4)):
        items.append(ellipse(cx, cy, 15, 9, fill="#fbeed2", stroke="#9a7040", stroke_width=1.6,
                             transform="rotate(-10 %s %s)" % (num(cx), num(cy))))
    items += tube([(22, -4), (0, 6), (-30, 2), (-56, 14), (-86, 22)], 2.4, "#f6dcc0", "#9a7040", 0.9)
    items += tube([(44, 4), (16, 16), (-30, 14), (-60, 22), (-88, 26)], 2.4, "#f6dcc0", "#9a7040", 0.9)
    items.append(ellipse(-92, 24, 6, 5, fill="#d98a8a", stroke=DUCT_EDGE, stroke_width=1.2))
    return items


def hen():
    body = "#c98a4a"
    items = []
    for base, tip, bend, width in (((-80, -20), (-134, -82), -14, 12),
                                   ((-84, -8), (-146, -52), -12, 12),
                                   ((-86, 4), (-150, -16), -8, 11)):
        items.append(path(feather(base, tip, bend, width), fill="#8a5426", stroke=OUTLINE,
                          stroke_width=1.6, stroke_linejoin="round"))
    # Crouched: the feet just show under the body.
    items += bird_legs(6, 50, 16) + bird_legs(30, 50, 16)
    parts = [ell(0, 0, 100, 54), ell(56, 6, 46, 44),
             blob_path("M40 -24 C56 -52 80 -70 100 -74 L122 -58 C104 -44 96 -24 94 2 Z"),
             ell(112, -66, 17, 16)]
    items += figure(parts, body, OUTLINE, 2.4)
    items += [path(curve([(-54, -10), (0, -26), (52, -4), (26, 20), (-36, 18)], closed=True),
                   fill=shade(body, 0.2), stroke=OUTLINE, stroke_width=1.4),
              path(comb(112, -80, 20, 4), fill="#e01e24", stroke="#8a0f12", stroke_width=1.2),
              ellipse(124, -48, 4.5, 7, fill="#e01e24", stroke="#8a0f12", stroke_width=1),
              path(poly([(126, -70), (142, -64), (126, -58)]), fill="#f2c230", stroke="#9a6a10",
                   stroke_width=1.2, stroke_linejoin="round"),
              circle(116, -68, 2.8, fill="#111111"), circle(117, -69, 0.9, fill="#ffffff")]
    return items


# The hen's organs, in her own drawing.
OVARY = (50, -14)
FUNNEL = (18, -6)
OVUM = (30, -4)
EGG = (-58, 8)
CLOACA = (-92, 2)
OVIDUCT = [(12, -2), (0, 10), (10, 22), (-4, 30), (-16, 18), (-28, 28), (-40, 18), (-50, 10)]


def hen_inside():
    items = [ellipse(-4, 4, 84, 40, fill=CAVITY, stroke=CAVITY_EDGE, stroke_width=1.3,
                     stroke_dasharray="4 3")]
    # Oviduct, from the funnel to the shell gland, then the vagina to the cloaca.
    items += tube(OVIDUCT, 6, DUCT, DUCT_EDGE, 1.1)
    items += tube([(-66, 8), (-80, 4), (-90, 2)], 7, DUCT, DUCT_EDGE, 1.1)
    items.append(ellipse(-58, 8, 17, 12, fill=DUCT, stroke=DUCT_EDGE, stroke_width=1.3))
    ex, ey = EGG
    egg = "M%s C%s %s %s C%s %s %s Z" % (
        pts([(ex - 13, ey)]), pts([(ex - 13, ey - 12)]), pts([(ex + 14, ey - 10)]), pts([(ex + 14, ey)]),
        pts([(ex + 14, ey + 10)]), pts([(ex - 13, ey + 12)]), pts([(ex - 13, ey)]))
    items += [path(egg, fill="#f7ecd6", stroke="#8a6a3a", stroke_width=1.4),
              ellipse(ex - 5, ey - 4, 4, 2.4, fill="#ffffff", fill_opacity=0.9)]
    items.append(ellipse(CLOACA[0], CLOACA[1], 5, 5, fill="#d98a8a", stroke=DUCT_EDGE, stroke_width=1.2))
    # The funnel opening towards the ovary.
    items.append(path("M12 -2 L14 -16 Q22 -20 28 -12 Q30 -4 24 2 Z", fill=DUCT, stroke=DUCT_EDGE,
                      stroke_width=1.1, stroke_linejoin="round"))
    # Ovary: follicles of every size.
    for (dx, dy, r) in ((0, 0, 6.5), (8, -5, 4.5), (-6, -6, 4), (7, 5, 3.5), (-5, 6, 3), (2, -10, 3)):
        items.append(circle(OVARY[0] + dx, OVARY[1] + dy, r, fill="#f7c948", stroke="#b7861a",
                            stroke_width=0.9))
    # The ovum just set free, on its way into the funnel.
    items.append(circle(OVUM[0], OVUM[1], 4.5, fill="#f7c948", stroke="#b7861a", stroke_width=1))
    return items


def arrows():
    """Ovulation in red; the sperm cells' way in blue, from the rooster's
    cloaca into the hen's and up her oviduct."""
    items = arrow([at(HEN, OVARY[0] - 6, OVARY[1] + 4), at(HEN, 34, -2)], OVULATION_ARROW, 2.4, 7,
                  smooth=False)
    cloaca_r = at(ROOSTER, -92, 24)
    cloaca_h = at(HEN, CLOACA[0], CLOACA[1])
    items += arrow([cloaca_r, ((cloaca_r[0] + cloaca_h[0]) / 2 - 8, (cloaca_r[1] + cloaca_h[1]) / 2),
                    cloaca_h], SPERM_ARROW, 2.2, 7, dash="5 3")
    way = [at(HEN, x, y - 9) for x, y in [(-86, -6), (-62, -6), (-40, 6), (-20, 8), (0, -2)]]
    items += arrow(way, SPERM_ARROW, 2.2, 7, dash="5 3")
    return items


# --------------------------------------------------------------------------
# The page


def legend_symbols(data):
    """A short arrow of each kind beside its legend entry."""
    by_name = controls(data)
    lang = data.get("language", "ar")
    items = []
    for name, colour, dash in (("Image6", SPERM_ARROW, "5 3"), ("Image9", OVULATION_ARROW, None)):
        x, y, w, h = px(by_name[name]["box"])
        cy = y + h / 2
        x0 = x + w + 8
        items += arrow([(x0, cy), (x0 + 46, cy)], colour, 3, 9, smooth=False, dash=dash)
    return items


def score_card():
    return [rect(204, 18, 106, 64, rx=10, fill="#ffffff", stroke="#e2a0a0", stroke_width=1.5)]


def top(lang):
    """The row along the top: the family's tabs on the Arabic page, the
    instruction on the French one, a thin band over the drawing."""
    if lang == "ar":
        family, page = family_page("bicoqpoule")
        defs = page_defs(family)
        items, band_bottom = tab_band(family, page, page_fill=PAGE)
        # The band narrows to a thin strip over the drawing.
        items.append(path("M0 13 L560 13 C590 13 596 %s 616 %s L616 %s L0 %s Z"
                          % (num(band_bottom), num(band_bottom), num(band_bottom + 2),
                             num(band_bottom + 2)), fill=PAGE))
        items.append(path("M0 13 L560 13 C590 13 596 %s 616 %s" % (num(band_bottom), num(band_bottom)),
                          fill="none", stroke=shade(family.colour, 0.35), stroke_width=1.5))
        return defs, items
    defs = [vgradient("band", [(0, tint("#c0392b", 0.12)), (1, "#c0392b")])]
    items = [rect(0, 0, W, H, fill=PAGE), rect(0, 0, W, 7, fill="url(#band)"),
             text(966, 36, INSTRUCTION, 18, LATIN, anchor="end", fill="#14365c")]
    return defs, items


def draw_hen_screen(data):
    screen = data["screen"]
    lang = data.get("language", "ar")
    by_name = controls(data)
    defs, items = top(lang)
    # The column of pieces at the right.
    items += [rect(810, 88, 210, 626, rx=12, fill="#fbeee6", stroke="#e0b8a6", stroke_width=1.5)]
    items += score_card()
    # The legend's frame.
    items += [rect(116, 700, 510, 56, rx=10, fill="#ffffff", stroke="#d9c3b4", stroke_width=1.2)]
    # The birds, the rooster mounting the hen.
    items += on_page(HEN, hen() + hen_inside())
    items += on_page(ROOSTER, rooster() + rooster_inside())
    items += arrows()
    # Name boxes and leaders.
    for t in data["labelling"]["targets"]:
        box = by_name[t["target"]]["box"]
        items += name_box(box, stroke=BOX_EDGE)
    testes = at(ROOSTER, 44, -8)
    line2 = next(c for c in data["controls"] if c["name"] == "Line2")["line"]
    items += leader([(line2[2] / 15.0, line2[3] / 15.0), testes], colour="#000000", width=2)
    items += leader([box_edge(by_name["Image2"]["box"], "l"), at(ROOSTER, 96, 16)], colour=INK)
    items += leader([box_edge(by_name["Image3"]["box"], "l"), at(HEN, 92, 12)], colour=INK)
    items += leader([box_edge(by_name["Image4"]["box"], "r"), at(HEN, -18, 22)], colour=INK)
    items += leader([box_edge(by_name["Image5"]["box"], "t"), at(HEN, EGG[0], EGG[1] + 4)], colour=INK)
    items += leader([box_edge(by_name["Image7"]["box"], "t"), at(HEN, OVUM[0], OVUM[1] + 3)], colour=INK)
    ovary_box = px(by_name["Image8"]["box"])
    items += leader([(ovary_box[0] + 40, ovary_box[1] - 3), at(HEN, OVARY[0] + 4, OVARY[1] + 6)],
                    colour=INK)
    items += legend_symbols(data)
    for t in data["labelling"]["targets"]:
        c = by_name[t["target"]]
        x, y, w, h = px(c["box"])
        # Naskh letters reach far above and below the line: keep them inside the target.
        size = min(26 if lang == "ar" else 22,
                   fitted_size(c["word"], font_of(lang), w - 6, h * (0.62 if lang == "ar" else 0.74)))
        words = c["word"].split(" ")
        if size < 15 and len(words) > 2 and h > 40:
            # A long name on a tall box reads better on two lines.
            half = (len(words) + 1) // 2
            two = " ".join(words[:half]) + "\n" + " ".join(words[half:])
            items += centred_word(x, y, w, h, two, lang, INK, max_size=19)
        else:
            items += printed_word(c["box"], c["word"], lang, fill=INK, size=size)
    write("%s/background.svg" % screen, document(W, H, defs, items))
    count = 1 + write_labelling_parts(data, lambda name: "#ffffff", target_colour=INK,
                                      piece_style={"fill": "#fff6e8", "stroke": "#b0703a",
                                                   "ink": "#3a1a0a"})
    write("%s/Image19.svg" % screen, congratulation_svg(by_name["Image19"]["box"]))
    count += 1
    if "ARButton1" in by_name:
        box = by_name["ARButton1"]["box"]
        write("%s/ARButton1.svg" % screen, button_svg(box))
        write("%s/ARButton1.on.svg" % screen, button_svg(box, hover=True))
        count += 2
    else:
        write("%s/Image20.svg" % screen, close_svg(1095, 615))
        count += 1
    return count
