"""The parts both quiz pages share: the paper, the header, answer cards (as
the buttons show them, with their hover pictures, and as the page prints them
under the buttons), the score disc, verdict words, the congratulation, number
and letter discs, and the erase/keep corner."""

from .labelling import controls, px, write
from .svg import *  # noqa: F401,F403

QUIZ_AR = "Noto Naskh Arabic"    # its tall letters read well at small sizes

PAPER = "#fbf8ef"
RULE = "#d9e3ef"
NAVY = "#1a2a4a"
BLUE = "#2f6fd0"
CARD_H = 25                      # every card is 375 twips high
RED = "#d32f2f"
GREEN = "#1e8e3e"


def arabic(x, y, content, size, fill=NAVY, anchor="end", weight="bold"):
    return text(x, y, content, size, QUIZ_AR, anchor=anchor, weight=weight, fill=fill)


# Card texts take one of a few sizes: the program then makes the glyphs of
# only a few sizes when it first draws a page.
CARD_SIZES = (17.5, 16, 14.5, 13, 12, 11)


def snapped_size(content, max_width, max_size):
    fitted = fitted_size(content, QUIZ_AR, max_width, max_size)
    return next((s for s in CARD_SIZES if s <= fitted), fitted)


# --------------------------------------------------------------------------
# The page

def paper_defs():
    return [vgradient("paper", [(0, "#fffdf6"), (1, PAPER)]),
            vgradient("head", [(0, "#2f5f9e"), (1, "#21467a")])]


def paper(title, subtitle=None):
    """The sheet with its header band (the title reads from the right)."""
    body = [rect(0, 0, W, H, fill="url(#paper)"),
             rect(4, 50, W - 8, H - 54, rx=6, fill="none", stroke=RULE, stroke_width=1.5)]
    body += [rect(0, 0, W, 44, fill="url(#head)"),
             rect(0, 44, W, 3, fill="#f0b429")]
    body.append(arabic(W - 20, 31, title, 25, fill="#ffffff"))
    if subtitle:
        body.append(text(20, 29, subtitle, 15, LATIN, anchor="start", weight="bold",
                         fill="#dce8fa"))
    return body


def question_mark(x_right, y_mid, number):
    """A question's number in a navy disc, the text reading on to its left."""
    return [circle(x_right - 13, y_mid, 12, fill=NAVY),
            text(x_right - 13, y_mid + 5.5, str(number), 16, LATIN, fill="#ffffff")]


def question(x_right, y_mid, number, content, size=19, fill=NAVY):
    items = question_mark(x_right, y_mid, number)
    items.append(arabic(x_right - 32, y_mid + size * 0.34, content, size, fill))
    return items


# --------------------------------------------------------------------------
# Answer cards: the button's picture is the card with an empty answer disc;
# its hover picture fills the disc; the page prints the card chosen (marked
# and with the disc filled) where the button lies, to be seen once it hides.

CARD_STYLES = {
    "button": dict(fill="#ffffff", stroke="#8ea3c2", disc_fill="#ffffff", disc_stroke=NAVY,
                   ink=NAVY),
    "hover": dict(fill="#eaf2ff", stroke=BLUE, disc_fill=BLUE, disc_stroke=BLUE, ink="#123a80"),
    "chosen": dict(fill="#fff1b8", stroke="#c99a12", disc_fill=NAVY, disc_stroke=NAVY, ink=NAVY),
}


def card_items(x, y, w, word, style, max_size=17.5):
    """A card CARD_H high with its top-left corner at (x, y)."""
    s = CARD_STYLES[style]
    h = CARD_H
    items = [rect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, rx=6, fill=s["fill"], stroke=s["stroke"],
                  stroke_width=1.3)]
    cx, cy = x + w - 11.5, y + h / 2
    items.append(circle(cx, cy, 6, fill=s["disc_fill"], stroke=s["disc_stroke"], stroke_width=1.6))
    if style == "chosen":
        items.append(circle(cx, cy, 2.2, fill="#ffffff"))
    room = w - 26
    size = snapped_size(word, room - 4, max_size)
    items.append(arabic(x + w - 22, cy + size * 0.36, word, size, fill=s["ink"]))
    return items


