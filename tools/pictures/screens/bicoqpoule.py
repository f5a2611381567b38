"""bicoqpoule: the hen and rooster labelling exercise (Arabic names)."""

from ._hen import draw_hen_screen


def draw(data):
    return draw_hen_screen(data)
