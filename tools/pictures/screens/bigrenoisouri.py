"""bigrenoisouri, the dissection of the mouse and the frog: the title in
French and Arabic, the two animals pinned on their trays, the menu printed
down the right; the dissection tools; the method (the mouse with its incision
lines) and the eleven frames of the cut; the two results and the genital
apparatus of both animals; the exit door."""

from .. import anatomy as a
from ..doors import closed_door_svg, open_door_svg
from ..labelling import ScreenPictures, controls, px, write
from ..svg import *  # noqa: F401,F403

PAPER = "#fbf7ef"
INK_RED = "#9b2335"
CUT = "#c0392b"
FRAMES = 11
# The mouse of the method, in the method picture's own pixels; the frames lie
# over it at their place (twips 3600, 2040 inside the picture).
MOUSE = (390, 412, 1.4)
FRAME_AT = (240, 136)


def entry(x, y, w, h, word, word_fr):
    defs = []
    body = [rect(x + 2, y + 3, w - 2, h - 2, rx=h / 2, fill="#000000", fill_opacity=0.15),
            rect(x, y, w - 2, h - 2, rx=h / 2, fill="#ffffff", stroke=INK_RED, stroke_width=1.6)]
    ar = fitted_size(word, ARABIC, w - 22, h * 0.56)
    body.append(text(x + (w - 2) / 2, y + h * 0.5 + ar * 0.3, word, ar, ARABIC, fill=INK_RED))
    return body, defs


def background(data):
    by_name = controls(data)
    body = [rect(0, 0, W, H, fill=PAPER)]
    body.append(rect(0, 0, W, 60, fill=INK_RED))
    body.append(text(330, 41, "La dissection", 30, LATIN, fill="#ffffff"))
    body.append(text(512, 41, "—", 30, LATIN, fill="#f3c9cf"))
    body.append(text(680, 40, "التشريح", 34, ARABIC, fill="#ffffff"))
    # The two animals pinned on their trays.
    body += a.board(36, 90, 370, 610)
    body += a.mouse(221, 372, 0.92)
    body += a.board(424, 90, 370, 610)
    body += a.frog(609, 338, 1.35)
    for cx, ar, fr in ((221, "الفأر", "la souris"), (609, "الضفدعة", "la grenouille")):
        body.append(rect(cx - 80, 640, 160, 46, rx=10, fill="#ffffff", fill_opacity=0.92))
        body.append(text(cx, 664, ar, 22, ARABIC, fill=INK_RED))
        body.append(text(cx, 681, fr, 13, LATIN, fill="#6b5a4a", weight="normal", font_style="italic"))
    # The menu down the right.
    body.append(rect(804, 64, 216, 34, rx=8, fill="#f3e3d3"))
    body.append(text(912, 89, "القائمة", 22, ARABIC, fill=INK_RED))
    for row in data["dissection"]["menu"]:
        x, y, w, h = px(by_name[row["label"]]["box"])
        items, _ = entry(x, y, min(w, W - x - 4), h, row["word"], row["wordFr"])
        body += items
    return document(W, H, [], body)


