"""bicyclfleur: the development cycle of a flowering plant, in Arabic. The
stages stand round the names printed under the targets and their covers;
the title is a picture of its own (Image41)."""

from ._common import *  # noqa: F401,F403
from ._cycle import *  # noqa: F401,F403

# Each name, line by line.
NAMES = [
    ("Image4", ["نبات ناضج", "بأزهار"]),
    ("Image7", ["جنين"]),
    ("Image10", ["ثمرة"]),
    ("Image13", ["بذرة"]),
    ("Image16", ["بيضة"]),
    ("Image21", ["مئبر على رأس", "الخيط"]),
    ("Image24", ["أنبوب اللقاح"]),
    ("Image27", ["بييضة"]),
    ("Image30", ["مبيض"]),
    ("Image33", ["حيوان منوي"]),
    ("Image37", ["انبات حبوب اللقاح", "على الميسم"]),
    ("Image39", ["انبات البذرة"]),
]

def title_picture(data, colour):
    box = controls(data)["Image41"]["box"]
    w, h = box[2] / 15.0, box[3] / 15.0
    word = controls(data)["Image41"]["word"]
    s, baseline = fit_name(word, "ar", 30, (0, 0, w, h), pad=14)
    body = [rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill=colour, stroke=shade(colour, 0.3), stroke_width=1.5),
            text(w / 2, baseline, word, s, ARABIC, fill="#ffffff")]
    return document(round(w), round(h), [], body)


def draw(data):
    screen = data["screen"]
    by = controls(data)
    family, page_defs_, body, ground = notebook_page(screen)
    body += plant(172, 146, 0.96)
    items, anther = stamen(468, 84, 1.0, angle=35)
    body += items
    items, at = pistil(555, 100, 290, 468, 48)
    body += items
    body += pollen_flight([(494, 64), (516, 58), (536, 88)])
    body += young_seed(672, 612, 1.05)
    body += pod(478, 628, 0.82)
    body += bean(356, 628, 1.05)
    body += seedling(178, 510, 1.0)
    # The cycle.
    body += cycle_arrow([(292, 166), (334, 146), (400, 122)])
    body += cycle_arrow([(580, 488), (600, 540), (628, 566)])
    body += cycle_arrow([(622, 628), (590, 640), (536, 636)])
    body += cycle_arrow([(420, 636), (410, 640), (396, 636)])
    body += cycle_arrow([(318, 636), (306, 640), (292, 634)])
    body += cycle_arrow([(190, 514), (184, 482), (192, 452)])
    # Leaders from the names of the parts.
    body += arrow(470, 141, anther[0] + 4, anther[1] + 12, width=1.4, head=7)
    body += arrow(590, 125, at["germination"][0] - 2, at["germination"][1] + 6, width=1.4, head=7)
    for target, side, point in (
                                ("Image24", "left", at["tube"]),
                                ("Image27", "left", at["ovule"]),
                                ("Image33", "left", at["sperm"]),
                                ("Image16", "left", at["egg"]),
                                ("Image30", "right", at["ovary"])):
        names = [target] + next(t["covers"] for t in data["labelling"]["targets"] if t["target"] == target)
        x0, y0 = union_edge(by, names, side)
        body += arrow(x0, y0, *point, width=1.4, head=7)
    body += name_parts(by, data, NAMES, "ar", 24)
    body += bottom_band(family)
    write("%s/background.svg" % screen, document(W, H, page_defs_ + defs(), body))
    write("%s/Image41.svg" % screen, title_picture(data, shade(family.colour, 0.2)))
    return 2 + pieces_and_targets(data, ground, max_size=22)
