"""Bf82x: the development cycle of a flowering plant, in French: the stages
of bicyclfleur placed round this screen's names, and the title above."""

from ._common import *  # noqa: F401,F403
from ._cycle import *  # noqa: F401,F403

NAMES = [
    ("Image4", ["Plante mûre", "avec des", "fleurs"]),
    ("Image7", ["Embryon"]),
    ("Image10", ["Fruit"]),
    ("Image13", ["Graine"]),
    ("Image16", ["Œuf"]),
    ("Image21", ["Anthère"]),
    ("Image24", ["Tube", "pollinique"]),
    ("Image27", ["Ovule"]),
    ("Image30", ["Ovaire"]),
    ("Image33", ["spermatozoïde"]),
    ("Image37", ["Germination", "des grains", "de pollen"]),
    ("Image39", ["Germination", "de la graine"]),
]


def draw(data):
    screen = data["screen"]
    by = controls(data)
    family, page_defs_, body, ground = notebook_page(screen)
    body.append(text(W / 2, 92, data["title"], 25, LATIN, fill=shade(family.colour, 0.25)))
    body += plant(160, 190, 0.96)
    items, anther = stamen(488, 138, 0.85, angle=35)
    body += items
    items, at = pistil(578, 122, 335, 520, 42)
    body += items
    body += pollen_flight([(512, 112), (538, 100), (557, 112)])
    body += young_seed(672, 648, 1.05)
    body += pod(500, 662, 0.82)
    body += bean(378, 662, 1.0)
    body += seedling(175, 572, 0.85)
    # The cycle.
    body += cycle_arrow([(284, 214), (340, 200), (426, 172)])
    body += cycle_arrow([(594, 548), (600, 598), (626, 618)])
    body += cycle_arrow([(624, 664), (594, 676), (558, 666)])
    body += cycle_arrow([(446, 668), (432, 672), (420, 666)])
    body += cycle_arrow([(344, 668), (306, 676), (268, 664)])
    body += cycle_arrow([(190, 572), (180, 532), (190, 494)])
    # Leaders from the names of the parts.
    body += arrow(480, 189, anther[0] + 3, anther[1] + 12, width=1.4, head=7)
    body += arrow(733, 496, *at["egg"], width=1.4, head=7)  # under the sperm cell's name
    body += arrow(606, 141, at["germination"][0] - 2, at["germination"][1] + 6, width=1.4, head=7)
    for target, side, point in (("Image24", "left", at["tube"]),
                                ("Image27", "left", at["ovule"]),
                                ("Image33", "left", at["sperm"]),
                                ("Image30", "right", at["ovary"])):
        names = [target] + next(t["covers"] for t in data["labelling"]["targets"] if t["target"] == target)
        x0, y0 = union_edge(by, names, side)
        body += arrow(x0, y0, *point, width=1.4, head=7)
    body += name_parts(by, data, NAMES, "fr", 19)
    body += bottom_band(family)
    write("%s/background.svg" % screen, document(W, H, page_defs_ + defs(), body))
    return 1 + pieces_and_targets(data, ground, max_size=17)
