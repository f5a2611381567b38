"""btawalod, human reproduction: the title, the player frame where the video
windows open, the six numbered buttons printed down the right (the picture
buttons 1 to 4 lie over the first four, a white label over the last two),
the caption strips and the exit door."""

import math

from ..doors import closed_door_svg, open_door_svg
from ..labelling import ScreenPictures, controls, px, write
from ..svg import *  # noqa: F401,F403
from ..urchin import sperm

# Where every video window of this menu opens (twips): the frame is drawn
# exactly around it.
PLAYER = (1830, 3555, 6705, 5295)
BUTTON_LEFT, BUTTON_TOP, BUTTON_PITCH, BUTTON_SIZE = 12720, 2280, 1200, (1815, 975)
PANEL = "#ffffff"  # the white label over buttons 5 and 6 melts into the panel

ROSE = "#b8336a"
PLUM = "#5b2a6e"
TEAL = "#1f7a8c"


def number_button(w, h, number, hover):
    """A numbered button as printed down the right: a pill with a play sign."""
    top, bottom = ("#f4a6c8", "#c43d7a") if hover else ("#7cc3d3", TEAL)
    defs = [vgradient("face", [(0, top), (1, bottom)])]
    body = [rect(2, 3, w - 4, h - 4, rx=h / 2 - 2, fill="#000000", fill_opacity=0.18),
            rect(2, 1, w - 4, h - 4, rx=h / 2 - 2, fill="url(#face)",
                 stroke="#ffd34d" if hover else "#155a68", stroke_width=2.5 if hover else 1.2),
            rect(8, 4, w - 16, h * 0.3, rx=h * 0.15, fill="#ffffff", fill_opacity=0.28)]
    cy = h / 2 - 1
    body.append(circle(h / 2 + 2, cy, h * 0.3, fill="#ffffff", fill_opacity=0.9))
    tri = [(h / 2 - 3, cy - 8), (h / 2 - 3, cy + 8), (h / 2 + 10, cy)]
    body.append(path("M%s Z" % " L".join(pts([p]) for p in tri), fill=bottom))
    body.append(text(w * 0.62, cy + 14, number, 40, LATIN, fill="#ffffff"))
    return body, defs


def strip_svg(w, h, words):
    defs = ['<linearGradient id="band" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (PLUM, ROSE)]
    body = [rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill="url(#band)", stroke="#3d1a4a",
                 stroke_width=1.2),
            rect(8, 3, w - 16, h * 0.3, rx=h * 0.15, fill="#ffffff", fill_opacity=0.2)]
    if words:
        size = fitted_size(words, ARABIC, w - 60, h * 0.62)
        body.append(text(w - 22, h / 2 + size * 0.36, words, size, ARABIC, anchor="end",
                         fill="#ffffff"))
        body.append(circle(w - 12, h / 2, h * 0.13, fill="#ffd34d"))
    return document(round(w), round(h), defs, body)


def player_frame():
    """A video player drawn around the windows' place, with its control bar."""
    x, y, w, h = px(PLAYER)
    defs = [vgradient("bezel", [(0, "#4a4f5c"), (1, "#23262e")]),
            vgradient("glass", [(0, "#1b2233"), (1, "#0c0f18")])]
    pad, bar = 16, 24
    body = [rect(x - pad + 3, y - pad - 10 + 5, w + 2 * pad, h + pad + 10 + bar, rx=16,
                 fill="#000000", fill_opacity=0.2),
            rect(x - pad, y - pad - 10, w + 2 * pad, h + pad + 10 + bar, rx=16,
                 fill="url(#bezel)", stroke="#15171c", stroke_width=2),
            rect(x - 1, y - 1, w + 2, h + 2, fill="url(#glass)", stroke="#0a0a0a",
                 stroke_width=1)]
    # A play sign on the dark screen, and a line asking for a choice.
    cx, cy = x + w / 2, y + h / 2 - 14
    body.append(circle(cx, cy, 38, fill="#ffffff", fill_opacity=0.12, stroke="#ffffff",
                       stroke_opacity=0.5, stroke_width=3))
    body.append(path("M%s L%s L%s Z" % (pts([(cx - 12, cy - 20)]), pts([(cx - 12, cy + 20)]),
                                        pts([(cx + 22, cy)])), fill="#ffffff", fill_opacity=0.6))
    body.append(text(cx, cy + 80, "اختر شريطا من القائمة", 24, ARABIC, fill="#c9d3e6"))
    # The control bar under the screen.
    by = y + h + bar / 2 - 1
    body.append(circle(x + 12, by, 8, fill="#3b404c", stroke="#8a93a6", stroke_width=1.2))
    body.append(path("M%s L%s L%s Z" % (pts([(x + 9, by - 4.5)]), pts([(x + 9, by + 4.5)]),
                                        pts([(x + 17, by)])), fill="#dfe6f2"))
    body.append(rect(x + 38, by - 3, w - 110, 6, rx=3, fill="#3b404c"))
    body.append(rect(x + 38, by - 3, (w - 110) * 0.3, 6, rx=3, fill="#e05a8c"))
    body.append(circle(x + 38 + (w - 110) * 0.3, by, 6, fill="#ffffff"))
    sx = x + w - 58
    body.append(path("M%s L%s L%s L%s L%s L%s Z" % (
        pts([(sx, by - 4)]), pts([(sx + 5, by - 4)]), pts([(sx + 11, by - 9)]),
        pts([(sx + 11, by + 9)]), pts([(sx + 5, by + 4)]), pts([(sx, by + 4)])), fill="#dfe6f2"))
    body.append(rect(sx + 17, by - 3, 34, 6, rx=3, fill="#3b404c"))
    body.append(rect(sx + 17, by - 3, 17, 6, rx=3, fill="#dfe6f2"))
    return body, defs