def tools(w, h):
    """The dissection tools on a cloth, each named."""
    body = [rect(0, 0, w, h, fill="#eef3f6"), rect(10, 10, w - 20, h - 20, rx=16, fill="#dfe8ee",
                                                  stroke="#9fb3c2", stroke_width=2)]
    body.append(text(w / 2, 58, "أدوات التشريح", 36, ARABIC, fill=INK_RED))
    body.append(text(w / 2, 84, "Outils de dissection", 18, LATIN, fill="#6b5a4a", weight="normal",
                     font_style="italic"))

    def name(x, y, ar, fr):
        return [text(x, y, ar, 24, ARABIC, fill=a.INK),
                text(x, y + 20, fr, 15, LATIN, fill="#6b5a4a", weight="normal", font_style="italic")]

    # The tray.
    body += a.board(60, 120, 300, 200)
    body += name(210, 350, "حوض التشريح", "la cuvette à dissection")
    # Scissors.
    body.append(a.scissors(520, 140, 2.4, angle=0, open_=0.5))
    body += name(520, 350, "المقص", "les ciseaux")
    # Forceps: two long arms joined at the back.
    fx, fy = 660, 140
    body.append(path("M%s L%s L%s" % (pts([(fx, fy)]), pts([(fx + 14, fy + 170)]), pts([(fx + 6, fy + 172)])),
                     fill="none", stroke="#7d8894", stroke_width=6, stroke_linecap="round"))
    body.append(path("M%s L%s L%s" % (pts([(fx + 30, fy)]), pts([(fx + 16, fy + 170)]), pts([(fx + 24, fy + 172)])),
                     fill="none", stroke="#9aa5b1", stroke_width=6, stroke_linecap="round"))
    body.append(path("M%s Q%s %s" % (pts([(fx, fy)]), pts([(fx + 15, fy - 14)]), pts([(fx + 30, fy)])),
                     fill="none", stroke="#7d8894", stroke_width=6))
    body += name(676, 350, "الملقط", "la pince")
    # Scalpel.
    sx, sy = 110, 420
    body.append(rect(sx, sy, 150, 16, rx=6, fill="#2f6fb5"))
    body.append(path("M%s L%s Q%s %s L%s Z" % (pts([(sx + 150, sy + 2)]), pts([(sx + 210, sy + 2)]),
                                              pts([(sx + 226, sy + 16)]), pts([(sx + 196, sy + 18)]),
                                              pts([(sx + 150, sy + 14)])),
                     fill="#d8dee4", stroke="#5d6670", stroke_width=1.2))
    body += name(190, 480, "المشرط", "le scalpel")
    # Mounted needle.
    nx, ny = 370, 428
    body.append(rect(nx, ny, 110, 14, rx=6, fill="#b07a3c"))
    body.append(line(nx + 110, ny + 7, nx + 200, ny + 7, stroke="#5d6670", stroke_width=2.5,
                     stroke_linecap="round"))
    body += name(455, 480, "الإبرة المقبضة", "l'aiguille montée")
    # Pins.
    for k in range(6):
        body += a.pin(620 + k * 22, 450 + (k % 2) * 10, k)
    body += name(676, 480, "الدبابيس", "les épingles")
    # Magnifier.
    body.append(line(390, 566, 440, 606, stroke="#3a2a20", stroke_width=12, stroke_linecap="round"))
    body.append(circle(366, 546, 32, fill="#cfe8f7", fill_opacity=0.7, stroke="#444444", stroke_width=6))
    body += name(560, 575, "المكبرة", "la loupe")
    body.append(text(w / 2, h - 26, "نثبت الحيوان على ظهره فوق حوض التشريح بالدبابيس", 22, ARABIC,
                     fill=INK_RED, weight="normal"))
    return document(round(w), round(h), [], body)


def method(w, h):
    """The mouse pinned on its back with the lines to cut, and the steps."""
    cx, cy, s = MOUSE
    body = [rect(0, 0, w, h, fill=PAPER)]
    body += a.board(226, 40, 330, 620)
    body += a.mouse(cx, cy, s)
    for cut in a.mouse_cuts(cx, cy, s):
        (x0, y0), (x1, y1) = cut
        body.append(line(x0, y0, x1, y1, stroke="#ffffff", stroke_width=4, stroke_linecap="round",
                         stroke_opacity=0.8))
        body.append(line(x0, y0, x1, y1, stroke=CUT, stroke_width=2.2, stroke_dasharray="7 5"))
    body.append(text(690, 60, "طريقة التشريح", 30, ARABIC, fill=INK_RED))
    steps = ["نثبت الفأر على ظهره", "بالدبابيس",
             "نرفع الجلد بالملقط", "ونقصه على طول الخط",
             "الأوسط نحو الرأس", "ثم نقص نحو الأطراف",
             "نبعد الجلد ونثبته", "بالدبابيس"]
    numbers = {0: "1", 2: "2", 6: "3"}
    y = 110
    for i, line_text in enumerate(steps):
        if i in numbers:
            y += 14
            body.append(circle(764, y - 8, 12, fill=INK_RED))
            body.append(text(764, y - 2, numbers[i], 16, LATIN, fill="#ffffff"))
        body.append(text(744, y, line_text, 20, ARABIC, anchor="end", fill=a.INK, weight="normal"))
        y += 30
    # The scissors and forceps ready on the left.
    body.append(a.scissors(110, 200, 2.0, angle=-10, open_=0.4))
    body.append(text(110, 370, "المقص", 20, ARABIC, fill=a.INK))
    return document(round(w), round(h), [], body)


