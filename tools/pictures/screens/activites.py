"""activites, the page of further activities: a tile for each screen that no
designed control opens, titled in Arabic and French, in three rows; its
close picture; and the home screen's signpost that leads to it."""

import math

from pictures.labelling import controls, px, write
from pictures.nature import flag_frame, frond
from pictures.svg import *  # noqa: F401,F403

NAVY = "#1a2a4a"
ROW_COLOURS = ["#2f6fd0", "#2e7d32", "#8e3a9e"]


# --------------------------------------------------------------------------
# Icons, 84 x 84, drawn at (x, y)

def icon_quiz(x, y, number, colour):
    items = [rect(x + 14, y + 6, 56, 72, rx=4, fill="#ffffff", stroke="#7d8ea8", stroke_width=1.5)]
    for i in range(4):
        yy = y + 20 + i * 14
        items.append(circle(x + 60, yy, 4, fill=colour if i == 1 else "#ffffff", stroke=NAVY,
                            stroke_width=1.3))
        items.append(line(x + 22, yy, x + 51, yy, stroke="#9aa7bb", stroke_width=3,
                          stroke_linecap="round"))
    items.append(circle(x + 18, y + 68, 13, fill=colour, stroke="#ffffff", stroke_width=2))
    items.append(text(x + 18, y + 74, str(number), 17, LATIN, fill="#ffffff"))
    return items


def icon_cutting(x, y):
    items = [path("M%s L%s L%s L%s Z" % (pts([(x + 20, y + 52)]), pts([(x + 64, y + 52)]),
                                         pts([(x + 58, y + 80)]), pts([(x + 26, y + 80)])),
                  fill="#c0703a", stroke="#7a4020", stroke_width=1.3),
             rect(x + 17, y + 48, 50, 7, rx=2, fill="#d4854a", stroke="#7a4020", stroke_width=1.2),
             path("M%s Q%s %s" % (pts([(x + 42, y + 50)]), pts([(x + 40, y + 30)]),
                                  pts([(x + 46, y + 8)])), fill="none", stroke="#5d4037",
                  stroke_width=3, stroke_linecap="round")]
    for lx, ly, a in ((x + 32, y + 22, -40), (x + 54, y + 16, 35), (x + 30, y + 38, -25),
                      (x + 54, y + 34, 30)):
        items.append(ellipse(lx, ly, 10, 4.5, fill="#43a047", stroke="#1b5e20", stroke_width=0.8,
                             transform="rotate(%d %s %s)" % (a, num(lx), num(ly))))
    return items


def icon_frog(x, y):
    g, d = "#66bb6a", "#2e7d32"
    items = [ellipse(x + 42, y + 54, 30, 20, fill=g, stroke=d, stroke_width=1.5),
             ellipse(x + 42, y + 58, 18, 11, fill="#dcedc8"),
             ellipse(x + 16, y + 70, 12, 5, fill=g, stroke=d, stroke_width=1.2),
             ellipse(x + 68, y + 70, 12, 5, fill=g, stroke=d, stroke_width=1.2),
             circle(x + 28, y + 32, 10, fill=g, stroke=d, stroke_width=1.5),
             circle(x + 56, y + 32, 10, fill=g, stroke=d, stroke_width=1.5),
             circle(x + 28, y + 31, 5.5, fill="#ffffff"), circle(x + 56, y + 31, 5.5, fill="#ffffff"),
             circle(x + 29, y + 32, 3, fill="#1b1b1b"), circle(x + 57, y + 32, 3, fill="#1b1b1b"),
             path("M%s Q%s %s" % (pts([(x + 30, y + 46)]), pts([(x + 42, y + 53)]),
                                  pts([(x + 54, y + 46)])), fill="none", stroke=d, stroke_width=1.5),
             # The scalpel of the dissection.
             line(x + 60, y + 78, x + 80, y + 52, stroke="#90a4ae", stroke_width=3,
                  stroke_linecap="round"),
             line(x + 74, y + 60, x + 80, y + 52, stroke="#eceff1", stroke_width=3,
                  stroke_linecap="round")]
    return items


def icon_heredity(x, y):
    blue, pink = "#42a5f5", "#ec407a"
    items = [line(x + 22, y + 20, x + 62, y + 20, stroke=NAVY, stroke_width=1.8),
             line(x + 42, y + 20, x + 42, y + 42, stroke=NAVY, stroke_width=1.8),
             line(x + 18, y + 42, x + 66, y + 42, stroke=NAVY, stroke_width=1.8)]
    for cx in (x + 18, x + 42, x + 66):
        items.append(line(cx, y + 42, cx, y + 54, stroke=NAVY, stroke_width=1.8))
    items += [rect(x + 12, y + 11, 18, 18, fill=blue, stroke=NAVY, stroke_width=1.5),
              circle(x + 64, y + 20, 9.5, fill="#ffffff", stroke=NAVY, stroke_width=1.5),
              rect(x + 9, y + 54, 18, 18, fill="#ffffff", stroke=NAVY, stroke_width=1.5),
              circle(x + 42, y + 63, 9.5, fill=pink, stroke=NAVY, stroke_width=1.5),
              rect(x + 57, y + 54, 18, 18, fill=blue, stroke=NAVY, stroke_width=1.5)]
    return items