def stages_column(x, y):
    """Three small schematic pictures: fertilisation, pregnancy, birth."""
    body = []
    cards = [("الإخصاب", fertilisation), ("الحمل", pregnancy), ("الولادة", newborn)]
    for i, (word, draw) in enumerate(cards):
        top = y + i * 132
        body.append(rect(x, top, 190, 118, rx=12, fill="#ffffff", fill_opacity=0.75,
                         stroke="#e3b6cc", stroke_width=1.5))
        body += draw(x + 95, top + 48)
        body.append(text(x + 95, top + 108, word, 20, ARABIC, fill=PLUM))
        if i < 2:
            ay = top + 120
            body.append(path("M%s L%s L%s Z" % (pts([(x + 88, ay)]), pts([(x + 102, ay)]),
                                                pts([(x + 95, ay + 10)])), fill=ROSE))
    return body


def fertilisation(cx, cy):
    """An ovum with its jelly coat, spermatozoa reaching it, one entering."""
    body = [circle(cx + 14, cy, 32, fill="#fde7c8", stroke="#e7b872", stroke_width=5),
            circle(cx + 14, cy, 27, fill="#fff4e2"),
            circle(cx + 18, cy - 3, 8, fill="#f0b46b")]
    for hy, angle, reach in ((-22, 200, 0.0), (0, 180, 1.0), (20, 160, 0.0)):
        hx = cx + 14 - math.sqrt(max(0, 36 ** 2 - hy ** 2)) - 4 + reach * 8
        body += sperm(hx, cy + hy, angle, length=30, colour="#4a5d86", width=1.4)
    return body


def pregnancy(cx, cy):
    """A uterus in section with the foetus in its sac, head down, joined to the
    placenta by the cord."""
    d = ("M%s C%s %s %s C%s %s %s Z" % (
        pts([(cx, cy + 40)]), pts([(cx - 28, cy + 36)]), pts([(cx - 52, cy - 44)]),
        pts([(cx, cy - 44)]), pts([(cx + 52, cy - 44)]), pts([(cx + 28, cy + 36)]),
        pts([(cx, cy + 40)])))
    skin, line_c = "#f3c7a6", "#b7805c"
    body = [path(d, fill="#f2a7bc", stroke="#b94b70", stroke_width=2),
            ellipse(cx, cy - 4, 32, 34, fill="#eaf4fb", stroke="#9cc3dd", stroke_width=1),
            # The placenta on the upper wall.
            ellipse(cx - 18, cy - 32, 14, 6, fill="#b94b70",
                    transform="rotate(-30 %s %s)" % (num(cx - 18), num(cy - 32)))]
    # Back and bottom, curled above the head.
    body.append(path("M%s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pts([(cx - 10, cy + 8)]), pts([(cx - 20, cy - 8)]), pts([(cx - 8, cy - 30)]),
        pts([(cx + 8, cy - 26)]), pts([(cx + 22, cy - 22)]), pts([(cx + 20, cy - 2)]),
        pts([(cx + 12, cy + 10)]), pts([(cx + 6, cy + 16)]), pts([(cx - 4, cy + 14)]),
        pts([(cx - 10, cy + 8)])), fill=skin, stroke=line_c, stroke_width=1.2))
    # Folded leg and arm.
    body.append(path("M%s Q%s %s Q%s %s" % (pts([(cx + 10, cy - 20)]), pts([(cx - 2, cy - 14)]),
                                             pts([(cx + 4, cy - 4)]), pts([(cx + 10, cy + 2)]),
                                             pts([(cx + 16, cy - 4)])),
                     fill="none", stroke=line_c, stroke_width=1.2))
    # The head, down towards the neck of the uterus.
    body.append(circle(cx + 2, cy + 20, 13, fill=skin, stroke=line_c, stroke_width=1.2))
    body.append(path("M%s Q%s %s Q%s %s" % (pts([(cx - 2, cy)]), pts([(cx - 24, cy - 6)]),
                                             pts([(cx - 20, cy - 20)]), pts([(cx - 18, cy - 28)]),
                                             pts([(cx - 16, cy - 30)])),
                     fill="none", stroke="#c0567a", stroke_width=2.2))
    return body


