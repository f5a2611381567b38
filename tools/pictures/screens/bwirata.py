"""bwirata, heredity in humans: the title, a column of photographs of
hereditary traits shown in pairs, and the two Arabic lists (observations and
questions) under the twelve picture buttons, each with its hover picture."""

import math

from ..doors import exit_svg
from ..labelling import ScreenPictures, controls, px, write
from ..svg import *  # noqa: F401,F403

PAPER = "#f6f3fb"
VIOLET = "#5b3f8c"
SKIN = "#f1c9a5"
SKIN_EDGE = "#b98460"
HAIR = "#4a3020"
OBSERVATIONS = 7


def entry(w, h, number, words, hover):
    fill, stroke = ("#fff4c2", "#e0a800") if hover else ("#ffffff", "#cbbfe3")
    body = [rect(1, 1, w - 2, h - 2, rx=10, fill=fill, stroke=stroke,
                 stroke_width=2.2 if hover else 1.2)]
    body.append(circle(w - h / 2, h / 2, h * 0.36, fill=VIOLET if not hover else "#e0a800"))
    body.append(text(w - h / 2, h / 2 + 6, str(number), 17, LATIN, fill="#ffffff"))
    size = min(22, fitted_size(words, ARABIC, w - h - 20, h * 0.6))
    body.append(text(w - h - 8, h / 2 + size * 0.36, words, size, ARABIC, anchor="end",
                     fill="#2b1f45"))
    return body


def photo(x, y, w, h, draw, caption):
    """A photograph in its white border, with a caption under it."""
    body = [rect(x + 3, y + 4, w, h, fill="#000000", fill_opacity=0.15),
            rect(x, y, w, h, fill="#ffffff", stroke="#d6d0e2", stroke_width=1),
            rect(x + 6, y + 6, w - 12, h - 30, fill="#dfe9f2")]
    body += draw(x + w / 2, y + 6 + (h - 36) / 2)
    body.append(text(x + w / 2, y + h - 9, caption, 16, ARABIC, fill="#3a2d55", weight="normal"))
    return body


def eye(colour):
    def draw(cx, cy):
        return [path("M%s Q%s %s Q%s %s Z" % (pts([(cx - 40, cy)]), pts([(cx, cy - 32)]),
                                              pts([(cx + 40, cy)]), pts([(cx, cy + 32)]),
                                              pts([(cx - 40, cy)])),
                     fill="#ffffff", stroke="#6b4a35", stroke_width=2),
                circle(cx, cy, 15, fill=colour, stroke="#3a2a20", stroke_width=1),
                circle(cx, cy, 6, fill="#111111"),
                circle(cx - 4, cy - 5, 2.5, fill="#ffffff"),
                path("M%s Q%s %s" % (pts([(cx - 44, cy - 22)]), pts([(cx, cy - 46)]),
                                     pts([(cx + 44, cy - 22)])),
                     fill="none", stroke=HAIR, stroke_width=4, stroke_linecap="round")]
    return draw


def head(cx, cy):
    return [ellipse(cx, cy + 6, 26, 32, fill=SKIN, stroke=SKIN_EDGE, stroke_width=1.2),
            circle(cx - 9, cy + 2, 2.4, fill="#2b1f15"), circle(cx + 9, cy + 2, 2.4, fill="#2b1f15"),
            path("M%s Q%s %s" % (pts([(cx - 8, cy + 20)]), pts([(cx, cy + 25)]), pts([(cx + 8, cy + 20)])),
                 fill="none", stroke="#a0522d", stroke_width=1.5)]


def hair(curly):
    def draw(cx, cy):
        body = []
        if curly:
            for k in range(13):
                ang = math.radians(180 + k * 15)
                body.append(circle(cx + math.cos(ang) * 30, cy + 2 + math.sin(ang) * 34, 9, fill=HAIR))
            body += head(cx, cy + 4)
            for k in range(5):
                body.append(circle(cx - 18 + k * 9, cy - 24, 7, fill=HAIR))
        else:
            body.append(path("M%s Q%s %s L%s L%s Q%s %s Z" % (
                pts([(cx - 30, cy + 30)]), pts([(cx - 34, cy - 38)]), pts([(cx, cy - 38)]),
                pts([(cx, cy - 38)]), pts([(cx + 2, cy - 38)]), pts([(cx + 34, cy - 38)]),
                pts([(cx + 30, cy + 30)])), fill=HAIR))
            body += head(cx, cy + 4)
            body.append(path("M%s Q%s %s Q%s %s" % (pts([(cx - 27, cy - 4)]), pts([(cx - 10, cy - 30)]),
                                                    pts([(cx + 6, cy - 24)]), pts([(cx + 20, cy - 28)]),
                                                    pts([(cx + 27, cy - 4)])),
                             fill=HAIR))
        return body
    return draw