def icon_fern(x, y):
    return frond((x + 24, y + 80), (x + 62, y + 6), -8, 9, 24, "#4caf50", "#2e7d32", "#33691e",
                 lobes=3, rachis_width=2)


def icon_film(x, y, colour):
    items = [rect(x + 6, y + 14, 72, 56, rx=6, fill="#263238", stroke="#000000", stroke_width=1)]
    for i in range(6):
        items.append(rect(x + 11 + i * 11.5, y + 17, 6, 5, rx=1, fill="#eceff1"))
        items.append(rect(x + 11 + i * 11.5, y + 62, 6, 5, rx=1, fill="#eceff1"))
    items.append(rect(x + 10, y + 25, 64, 34, rx=3, fill=colour))
    items.append(path("M%s L%s L%s Z" % (pts([(x + 35, y + 31)]), pts([(x + 53, y + 42)]),
                                         pts([(x + 35, y + 53)])), fill="#ffffff"))
    return items


def icon_flag(x, y):
    items = [line(x + 20, y + 6, x + 20, y + 80, stroke="#ff8000", stroke_width=3),
             circle(x + 20, y + 6, 3, fill="#f2c14e"),
             rect(x + 10, y + 76, 20, 6, rx=2, fill="#b0a58f")]
    items.append("<g transform=\"translate(%s %s)\">%s</g>" % (
        num(x + 21), num(y + 10), "".join(flag_frame(52, 32, 1))))
    return items


def icon(kind, x, y, colour):
    if kind in ("quiz1", "quiz2"):
        return icon_quiz(x, y, kind[-1], colour)
    return {"cutting": lambda: icon_cutting(x, y), "frog": lambda: icon_frog(x, y),
            "heredity": lambda: icon_heredity(x, y), "fern": lambda: icon_fern(x, y),
            "film": lambda: icon_film(x, y, colour), "flag": lambda: icon_flag(x, y)}[kind]()


# --------------------------------------------------------------------------
# Tiles

def wrap(content, family, size, width, bold=True):
    """Words into lines no wider than width at this size."""
    words = content.split(" ")
    lines, current = [], ""
    for w in words:
        trial = (current + " " + w).strip()
        if current and text_width(trial, size, family, bold) > width:
            lines.append(current)
            current = w
        else:
            current = trial
    lines.append(current)
    return lines


def tile_svg(w, h, entry, colour, hover):
    defs = [vgradient("face", [(0, "#ffffff"), (1, tint(colour, 0.86 if hover else 0.93))])]
    body = [rect(2, 4, w - 4, h - 5, rx=14, fill="#000000", fill_opacity=0.12),
            rect(1.5, 1.5, w - 3, h - 5, rx=14, fill="url(#face)",
                 stroke=colour if hover else tint(colour, 0.45), stroke_width=3 if hover else 1.8),
            rect(w - 104, 12, 94, h - 28, rx=10, fill=tint(colour, 0.8 if hover else 0.88))]
    body += icon(entry["icon"], w - 99, 13 + (h - 28 - 84) / 2 - 1, colour)
    room = w - 122
    right = w - 112
    ar = wrap(entry["ar"], ARABIC, 19, room)[:2]
    fr = wrap(entry["fr"], LATIN, 13.5, room)[:2]
    heights = 24 * len(ar) + 20 + 10 + 17 * len(fr) + 16
    y = (h - 4 - heights) / 2
    for l in ar:
        y += 24
        size = fitted_size(l, ARABIC, room, 19)
        body.append(text(right, y - 4, l, size, ARABIC, anchor="end", fill=shade(colour, 0.35)))
    y += 20
    size = fitted_size(entry["arNote"], ARABIC, room, 14.5, bold=False)
    body.append(text(right, y - 3, entry["arNote"], size, ARABIC, anchor="end", weight="normal",
                     fill="#4a5361"))
    y += 10
    body.append(line(14, y - 3, right, y - 3, stroke=tint(colour, 0.6), stroke_width=1))
    for l in fr:
        y += 17
        size = fitted_size(l, LATIN, room, 13.5)
        body.append(text(14, y, l, size, LATIN, anchor="start", fill=shade(colour, 0.35)))
    y += 16
    size = fitted_size(entry["frNote"], LATIN, room, 11.5, bold=False)
    body.append(text(14, y, entry["frNote"], size, LATIN, anchor="start", weight="normal",
                     fill="#4a5361", font_style="italic"))
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# The page, its close picture, the home screen's signpost

