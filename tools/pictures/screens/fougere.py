"""fougere: fern fossils beside present-day fern leaves, with Arabic titles,
and the close picture."""

import math

from pictures.labelling import controls, px, write
from pictures.nature import crozier, frond
from pictures.svg import *  # noqa: F401,F403

NAVY = "#1a2a4a"


def tag(x, y, content, size=19, anchor="end", fill=NAVY):
    return text(x, y, content, size, ARABIC, anchor=anchor, fill=fill)


def leader(x1, y1, x2, y2):
    return [line(x1, y1, x2, y2, stroke="#37474f", stroke_width=1.3),
            circle(x2, y2, 2.4, fill="#37474f")]


def slab(points, seed):
    """A flat piece of grey shale, with its edge and a few cracks."""
    items = [path(smooth_closed([(x + 3, y + 5) for x, y in points]), fill="#000000",
                  fill_opacity=0.18),
             path(smooth_closed(points), fill="url(#shale)", stroke="#5f5a52", stroke_width=1.6)]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    for i in range(4):
        x = min(xs) + (max(xs) - min(xs)) * (0.2 + 0.2 * i)
        y = min(ys) + (max(ys) - min(ys)) * (0.15 + ((seed + i * 37) % 60) / 100)
        items.append(path("M%s L%s L%s" % (pts([(x, y)]), pts([(x + 14, y + 9)]),
                                           pts([(x + 22, y + 6)])),
                          fill="none", stroke="#7a746a", stroke_width=0.8, stroke_opacity=0.6))
    return items


def imprint(base, tip, bend, pairs, pinna, lobes):
    """A frond pressed into the rock: a pale rim, then the dark print."""
    lit = frond((base[0] + 1.2, base[1] + 1.2), (tip[0] + 1.2, tip[1] + 1.2), bend, pairs, pinna,
                "#e4dfd3", "#e4dfd3", "#e4dfd3", lobes=lobes, rachis_width=2.6)
    dark = frond(base, tip, bend, pairs, pinna, "#403a31", "#2a251f", "#2a251f", lobes=lobes,
                 rachis_width=2.4)
    return lit + dark


def background():
    defs = [vgradient("sky", [(0, "#fdfbf3"), (1, "#f1ead6")]),
            vgradient("shale", [(0, "#b9b4a8"), (1, "#8f8a7f")]),
            vgradient("soil", [(0, "#8d6e4b"), (1, "#5d4630")]),
            vgradient("band", [(0, "#2e7d32"), (1, "#1b5e20")])]
    body = [rect(0, 0, W, H, fill="url(#sky)"),
            rect(0, 0, W, 70, fill="url(#band)"),
            rect(0, 70, W, 3, fill="#c5a84a"),
            text(W / 2, 50, "السرخسيات", 40, ARABIC, fill="#ffffff")]
    # Two halves, each with its title.
    body.append(rect(14, 88, 490, 628, rx=12, fill="#ece6d8", stroke="#b3a88f", stroke_width=1.5))
    body.append(rect(520, 88, 490, 628, rx=12, fill="#eef5e6", stroke="#a9c08f", stroke_width=1.5))
    body.append(tag(259, 126, "مستحاثات السرخسيات", 28, anchor="middle", fill="#4e3b24"))
    body.append(tag(765, 126, "أوراق سرخسيات حالية", 28, anchor="middle", fill="#1b5e20"))
    body.append(line(150, 138, 368, 138, stroke="#b08d57", stroke_width=2))
    body.append(line(655, 138, 875, 138, stroke="#7cb342", stroke_width=2))

    # Fossils: fronds printed dark in shale, the larger slab whole, the
    # smaller one broken with a piece of frond.
    body += slab([(40, 180), (300, 160), (340, 300), (300, 470), (60, 480), (30, 330)], 3)
    body += imprint((90, 455), (290, 190), 30, 15, 62, 5)
    body += slab([(250, 490), (470, 480), (480, 600), (430, 680), (240, 690), (225, 590)], 11)
    body += imprint((270, 680), (460, 510), -18, 10, 44, 4)
    body += slab([(40, 510), (200, 505), (215, 620), (170, 672), (45, 664)], 23)
    body += imprint((60, 664), (200, 545), 10, 7, 40, 4)
    body.append(tag(125, 702, "صخرة من العصر الفحمي", 16, anchor="middle", fill="#4e3b24"))
    body += leader(385, 250, 262, 262)
    body.append(tag(494, 236, "بصمة ورقة"))
    body.append(tag(494, 260, "سرخس مستحاثة"))
    body += leader(388, 470, 360, 560)
    body.append(tag(494, 470, "جزء من ورقة"))

    # Living ferns: a frond seen from above, one turned over with its spore
    # dots, and a young leaf still rolled up.
    body += frond((620, 695), (700, 190), -40, 16, 78, "#4caf50", "#2e7d32", "#33691e",
                  lobes=6, rachis_width=3)
    body += frond((820, 695), (930, 300), 30, 12, 58, "#7cb342", "#558b2f", "#4e6b1e",
                  lobes=5, sori="#8d5524", rachis_width=2.6)
    body += crozier(930, 610, 16, "#689f38", "#33691e")
    body.append(rect(540, 694, 450, 14, rx=7, fill="url(#soil)"))
    body += leader(890, 225, 875, 372)
    body.append(tag(1000, 198, "الوجه السفلي للورقة:"))
    body.append(tag(1000, 222, "أكياس الأبواغ"))
    body += leader(778, 420, 728, 400)
    body.append(tag(826, 446, "وريقة"))
    body += leader(980, 560, 944, 600)
    body.append(tag(1000, 534, "ورقة فتية"))
    body.append(tag(1000, 558, "ملتفة"))
    return document(W, H, defs, body)


def close_svg(w, h):
    """A small red button: a door with an arrow going out, and the word."""
    defs = [vgradient("face", [(0, "#ef6f5e"), (1, "#b53228")])]
    body = [rect(1, 2, w - 2, h - 2.5, rx=7, fill="#5b130e", fill_opacity=0.3),
            rect(1, 1, w - 2, h - 3, rx=7, fill="url(#face)", stroke="#8e221a", stroke_width=1),
            rect(w / 2 - 9, 5, 12, 17, rx=1, fill="#7d1d16", stroke="#ffffff", stroke_width=1.3),
            path("M%s L%s L%s L%s Z" % (pts([(w / 2 - 9, 5)]), pts([(w / 2 - 2, 7.5)]),
                                        pts([(w / 2 - 2, 24)]), pts([(w / 2 - 9, 22)])),
                 fill="#fbe3d6", stroke="#ffffff", stroke_width=0.9),
            path("M%s L%s M%s L%s L%s" % (pts([(w / 2 + 1, 13.5)]), pts([(w / 2 + 10, 13.5)]),
                                          pts([(w / 2 + 7, 10.5)]), pts([(w / 2 + 10.5, 13.5)]),
                                          pts([(w / 2 + 7, 16.5)])),
                 fill="none", stroke="#ffffff", stroke_width=1.8, stroke_linecap="round",
                 stroke_linejoin="round"),
            text(w / 2, h - 6, "إغلاق", 13, ARABIC, fill="#ffffff")]
    return document(round(w), round(h), defs, body)


def draw(data):
    screen = data["screen"]
    by_name = controls(data)
    write("%s/background.svg" % screen, background())
    write("%s/Image2.svg" % screen, close_svg(*px(by_name["Image2"]["box"])[2:]))
    return 2
