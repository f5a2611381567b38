"""bipoissons, the sea urchin's life cycle (Arabic): the landscape of
mountains, river and sea; the title button; the blue bubble tail under the
video window; the evaluation button; the life-cycle diagram with its printed
names (Pic1) and the instruction with the words to drag (Pic2)."""

from .. import urchin as u
from ..doors import exit_svg
from ..labelling import ScreenPictures, controls, printed_word, px, write, write_labelling_parts
from ..svg import *  # noqa: F401,F403

GROUND = "#eaf5fb"      # the diagram's paper, flat under every mark
NOTE = "#fff8e1"        # the instruction's paper
INK_BLUE = "#1d3557"

# The video window of the sea-urchin film (twips), which the bubble tail meets.
VIDEO = (3045, 2235, 5160, 4725)


def landscape():
    defs = [vgradient("sky", [(0, "#8ecdf2"), (1, "#e4f4fd")]),
            vgradient("sea", [(0, "#3d95d3"), (1, "#14507f")]),
            vgradient("hill", [(0, "#8fc46a"), (1, "#5d9a40")]),
            vgradient("rock", [(0, "#9c8f86"), (1, "#6d625b")])]
    body = [rect(0, 0, W, H, fill="url(#sky)")]
    # The sun and clouds.
    body.append(circle(560, 70, 34, fill="#ffd75e"))
    for cx, cy, s in ((150, 60, 1.0), (420, 120, 0.8), (880, 300, 0.7)):
        for dx, dy, r in ((0, 0, 18), (20, -8, 22), (44, 0, 17), (22, 6, 18)):
            body.append(circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", fill_opacity=0.9))
    # Far mountains with snow, then green hills.
    body.append(path("M0 300 L90 170 L150 230 L250 110 L340 215 L420 150 L520 260 L620 180 "
                     "L720 290 L720 420 L0 420 Z", fill="#7d8fa8"))
    for peak in ((250, 110), (90, 170), (420, 150), (620, 180)):
        x, y = peak
        body.append(path("M%s L%s L%s L%s L%s Z" % (pts([(x, y)]), pts([(x + 26, y + 30)]),
                                                    pts([(x + 10, y + 26)]), pts([(x - 6, y + 34)]),
                                                    pts([(x - 24, y + 28)])), fill="#ffffff"))
    body.append(path("M0 380 Q120 300 250 350 Q380 400 520 330 Q640 280 780 360 Q900 420 1024 380 "
                     "L1024 620 L0 620 Z", fill="url(#hill)"))
    # The river, from the mountains down to the sea.
    body.append(path("M300 262 Q280 320 330 360 Q400 410 360 470 Q320 530 420 580 Q480 610 470 640 "
                     "L560 640 Q560 600 500 570 Q410 520 440 470 Q480 400 380 350 Q330 320 312 262 Z",
                     fill="#5fb0e6", stroke="#3d8cc4", stroke_width=1.5))
    # The sea along the bottom, with its waves.
    body.append(path("M0 600 Q120 585 260 605 Q420 625 600 600 Q800 575 1024 600 L1024 768 L0 768 Z",
                     fill="url(#sea)"))
    for y in (640, 690, 735):
        for x in range(20, 1024, 120):
            body.append(path("M%s q15 -8 30 0 q15 8 30 0" % pts([(x + (y % 60), y)]), fill="none",
                             stroke="#ffffff", stroke_opacity=0.35, stroke_width=2))
    # Rocks at the bottom with urchins on them, and two fish.
    body.append(path("M640 768 Q660 700 720 690 Q780 680 800 720 Q840 700 880 730 L900 768 Z",
                     fill="url(#rock)"))
    body += u.adult(730, 684, 14)
    body += u.adult(835, 712, 11)
    for cx, cy, s, c in ((180, 690, 1.0, "#f08a24"), (300, 730, 0.8, "#f2c12e")):
        body.append(ellipse(cx, cy, 26 * s, 12 * s, fill=c, stroke="#8a4b10", stroke_width=1))
        body.append(path("M%s L%s L%s Z" % (pts([(cx + 24 * s, cy)]), pts([(cx + 40 * s, cy - 11 * s)]),
                                            pts([(cx + 40 * s, cy + 11 * s)])), fill=c,
                         stroke="#8a4b10", stroke_width=1))
        body.append(circle(cx - 15 * s, cy - 3 * s, 2.4 * s, fill="#1b1b1b"))
    return document(W, H, defs, body)


def title_button(w, h):
    defs = [vgradient("face", [(0, "#2f8fd8"), (1, "#145a9c")])]
    body = [rect(2, 4, w - 4, h - 5, rx=h / 2 - 2, fill="#000000", fill_opacity=0.2),
            rect(2, 1, w - 4, h - 5, rx=h / 2 - 2, fill="url(#face)", stroke="#0d3d6b",
                 stroke_width=1.5),
            rect(10, 4, w - 20, h * 0.28, rx=h * 0.14, fill="#ffffff", fill_opacity=0.25)]
    body += [g for g in u.adult(h * 0.62, h * 0.58, h * 0.2)]
    words = "دورة حياة قنفذ البحر"
    size = fitted_size(words, ARABIC, w - h * 1.4 - 20, h * 0.6)
    body.append(text((w + h * 1.2) / 2, h / 2 + size * 0.33, words, size, ARABIC, fill="#ffffff"))
    return document(round(w), round(h), defs, body)


def bubble_tail(w, h):
    """A blue triangle: its top edge under the video window, its tip down at the sea."""
    vx = VIDEO[0] / 15.0 - 200   # the window's left edge in the picture (x 200 on screen)
    vw = VIDEO[2] / 15.0
    top = [(vx + vw * 0.12, 0), (vx + vw * 0.66, 0)]
    tip = (vx + vw * 0.2, h - 4)
    d = "M%s L%s Q%s %s Q%s %s Z" % (pts([top[0]]), pts([top[1]]),
                                      pts([(vx + vw * 0.45, h * 0.55)]), pts([tip]),
                                      pts([(vx + vw * 0.2, h * 0.45)]), pts([top[0]]))
    return document(round(w), round(h), [], [
        path(d, fill="#2e86de", stroke="#1b5fa8", stroke_width=2.5, stroke_linejoin="round")])


def evaluation_button(w, h):
    defs = [vgradient("face", [(0, "#ffcf4d"), (1, "#e88f12")])]
    body = [rect(2, 4, w - 4, h - 5, rx=12, fill="#000000", fill_opacity=0.2),
            rect(2, 1, w - 4, h - 5, rx=12, fill="url(#face)", stroke="#a65f00", stroke_width=1.5),
            rect(8, 4, w - 16, h * 0.28, rx=8, fill="#ffffff", fill_opacity=0.3)]
    # A pencil beside the word.
    body.append(path("M12 %s L30 %s L34 %s L16 %s Z" % (num(h * 0.72), num(h * 0.3), num(h * 0.36),
                                                        num(h * 0.78)), fill="#1d3557"))
    size = fitted_size("تقويم", ARABIC, w - 46, h * 0.56)
    body.append(text(w / 2 + 14, h / 2 + size * 0.3, "تقويم", size, ARABIC, fill="#3b1f00"))
    return document(round(w), round(h), defs, body)


def word_places(data):
    """Each target's box (twips, inside its box) with the tick left out of it."""
    by_name = controls(data)
    out = []
    for t in data["labelling"]["targets"]:
        target = by_name[t["target"]]
        left, top, width, height = target["box"]
        for shown in t["shows"]:
            tick = by_name[shown]["box"]
            if tick[0] < left + width and tick[0] + tick[2] > left and tick[1] < top + height:
                cut = tick[0] + tick[2] + 30 - left
                if tick[0] <= left + width / 2:
                    left, width = left + cut, width - cut
        out.append((t["target"], (left, top, width, height), target["word"]))
    return out


def diagram(data, box):
    """The life cycle on its flat paper, every name printed under its mark."""
    w, h = box[2] / 15.0, box[3] / 15.0
    body = [rect(0, 0, w, h, fill=GROUND),
            rect(12, 4, w - 16, h - 8, rx=14, fill="none", stroke="#9cc9e4", stroke_width=2)]
    # Adults: the male (left) and the female (right) releasing their gametes.
    male, female = (272, 200), (392, 200)
    body += u.adult(male[0], male[1], 24, release="sperm")
    body += u.adult(female[0], female[1], 24, release="ova")
    # The gametes drift down into the water and meet there.
    for x, y, a in ((352, 262, 200), (372, 280, 185), (364, 250, 215)):
        body += u.sperm(x, y, a, length=16)
    for x, y in ((430, 262), (444, 276), (426, 284)):
        body.append(circle(x, y, 4, fill=u.OVUM, stroke="#c98420", stroke_width=0.6))
    body += u.arrow([(male[0] + 34, male[1] + 34), (360, 340), (470, 360)])
    body += u.arrow([(female[0] + 10, female[1] + 44), (400, 320), (474, 350)])
    body += u.fertilisation(500, 372, 20)
    body.append(text(500, 432, "في ماء البحر", 17, ARABIC, fill=INK_BLUE, weight="normal"))
    # Egg cell, embryo, larva, young urchin.
    body += u.arrow([(470, 408), (420, 470), (370, 484)])
    body += u.egg_cell(336, 488, 17)
    body += u.arrow([(320, 516), (290, 586), (236, 600)])
    body += u.embryo(206, 602, 16)
    body.append(text(206, 652, "جنين", 18, ARABIC, fill=INK_BLUE))
    body += u.arrow([(180, 596), (100, 570), (88, 488)])
    body += u.larva(84, 428, 84)
    body += u.arrow([(82, 344), (80, 300), (110, 272)])
    body += u.young(118, 244, 9)
    body += u.arrow([(134, 232), (170, 190), (212, 184)])
    # The names under the marks.
    for _, place, word in word_places(data):
        size = min(22, fitted_size(word, ARABIC, place[2] / 15.0 - 6, place[3] / 15.0 * 0.72))
        body.append(printed_word(place, word, "ar", fill=INK_BLUE, size=size, align="start"))
    # Title at the foot of the diagram.
    body.append(rect(150, 690, 440, 52, rx=26, fill="#ffffff", stroke="#9cc9e4", stroke_width=1.5))
    body.append(text(370, 727, "دورة حياة قنفذ البحر", 30, ARABIC, fill="#1b5fa8"))
    return document(round(w), round(h), [], body)


def instruction(box):
    w, h = box[2] / 15.0, box[3] / 15.0
    body = [rect(2, 2, w - 4, h - 4, rx=14, fill=NOTE, stroke="#d8b26a", stroke_width=2)]
    lines = ["بعد مشاهدة الشريط،", "املأ الخطاطة", "بالكلمات التالية:"]
    for i, l in enumerate(lines):
        body.append(text(w - 22, 46 + i * 38, l, 27, ARABIC, anchor="end", fill=INK_BLUE))
    body.append(line(24, 160, w - 24, 160, stroke="#d8b26a", stroke_width=1.5,
                     stroke_dasharray="4 4"))
    # A hand showing the way to the diagram, on the left.
    body += u.arrow([(120, 134), (24, 134)], colour="#c0392b", width=4, head=12)
    return document(round(w), round(h), [], body)


def draw(data):
    out = ScreenPictures(data)
    by_name, size = out.by_name, out.size

    out("background", landscape())
    out("Image17", title_button(*size("Image17")))
    out("Image16", bubble_tail(*size("Image16")))
    out("Image15", evaluation_button(*size("Image15")))
    out("Image8", exit_svg(*size("Image8"), "خروج", "ar"))
    out("Pic1", diagram(data, by_name["Pic1"]["box"]))
    out("Pic2", instruction(by_name["Pic2"]["box"]))
    out.count += write_labelling_parts(data, lambda name: GROUND)
    return out.count
