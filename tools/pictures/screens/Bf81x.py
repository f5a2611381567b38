"""Bf81x: the parts of a flower, in French: the drawing of bifleur with the
French names, the title above the pieces and an ellipse around the score."""

from ._common import *  # noqa: F401,F403
from ._flower import write_pictures


def heading(data, colour):
    title = data["title"]
    return [text(W / 2, 92, title, 30, LATIN, fill=colour)]


def draw(data):
    family, _ = family_of(data["screen"])
    dark = shade(family.colour, 0.25)
    ring, _ = score_ellipse(data, "Label1", "Label4", colour="#c0392b", ground="#ffffff")
    return write_pictures(data, heading(data, dark) + ring, -16, 19)
