"""bifleur: the parts of a flower, in Arabic. The flower in longitudinal
section with an arrow to each part, the names printed at the arrows' ends
under the drop targets, the title and the instruction above the pieces."""

from ._common import *  # noqa: F401,F403
from ._flower import write_pictures

INSTRUCTION = "ضع الأسماء التالية أمام الأسهم المناسبة"


def heading(data, colour):
    title = data["title"]
    size = 28
    width = text_width(title, size, ARABIC) + 36
    right = W - 14
    items = [rect(right - width, 54, width, 38, rx=12, fill=colour),
             text(right - width / 2, 80, title, size, ARABIC, fill="#ffffff")]
    iw = text_width(INSTRUCTION, 23, ARABIC)
    items.append(text(right - width - 24 - iw / 2, 80, INSTRUCTION, 23, ARABIC, fill=shade(colour, 0.45)))
    return items


def draw(data):
    family, _ = family_of(data["screen"])
    return write_pictures(data, heading(data, shade(family.colour, 0.2)), 0, 24,
                          name_rows={"Image14": 320},
                          bottoms={"Image14": 336})  # the ovules' box lies over its lower part