def frame(step, w, h):
    """Frame `step` (1 to 11) of the cut, drawn over the method's mouse: the
    starting mark, then the middle line cut up to the chin, the cuts to the
    hind and fore limbs, the skin laid open; the scissors at the cutting
    point, and at rest beside the finished cut."""
    cx, cy, s = MOUSE
    ox, oy = FRAME_AT
    cuts = [[(x - ox, y - oy) for x, y in c] for c in a.mouse_cuts(cx, cy, s)]
    middle, hind, fore = cuts[0], cuts[1:3], cuts[3:5]
    body = []

    def cut(p0, p1, t=1.0):
        x1 = p0[0] + (p1[0] - p0[0]) * t
        y1 = p0[1] + (p1[1] - p0[1]) * t
        body.append(line(p0[0], p0[1], x1, y1, stroke="#7d1f16", stroke_width=4, stroke_linecap="round"))
        body.append(line(p0[0], p0[1], x1, y1, stroke=CUT, stroke_width=2, stroke_linecap="round"))
        return (x1, y1)

    start = middle[0]
    if step == 1:
        body.append(circle(start[0], start[1], 9, fill="none", stroke="#f1c40f", stroke_width=3))
        body.append(circle(start[0], start[1], 3.5, fill=CUT))
        return document(round(w), round(h), [], body)
    tip = start
    if step <= 7:
        tip = cut(middle[0], middle[1], (step - 1) / 6.0)
        body.append(a.scissors(tip[0], tip[1], 0.9, angle=0, open_=0.45))
        return document(round(w), round(h), [], body)
    if step >= 10:
        # The skin opened out along the cuts and pinned: the body wall shows.
        flap = [(0, -120), (44, -100), (62, -40), (60, 30), (50, 84), (0, 90), (-50, 84), (-60, 30),
                (-62, -40), (-44, -100)]
        body.append(path(smooth_closed([(cx - ox + x * s, cy - oy + y * s) for x, y in flap]),
                         fill=a.MUSCLE, stroke="#a9524b", stroke_width=1.5))
        for k, (x, y) in enumerate(((-66, -60), (66, -60), (-64, 50), (64, 50))):
            body += a.pin(cx - ox + x * s, cy - oy + y * s, k)
    cut(*middle)
    for c in hind:
        cut(*c)
    if step >= 9:
        for c in fore:
            cut(*c)
    if step == 8:
        body.append(a.scissors(hind[1][1][0], hind[1][1][1], 0.9, angle=135, open_=0.45))
    elif step == 9:
        body.append(a.scissors(fore[1][1][0], fore[1][1][1], 0.9, angle=60, open_=0.45))
    elif step == 11:
        body.append(a.scissors(w - 36, h - 150, 1.1, angle=-15, open_=0.1))
    return document(round(w), round(h), [], body)


def result_mouse(w, h):
    cx, cy, s = 330, 380, 1.35
    body = [rect(0, 0, w, h, fill=PAPER)]
    body += a.board(160, 64, 340, 600)
    body += a.opened_mouse(cx, cy, s)
    body.append(text(w / 2, 40, "النتيجة 1: الفأر بعد التشريح", 28, ARABIC,
                     fill=INK_RED))

    def P(x, y):
        return (cx + x * s, cy + y * s)
    names = [("القلب", P(0, -78), 150), ("الرئتان", P(22, -86), 110),
             ("الحجاب الحاجز", P(36, -50), 200), ("الكبد", P(30, -30), 260),
             ("المعدة", P(26, -10), 320), ("الأمعاء", P(20, 40), 400),
             ("المصران الأعور", P(-34, 34), 470), ("المثانة", P(0, 82), 560)]
    for word, (tx, ty), y in names:
        if tx < cx:
            body += a.label(120, y, word, tx, ty, anchor="end")
        else:
            body += a.label(560, y, word, tx, ty, anchor="start")
    return document(round(w), round(h), [], body)


def result_frog(w, h):
    cx, cy, s = 360, 330, 1.6
    body = [rect(0, 0, w, h, fill=PAPER)]
    body += a.board(150, 64, 420, 600)
    body += a.opened_frog(cx, cy, s)
    body.append(text(w / 2, 40, "النتيجة 2: الضفدعة بعد التشريح", 28, ARABIC,
                     fill=INK_RED))

    def P(x, y):
        return (cx + x * s, cy + y * s)
    names = [("القلب", P(0, -46), 160, "end"), ("الرئتان", P(26, -46), 200, "start"),
             ("الكبد", P(-24, -18), 260, "end"), ("المعدة", P(-32, 16), 320, "end"),
             ("الأمعاء", P(16, 44), 460, "start"), ("المبيضان (بيوض)", P(34, 24), 380, "start")]
    for word, (tx, ty), y, anchor in names:
        body += a.label(110 if anchor == "end" else 620, y, word, tx, ty, anchor=anchor)
    return document(round(w), round(h), [], body)