def newborn(cx, cy):
    body = [ellipse(cx + 8, cy + 10, 36, 20, fill="#cfe3f7", stroke="#7aa3cf", stroke_width=1.5),
            circle(cx - 26, cy + 2, 17, fill="#f3c7a6", stroke="#c48b66", stroke_width=1.2),
            path("M%s Q%s %s" % (pts([(cx - 31, cy + 8)]), pts([(cx - 26, cy + 12)]),
                                 pts([(cx - 21, cy + 8)])),
                 fill="none", stroke="#8a5a40", stroke_width=1.2),
            circle(cx - 31, cy - 1, 1.6, fill="#3a2a20"),
            circle(cx - 21, cy - 1, 1.6, fill="#3a2a20"),
            path("M%s Q%s %s" % (pts([(cx - 44, cy - 6)]), pts([(cx - 30, cy - 22)]),
                                 pts([(cx - 10, cy - 8)])),
                 fill="#cfe3f7", stroke="#7aa3cf", stroke_width=1.5)]
    return body


def background(data):
    defs = [vgradient("paper", [(0, "#fff7f0"), (1, "#fbe4ee")]),
            vgradient("banner", [(0, "#c5477f"), (1, "#8e2a5e")])]
    body = [rect(0, 0, W, H, fill="url(#paper)")]
    # Title banner.
    body.append(rect(196, 22, 632, 74, rx=37, fill="#000000", fill_opacity=0.15))
    body.append(rect(192, 16, 632, 74, rx=37, fill="url(#banner)", stroke="#6d1f48",
                     stroke_width=2))
    body.append(text(508, 68, "التوالد عند الإنسان", 46, ARABIC, fill="#ffffff"))
    body.append(text(560, 136, "مرر الفأرة فوق رقم لتعرف موضوع الشريط، ثم انقر عليه لمشاهدته",
                     21, ARABIC, fill=PLUM, weight="normal"))
    frame, frame_defs = player_frame()
    defs += frame_defs
    body += frame
    body += stages_column(612, 178)
    # The white panel of the numbered buttons.
    body.append(rect(834, 108, 176, 540, rx=14, fill="#000000", fill_opacity=0.08))
    body.append(rect(830, 104, 176, 540, rx=14, fill=PANEL, stroke="#e0b9cc", stroke_width=1.5))
    body.append(text(918, 136, "الأشرطة", 24, ARABIC, fill=PLUM))
    bw, bh = BUTTON_SIZE[0] / 15.0, BUTTON_SIZE[1] / 15.0
    for i in range(6):
        top = (BUTTON_TOP + i * BUTTON_PITCH) / 15.0
        items, bdefs = number_button(bw, bh, str(i + 1), False)
        body.append('<g transform="translate(%s %s)">%s</g>' % (
            num(BUTTON_LEFT / 15.0), num(top), "".join(items)))
        if i == 0:
            defs += bdefs
    return document(W, H, defs, body)


def draw(data):
    out = ScreenPictures(data)
    by_name = out.by_name

    out("background", background(data))
    for name in ("ARButton1", "ARButton3", "ARButton4", "ARButton6"):
        c = by_name[name]
        w, h = c["box"][2] / 15.0, c["box"][3] / 15.0
        for hover, suffix in ((False, ""), (True, ".on")):
            body, defs = number_button(w, h, c["word"], hover)
            out(name + suffix, document(round(w), round(h), defs, body))
    for name in ("Im1", "Im3", "Im4", "Im6"):
        c = by_name[name]
        out(name, strip_svg(c["box"][2] / 15.0, c["box"][3] / 15.0, c["word"]))
    door = by_name["Picture1"]["box"]
    out("Picture1", open_door_svg(door[2] / 15.0, door[3] / 15.0))
    out("Image2", closed_door_svg(door[2] / 15.0, door[3] / 15.0))
    return out.count