def card_svg(box, word, style):
    """The picture of a button: the card along the bottom of its box."""
    w, h = box[2] / 15.0, box[3] / 15.0
    return document(round(w), round(h), [], card_items(0, h - CARD_H, w, word, style))


def printed_card(box, word):
    """What the page prints under a button."""
    x, y, w, h = px(box)
    return card_items(x, y + h - CARD_H, w, word, "chosen")


def write_cards(data):
    """The pictures of every word button of the page; returns the background
    items printed under them."""
    screen = data["screen"]
    count, under = 0, []
    for c in data["controls"]:
        if c["kind"] != "button" or c.get("picture") is not True or "word" not in c:
            continue
        write("%s/%s.svg" % (screen, c["name"]), card_svg(c["box"], c["word"], "button"))
        count += 1
        if c.get("hoverPicture") is True:
            write("%s/%s.on.svg" % (screen, c["name"]), card_svg(c["box"], c["word"], "hover"))
            count += 1
        under += printed_card(c["box"], c["word"])
    return count, under


# --------------------------------------------------------------------------
# The score disc: a circle with a slash, the score label above it and 20 below

def score_disc(label_box):
    x, y, _, _ = px(label_box)
    cx, cy, r = x + 36, y + 30, 47
    return [
        circle(cx + 1.5, cy + 2, r, fill="#000000", fill_opacity=0.08),
        circle(cx, cy, r, fill="#ffffff", stroke=RED, stroke_width=3),
        circle(cx, cy, r - 5, fill="none", stroke="#f3b0b0", stroke_width=1),
        line(cx + 33, cy - 31, cx - 11, cy + 42, stroke=RED, stroke_width=3,
             stroke_linecap="round"),
        text(cx + 20, cy + 33, "20", 27, LATIN, fill=RED),
        arabic(cx, cy - r - 7, "النقطة", 15, fill=RED, anchor="middle"),
    ]


# --------------------------------------------------------------------------
# Verdicts and the congratulation

def verdict_svg(w, h, right):
    colour = GREEN if right else RED
    word = "صحيح" if right else "خطأ"
    body = [rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill=tint(colour, 0.88), stroke=colour,
                 stroke_width=1.6)]
    m = h / 2
    if right:
        body.append(path("M%s L%s L%s" % (pts([(w - m - 5, m)]), pts([(w - m - 1.5, m + 4)]),
                                          pts([(w - m + 5.5, m - 4.5)])),
                         fill="none", stroke=colour, stroke_width=2.6, stroke_linecap="round",
                         stroke_linejoin="round"))
    else:
        d = 4.2
        body.append(path("M%s L%s M%s L%s" % (pts([(w - m - d, m - d)]), pts([(w - m + d, m + d)]),
                                              pts([(w - m + d, m - d)]),
                                              pts([(w - m - d, m + d)])),
                         fill="none", stroke=colour, stroke_width=2.6, stroke_linecap="round"))
    room = w - h - 4
    size = fitted_size(word, QUIZ_AR, room - 4, h * 0.72)
    body.append(arabic((w - h) / 2 + 2, m + size * 0.36, word, size, fill=shade(colour, 0.2),
                       anchor="middle"))
    return document(round(w), round(h), [], body)