def background(data, by_name):
    section = data["activities"]
    defs = [vgradient("page", [(0, "#f7f9fc"), (1, "#e9eef5")]),
            vgradient("head", [(0, "#2f5f9e"), (1, "#21467a")])]
    body = [rect(0, 0, W, H, fill="url(#page)"),
            rect(0, 0, W, 72, fill="url(#head)"), rect(0, 72, W, 3, fill="#f0b429"),
            text(W - 24, 48, "أنشطة أخرى", 34, ARABIC, anchor="end", fill="#ffffff"),
            text(24, 46, "Autres activités", 26, LATIN, anchor="start", fill="#ffffff")]
    entries = section["entries"]
    for row, (heading, colour) in enumerate(zip(section["rows"], ROW_COLOURS)):
        top = px(by_name[entries[row * 3]["button"]]["box"])[1]
        y = top - 12
        body.append(text(984, y, heading["ar"], 21, ARABIC, anchor="end", fill=shade(colour, 0.2)))
        body.append(text(40, y - 1, heading["fr"], 16, LATIN, anchor="start",
                         fill=shade(colour, 0.2)))
        ar_w = text_width(heading["ar"], 21, ARABIC)
        fr_w = text_width(heading["fr"], 16, LATIN)
        body.append(line(40 + fr_w + 12, y - 6, 984 - ar_w - 12, y - 6, stroke=tint(colour, 0.55),
                         stroke_width=1.5))
    body.append(text(W - 24, 752, "للوصول إلى هذه الصفحة: اللافتة في ركن الصفحة الرئيسية", 14,
                     ARABIC, anchor="end", weight="normal", fill="#6b7480"))
    return document(W, H, defs, body)


def close_svg(w, h):
    defs = [vgradient("face", [(0, "#ef6f5e"), (0.55, "#d6453a"), (1, "#b53228")])]
    body = [rect(1, 2, w - 2, h - 2.5, rx=10, fill="#5b130e", fill_opacity=0.35),
            rect(1, 1, w - 2, h - 3, rx=10, fill="url(#face)", stroke="#8e221a", stroke_width=1.2),
            rect(10, 8, 17, 25, rx=1.5, fill="#7d1d16", stroke="#ffffff", stroke_width=1.8),
            path("M10 8 L20 11.5 L20 36 L10 33 Z", fill="#fbe3d6", stroke="#ffffff",
                 stroke_width=1.2, stroke_linejoin="round"),
            path("M24 20.5 L32 20.5 M29.5 16.5 L34 20.5 L29.5 24.5", fill="none", stroke="#ffffff",
                 stroke_width=2.4, stroke_linecap="round", stroke_linejoin="round"),
            text(75, 20, "إغلاق", 17, ARABIC, fill="#ffffff"),
            text(75, 34, "Fermer", 11.5, LATIN, fill="#ffffff")]
    return document(round(w), round(h), defs, body)


def signpost_svg(w, h, hover):
    board = "#fff3c4" if hover else "#f3dcae"
    edge = "#8a5a14" if hover else "#8d6e4b"
    ink = "#5a2d00"
    body = [rect(w / 2 - 3, 8, 6, h - 10, fill="#8d6e4b", stroke="#5d4630", stroke_width=1),
            ellipse(w / 2, h - 3, 14, 3, fill="#000000", fill_opacity=0.18)]
    # Upper board points right, lower board left.
    up = "M3 6 L%s 6 L%s 17 L%s 28 L3 28 Z" % (num(w - 12), num(w - 2), num(w - 12))
    low = "M12 33 L%s 33 L%s 55 L12 55 L2 44 Z" % (num(w - 3), num(w - 3))
    for d in (up, low):
        body.append(path(d, fill=board, stroke=edge, stroke_width=1.6, stroke_linejoin="round"))
    size = fitted_size("أنشطة أخرى", ARABIC, w - 22, 15)
    body.append(text((w - 12) / 2 + 2, 22, "أنشطة أخرى", size, ARABIC, fill=ink))
    fsize = fitted_size("Autres", LATIN, w - 22, 11)
    body.append(text((w + 10) / 2, 42.5, "Autres", fsize, LATIN, fill=ink))
    body.append(text((w + 10) / 2, 52.5, "activités", fsize, LATIN, fill=ink))
    return document(round(w), round(h), [], body)


def draw(data):
    screen = data["screen"]
    by_name = controls(data)
    count = 0
    for i, entry in enumerate(data["activities"]["entries"]):
        w, h = px(by_name[entry["button"]]["box"])[2:]
        colour = ROW_COLOURS[i // 3]
        write("%s/%s.svg" % (screen, entry["button"]), tile_svg(w, h, entry, colour, False))
        write("%s/%s.on.svg" % (screen, entry["button"]), tile_svg(w, h, entry, colour, True))
        count += 2
    write("%s/background.svg" % screen, background(data, by_name))
    write("%s/Image1.svg" % screen, close_svg(*px(by_name["Image1"]["box"])[2:]))
    # The signpost on the home screen (aceuil2's control "autres", 1320 x 960).
    write("%s/signpost.svg" % screen, signpost_svg(88, 64, False))
    write("%s/signpost.on.svg" % screen, signpost_svg(88, 64, True))
    return count + 4