def genital(w, h):
    """The genital apparatus of the male and female mouse and frog."""
    body = [rect(0, 0, w, h, fill=PAPER)]
    body.append(text(w / 2, 44, "الجهاز التناسلي عند الفأر والضفدعة", 30, ARABIC, fill=INK_RED))
    panels = [(402, 64, "الفأرة الأنثى", female_mouse), (12, 64, "الفأر الذكر", male_mouse),
              (402, 366, "الضفدعة الأنثى", female_frog), (12, 366, "الضفدع الذكر", male_frog)]
    for x, y, title, draw in panels:
        body.append(rect(x, y, 372, 294, rx=14, fill="#ffffff", stroke="#d9c4b0", stroke_width=1.5))
        body.append(text(x + 186, y + 30, title, 22, ARABIC, fill=INK_RED))
        body += draw(x, y)
    return document(round(w), round(h), [], body)


def _tube(points, colour, width, edge):
    d = "M%s" % pts([points[0]])
    for i in range(1, len(points) - 1, 2):
        d += " Q%s %s" % (pts([points[i]]), pts([points[i + 1]]))
    return [path(d, fill="none", stroke=edge, stroke_width=width + 2, stroke_linecap="round"),
            path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")]


def female_mouse(x, y):
    cx = x + 186
    body = []
    for side in (-1, 1):
        # Uterine horn from the middle up and out, oviduct coil, ovary.
        body += _tube([(cx, y + 210), (cx + side * 20, y + 150), (cx + side * 70, y + 110)],
                      "#f1a7b5", 12, "#b55a6e")
        body += _tube([(cx + side * 70, y + 110), (cx + side * 90, y + 96), (cx + side * 84, y + 84),
                       (cx + side * 76, y + 74), (cx + side * 92, y + 70)], "#f6c6cf", 4, "#b55a6e")
        body.append(ellipse(cx + side * 104, y + 72, 12, 9, fill="#f4d27a", stroke="#b08a2b",
                            stroke_width=1))
    body += _tube([(cx, y + 206), (cx, y + 240), (cx, y + 266)], "#f1a7b5", 14, "#b55a6e")
    body += a.label(x + 356, y + 64, "المبيض", cx + 104, y + 72, size=17, anchor="end")
    body += a.label(x + 18, y + 132, "قناة البيض", cx - 84, y + 82, size=17, anchor="start")
    body += a.label(x + 356, y + 150, "القرن الرحمي", cx + 40, y + 134, size=17, anchor="end")
    body += a.label(x + 356, y + 262, "المهبل", cx + 8, y + 250, size=17, anchor="end")
    return body


def male_mouse(x, y):
    cx = x + 186
    body = []
    for side in (-1, 1):
        # Seminal vesicle, sperm duct looping from the testis, testis with its epididymis.
        body.append(path("M%s Q%s %s Q%s %s" % (pts([(cx + side * 8, y + 150)]),
                                                pts([(cx + side * 40, y + 80)]),
                                                pts([(cx + side * 60, y + 88)]),
                                                pts([(cx + side * 40, y + 120)]),
                                                pts([(cx + side * 10, y + 160)])),
                         fill="#f4e6b8", stroke="#b3a04e", stroke_width=1.2))
        body += _tube([(cx + side * 90, y + 232), (cx + side * 120, y + 150), (cx + side * 60, y + 140),
                       (cx + side * 20, y + 150), (cx + side * 6, y + 166)], "#ffffff", 3, "#8c8279")
        body.append(ellipse(cx + side * 90, y + 236, 24, 32, fill="#f7d6cf", stroke="#b36b5e",
                            stroke_width=1.2))
        body.append(path("M%s Q%s %s" % (pts([(cx + side * 108, y + 214)]), pts([(cx + side * 124, y + 240)]),
                                         pts([(cx + side * 104, y + 264)])),
                         fill="none", stroke="#c98a6a", stroke_width=6, stroke_linecap="round"))
    body += _tube([(cx, y + 160), (cx, y + 220), (cx, y + 276)], "#f1a7b5", 9, "#b55a6e")
    body += a.label(x + 356, y + 250, "الخصية", cx + 104, y + 236, size=17, anchor="end")
    body += a.label(x + 18, y + 278, "البربخ", cx - 116, y + 246, size=17, anchor="start")
    body += a.label(x + 18, y + 118, "القناة الناقلة للمني", cx - 98, y + 168, size=17, anchor="start")
    body += a.label(x + 356, y + 70, "الحويصلة المنوية", cx + 50, y + 92, size=17, anchor="end")
    body += a.label(x + 356, y + 286, "القضيب", cx + 6, y + 272, size=17, anchor="end")
    return body


def female_frog(x, y):
    cx = x + 186
    body = []
    for side in (-1, 1):
        # A long coiled oviduct on the outside, the ovary full of eggs inside.
        body += _tube([(cx + side * 40, y + 60), (cx + side * 120, y + 70), (cx + side * 100, y + 110),
                       (cx + side * 80, y + 140), (cx + side * 118, y + 170), (cx + side * 130, y + 210),
                       (cx + side * 70, y + 226)], "#fbf5e6", 6, "#b8a98a")
        body.append(ellipse(cx + side * 70, y + 226, 16, 12, fill="#fbf5e6", stroke="#b8a98a",
                            stroke_width=1.2))
        blob = [(cx + side * 20, y + 90), (cx + side * 70, y + 80), (cx + side * 86, y + 130),
                (cx + side * 70, y + 190), (cx + side * 24, y + 200), (cx + side * 12, y + 140)]
        body.append(path(smooth_closed(blob), fill="#2f2f2f", stroke="#111111", stroke_width=1))
        for k in range(18):
            ex = cx + side * (26 + (k * 13) % 52)
            ey = y + 98 + (k * 29) % 96
            body.append(circle(ex, ey, 4, fill="#4a4a4a", stroke="#e9e2c8", stroke_width=1))
    body.append(ellipse(cx, y + 252, 26, 16, fill="#f1b0a6", stroke="#b55a6e", stroke_width=1.2))
    for side in (-1, 1):
        body += _tube([(cx + side * 70, y + 236), (cx + side * 40, y + 250), (cx + side * 18, y + 252)],
                      "#fbf5e6", 6, "#b8a98a")
    body += a.label(x + 20, y + 150, "المبيض", cx - 60, y + 150, size=17, anchor="start")
    body += a.label(x + 356, y + 48, "قناة البيض", cx + 97, y + 76, size=17, anchor="end")
    body += a.label(x + 356, y + 236, "الرحم", cx + 84, y + 228, size=17, anchor="end")
    body += a.label(x + 20, y + 276, "المذرق", cx - 20, y + 258, size=17, anchor="start")
    return body


def male_frog(x, y):
    cx = x + 186
    body = []
    for side in (-1, 1):
        # Kidney, the testis on it, fat body, the duct down to the cloaca.
        body.append(ellipse(cx + side * 44, y + 160, 18, 62, fill="#8e2f25", stroke="#5c1a14",
                            stroke_width=1))
        body.append(ellipse(cx + side * 48, y + 112, 14, 22, fill="#f4e39a", stroke="#b3a04e",
                            stroke_width=1.2))
        for k in range(4):
            body.append(path("M%s q%s %s %s %s" % (pts([(cx + side * 54, y + 92)]),
                                                   num(side * (16 + k * 6)), num(-20 + k * 4),
                                                   num(side * (30 + k * 8)), num(-36 + k * 10)),
                             fill="none", stroke="#f2b33d", stroke_width=6, stroke_linecap="round"))
        body += _tube([(cx + side * 44, y + 222), (cx + side * 30, y + 246), (cx + side * 10, y + 254)],
                      "#fbf5e6", 5, "#b8a98a")
    body.append(ellipse(cx, y + 258, 24, 14, fill="#f1b0a6", stroke="#b55a6e", stroke_width=1.2))
    body += a.label(x + 356, y + 118, "الخصية", cx + 62, y + 112, size=17, anchor="end")
    body += a.label(x + 356, y + 190, "الكلية", cx + 60, y + 180, size=17, anchor="end")
    body += a.label(x + 20, y + 116, "الجسم الدهني", cx - 90, y + 70, size=17, anchor="start")
    body += a.label(x + 356, y + 276, "المذرق", cx + 20, y + 262, size=17, anchor="end")
    return body


def draw(data):
    out = ScreenPictures(data)
    by_name, size = out.by_name, out.size

    out("background", background(data))
    out("Image1", tools(*size("Image1")))
    out("Picture1", method(*size("Picture1")))
    for step, name in enumerate(data["dissection"]["frames"], start=1):
        out(name, frame(step, *size(name)))
    out("Picture2", result_mouse(*size("Picture2")))
    out("Picture3", result_frog(*size("Picture3")))
    out("Picture4", genital(*size("Picture4")))
    out("Picture5", open_door_svg(*size("Picture5")))
    out("Image2", closed_door_svg(*size("Image2")))
    return out.count