def ear(free):
    def draw(cx, cy):
        outer = ("M%s C%s %s %s C%s %s %s" % (
            pts([(cx - 6, cy - 36)]), pts([(cx + 30, cy - 50)]), pts([(cx + 34, cy + 4)]),
            pts([(cx + 14, cy + 14)]), pts([(cx + 4, cy + 20)]), pts([(cx + 4, cy + 26)]),
            pts([(cx - 2, cy + 30)])))
        # The side of the head, the hair above it, then the ear.
        body = [path("M%s L%s Q%s %s L%s Z" % (pts([(cx - 94, cy - 46)]), pts([(cx - 10, cy - 46)]),
                                                pts([(cx - 20, cy + 10)]), pts([(cx - 10, cy + 52)]),
                                                pts([(cx - 94, cy + 52)])), fill=SKIN),
                path("M%s L%s Q%s %s Z" % (pts([(cx - 94, cy - 46)]), pts([(cx + 10, cy - 46)]),
                                           pts([(cx - 40, cy - 30)]), pts([(cx - 94, cy - 30)])),
                     fill=HAIR)]
        if free:
            body.append(path(outer + " C%s %s %s Q%s %s Z" % (
                pts([(cx + 12, cy + 50)]), pts([(cx - 18, cy + 52)]), pts([(cx - 12, cy + 28)]),
                pts([(cx - 8, cy)]), pts([(cx - 6, cy - 36)])),
                fill=SKIN, stroke=SKIN_EDGE, stroke_width=1.6))
        else:
            body.append(path(outer + " Q%s %s Q%s %s Z" % (
                pts([(cx - 2, cy + 26)]), pts([(cx - 14, cy + 22)]),
                pts([(cx - 8, cy)]), pts([(cx - 6, cy - 36)])),
                fill=SKIN, stroke=SKIN_EDGE, stroke_width=1.6))
        body.append(path("M%s Q%s %s Q%s %s" % (pts([(cx + 2, cy - 26)]), pts([(cx + 22, cy - 30)]),
                                                pts([(cx + 20, cy - 4)]), pts([(cx + 16, cy + 8)]),
                                                pts([(cx + 6, cy + 6)])),
                         fill="none", stroke=SKIN_EDGE, stroke_width=1.4))
        return body
    return draw


def tongue(rolled):
    def draw(cx, cy):
        body = [ellipse(cx, cy - 4, 40, 46, fill=SKIN, stroke=SKIN_EDGE, stroke_width=1.2),
                circle(cx - 14, cy - 18, 3, fill="#2b1f15"), circle(cx + 14, cy - 18, 3, fill="#2b1f15"),
                ellipse(cx, cy + 18, 16, 12, fill="#7a2a2a")]
        if rolled:
            body.append(path("M%s Q%s %s Q%s %s Q%s %s Z" % (
                pts([(cx - 10, cy + 16)]), pts([(cx - 12, cy + 36)]), pts([(cx, cy + 38)]),
                pts([(cx + 12, cy + 36)]), pts([(cx + 10, cy + 16)]), pts([(cx, cy + 26)]),
                pts([(cx - 10, cy + 16)])), fill="#e8737a", stroke="#a8424b", stroke_width=1.2))
            body.append(path("M%s Q%s %s" % (pts([(cx - 6, cy + 20)]), pts([(cx, cy + 30)]),
                                             pts([(cx + 6, cy + 20)])),
                             fill="none", stroke="#a8424b", stroke_width=1.2))
        else:
            body.append(ellipse(cx, cy + 28, 13, 10, fill="#e8737a", stroke="#a8424b",
                                stroke_width=1.2))
        return body
    return draw


def background(data):
    by_name = controls(data)
    body = [rect(0, 0, W, H, fill=PAPER)]
    body.append(rect(180, 14, 664, 62, rx=31, fill=VIOLET))
    body.append(text(512, 58, "الوراثة عند الإنسان", 40, ARABIC, fill="#ffffff"))
    # Photographs of traits, in pairs.
    rows = [("لون العينين", eye("#7a4a1e"), "عينان بنيتان", eye("#3b7fc4"), "عينان زرقاوان"),
            ("شكل الشعر", hair(True), "شعر مجعد", hair(False), "شعر أملس"),
            ("شحمة الأذن", ear(True), "شحمة حرة", ear(False), "شحمة ملتصقة"),
            ("لف اللسان", tongue(True), "يلف لسانه", tongue(False), "لا يلف لسانه")]
    for i, (title, left, left_caption, right, right_caption) in enumerate(rows):
        y = 96 + i * 160
        body.append(text(466, y + 18, title, 20, ARABIC, anchor="end", fill=VIOLET))
        body += photo(256, y + 28, 200, 124, left, left_caption)
        body += photo(36, y + 28, 200, 124, right, right_caption)
    # The two lists, each entry under its button.
    buttons = sorted((c for c in data["controls"] if c["kind"] == "button"),
                     key=lambda c: int(c["name"][8:]))
    first_questions = px(buttons[OBSERVATIONS]["box"])[1]
    for heading, y in (("ملاحظات", px(buttons[0]["box"])[1] - 40), ("أسئلة", first_questions - 40)):
        body.append(rect(500, y, 504, 32, rx=8, fill="#e6ddf5"))
        body.append(text(990, y + 24, heading, 24, ARABIC, anchor="end", fill=VIOLET))
    for k, c in enumerate(buttons):
        x, y, w, h = px(c["box"])
        number = k + 1 if k < OBSERVATIONS else k + 1 - OBSERVATIONS
        body.append('<g transform="translate(%s %s)">%s</g>' % (
            num(x), num(y), "".join(entry(w, h, number, c["word"], False))))
    del by_name
    return document(W, H, [], body)


def draw(data):
    out = ScreenPictures(data)
    by_name = out.by_name

    out("background", background(data))
    buttons = sorted((c for c in data["controls"] if c["kind"] == "button"),
                     key=lambda c: int(c["name"][8:]))
    for k, c in enumerate(buttons):
        w, h = c["box"][2] / 15.0, c["box"][3] / 15.0
        number = k + 1 if k < OBSERVATIONS else k + 1 - OBSERVATIONS
        out(c["name"], document(round(w), round(h), [], entry(w, h, number, c["word"], False)))
        out(c["name"] + ".on", document(round(w), round(h), [], entry(w, h, number, c["word"], True)))
    box = by_name["Image5"]["box"]
    out("Image5", exit_svg(box[2] / 15.0, box[3] / 15.0, "خروج", "ar"))
    return out.count