def congratulation_svg(w, h):
    """A gold rosette with ribbons: excellent, full marks."""
    defs = [rgradient("gold", [(0, "#fff3b0"), (0.6, "#f6c945"), (1, "#d99a0b")], cx=0.4, cy=0.35),
            vgradient("ribbon", [(0, "#e53935"), (1, "#b71c1c")])]
    cx, cy = w / 2, h * 0.42
    r = min(w, h) * 0.36
    body = [
        path("M%s L%s L%s L%s Z" % (pts([(cx - r * 0.55, cy + r * 0.5)]),
                                    pts([(cx - r * 0.95, h - 3)]), pts([(cx - r * 0.5, h - 12)]),
                                    pts([(cx - r * 0.12, cy + r * 0.8)])),
             fill="url(#ribbon)"),
        path("M%s L%s L%s L%s Z" % (pts([(cx + r * 0.55, cy + r * 0.5)]),
                                    pts([(cx + r * 0.95, h - 3)]), pts([(cx + r * 0.5, h - 12)]),
                                    pts([(cx + r * 0.12, cy + r * 0.8)])),
             fill="url(#ribbon)"),
    ]
    # Scalloped edge: sixteen small discs around the medal.
    import math
    for i in range(16):
        a = 2 * math.pi * i / 16
        body.append(circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.2, fill="#f0b429"))
    body += [
        circle(cx, cy, r, fill="url(#gold)", stroke="#b7800b", stroke_width=2),
        circle(cx, cy, r * 0.8, fill="none", stroke="#ffffff", stroke_width=1.2,
               stroke_opacity=0.8),
        arabic(cx, cy + r * 0.2, "ممتاز", r * 0.62, fill="#8a2a0b", anchor="middle"),
        text(cx, cy + r * 0.62, "20/20", r * 0.26, LATIN, fill="#8a2a0b"),
    ]
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# Discs: numbers and letters

def number_disc_items(cx, cy, r, number, style):
    if style == "button":
        fill, ring, ink = "#ffffff", NAVY, NAVY
    elif style == "hover":
        fill, ring, ink = BLUE, BLUE, "#ffffff"
    elif style == "chosen":                 # under a button, seen once it is clicked
        fill, ring, ink = "#fff1b8", "#c99a12", NAVY
    else:                                   # the right number printed on the page
        fill, ring, ink = "#e6f4ea", GREEN, shade(GREEN, 0.25)
    return [circle(cx, cy, r, fill=fill, stroke=ring, stroke_width=2.2),
            text(cx, cy + r * 0.42, str(number), r * 1.2, LATIN, fill=ink)]


def number_disc_svg(w, h, number, style):
    r = min(w, h) / 2 - 3
    return document(round(w), round(h), [], number_disc_items(w / 2, h / 2, r, number, style))


def letter_disc_svg(w, h, letter):
    defs = [rgradient("chip", [(0, "#fff6d6"), (1, "#f4c34a")], cx=0.4, cy=0.35)]
    r = min(w, h) / 2 - 1.5
    body = [circle(w / 2, h / 2 + 1, r, fill="#000000", fill_opacity=0.15),
            circle(w / 2, h / 2, r, fill="url(#chip)", stroke="#a86e00", stroke_width=1.8),
            arabic(w / 2, h / 2 + r * 0.42, letter, r * 1.15, fill="#5a2d00", anchor="middle")]
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# The corner: erase above, keep below

def corner_svg(w, h):
    defs = [vgradient("erase", [(0, "#f28b82"), (1, "#c5392f")]),
            vgradient("keep", [(0, "#81c995"), (1, "#2e8b47")])]
    body = [rect(0.5, 0.5, w - 1, h - 1, rx=8, fill="#f3efe4", stroke="#c9bfa5", stroke_width=1)]
    for top, gid, word, ink in ((8, "erase", "مسح", "#ffffff"), (56, "keep", "احتفاظ", "#ffffff")):
        body += [rect(6, top + 1.5, w - 12, 33, rx=7, fill="#000000", fill_opacity=0.18),
                 rect(6, top, w - 12, 33, rx=7, fill="url(#%s)" % gid,
                      stroke=shade("#c5392f" if gid == "erase" else "#2e8b47", 0.25),
                      stroke_width=1.2),
                 rect(10, top + 3, w - 20, 10, rx=5, fill="#ffffff", fill_opacity=0.25)]
        body.append(arabic(w / 2, top + 24, word, 20, fill=ink, anchor="middle"))
    return document(round(w), round(h), defs, body)


def write_common(data, score, congratulation, corner):
    """Congratulation and corner pictures of a page, by their control names."""
    screen = data["screen"]
    by_name = controls(data)
    c = by_name[congratulation]
    write("%s/%s.svg" % (screen, congratulation), congratulation_svg(*px(c["box"])[2:]))
    c = by_name[corner]
    write("%s/%s.svg" % (screen, corner), corner_svg(*px(c["box"])[2:]))
    return 2
