"""coqfr: the hen and rooster labelling exercise (French)."""

from ._hen import draw_hen_screen


def draw(data):
    return draw_hen_screen(data)
"""names: the hen and rooster labelling exercise ()."""

from ._hen import draw_hen_screen


def draw(data):
    return draw_hen_screen(data)
