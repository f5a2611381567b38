"""The French section menu Bacfr: the Arabic menu's table mirrored for
left-to-right reading. From left to right: documents, the chapter titles with
the course buttons, Flash, exercises and tests; the rows are animals, plants,
humans and genetics. The two themes of the semester head the screen.

The words of the buttons come from the menu's data file ("word" keys); the
background's themes, headings cells and chapter titles are drawn here."""

from ..labelling import controls, px, write
from ..menu_art import icon, person
from ..svg import (LATIN, circle, document, fitted_size, line, mix, num, path, rect, text, tint,
                   vgradient)

SCREEN = "Bacfr"
NAVY = "#1d3557"
HEAD = ("#3d6aa8", "#2b4c7e")

# The rows of the table (pixels of the 1024 x 768 design): top, bottom,
# band colour, accent colour.
ROWS = {
    "animals": (270, 479, "#fdf0dc", "#b8661f"),
    "plants": (481, 669, "#e8f5e0", "#3d8f3d"),
    "humans": (671, 717, "#fce6ec", "#c4466e"),
    "genetics": (719, 768, "#ece7f8", "#6d52b3"),
}
# The columns: left, right.
COLUMNS = {
    "doc": (0, 92),
    "chapters": (94, 396),
    "course": (398, 770),
    "flash": (772, 850),
    "exercise": (852, 932),
    "test": (934, 1024),
}
HEADER_TOP, HEADER_BOTTOM = 226, 268


def centred_lines(cx, cy, lines, size, fill, spacing=1.15, weight="bold"):
    """Lines of Latin text centred on (cx, cy)."""
    out = []
    top = cy - size * spacing * (len(lines) - 1) / 2
    for i, l in enumerate(lines):
        out.append(text(cx, top + i * size * spacing + size * 0.36, l, size, LATIN, fill=fill,
                        weight=weight))
    return out


# --------------------------------------------------------------------------
# Buttons of the course column: a rounded card with a round picture on its
# left and the words beside it; the hover picture is filled with the row's
# colour.

def pill_geometry(box):
    """Width, height, face height, and the room left for the words."""
    w, h = px(box)[2], px(box)[3]
    fh = h - 7
    r = fh / 2
    return w, h, fh, (2 + 2 * r + 4, w - 6 - r * 0.45)


def words_size(buttons, max_size):
    """One size for the words of a group of buttons: the largest at which
    every one fits on one line."""
    sizes = []
    for box, word in buttons:
        left, right = pill_geometry(box)[3]
        sizes.append(fitted_size(word, LATIN, right - left, max_size))
    return min(sizes)


def pill(box, word, picture, accent, face, size, hover=False, heavy=False):
    w, h, fh, (left, right) = pill_geometry(box)
    r = fh / 2
    top = (face[0], face[1]) if not hover else (mix(accent, "#ffffff", 0.35), accent)
    defs = [vgradient("face", [(0, top[0]), (1, top[1])])]
    ink = "#ffffff" if hover else (mix(accent, "#000000", 0.35) if heavy else NAVY)
    body = [
        rect(3, 4.5, w - 6, fh, rx=r, fill="#000000", fill_opacity="0.16"),
        rect(2, 2.5, w - 6, fh, rx=r, fill="url(#face)", stroke=accent, stroke_width=2),
        rect(r * 0.8, 5, w - 6 - r * 1.6, fh * 0.3, rx=fh * 0.15, fill="#ffffff",
             fill_opacity="0.35"),
    ]
    cx, cy = 2 + r, 2.5 + fh / 2
    body.append(circle(cx, cy, r - 2.5, fill="#ffffff", stroke="#ffffff" if hover else accent,
                       stroke_width=1.5))
    picture_size = (r - 4) * 2 * 0.92
    body.append(icon(picture, cx - picture_size / 2, cy - picture_size / 2, picture_size))
    body += centred_lines((left + right) / 2, cy + 0.5, [word], size, ink)
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# Column headings: the word on the heading cell the background draws; on
# hover, the word dark on a yellow tab.

HEADING_SIZE = 14


def heading(box, word, hover=False):
    w, h = px(box)[2], px(box)[3]
    body = []
    if hover:
        body.append(rect(0.5, 0.5, w - 1, h - 1, rx=min(6, h / 2 - 0.5), fill="#ffd54f",
                         stroke="#ffb300", stroke_width=1))
    size = min(HEADING_SIZE, fitted_size(word, LATIN, w - 4, HEADING_SIZE))
    ink = NAVY if hover else "#ffffff"
    body.append(text(w / 2, h / 2 + size * 0.36, word, size, LATIN, fill=ink))
    return document(round(w), round(h), [], body)


# --------------------------------------------------------------------------
# The Flash and exercise words

def flash_word(box, hover=False):
    w, h = px(box)[2], px(box)[3]
    face = ("#ffe082", "#ffb300") if hover else ("#ff7a59", "#d84315")
    edge = "#e65100" if hover else "#a32a0c"
    defs = [vgradient("g", [(0, face[0]), (1, face[1])])]
    body = [
        rect(2.5, 3.5, w - 4, h - 5, rx=8, fill="#000000", fill_opacity="0.18"),
        rect(1.5, 1.5, w - 4, h - 5, rx=8, fill="url(#g)", stroke=edge, stroke_width=1.5),
        rect(5, 3.5, w - 11, 8, rx=4, fill="#ffffff", fill_opacity="0.25"),
        path("M15 5.5 L8 17 L13 17 L10.5 26.5 L19 13.5 L14 13.5 L17 5.5 Z",
             fill="#e53935" if hover else "#ffeb3b", stroke=edge, stroke_width=0.8,
             stroke_linejoin="round"),
    ]
    size = fitted_size("Flash", LATIN, w - 28, 16)
    body.append(text(22 + (w - 26) / 2, (h - 3) / 2 + size * 0.36 + 0.5, "Flash", size, LATIN,
                     fill=NAVY if hover else "#ffffff"))
    return document(round(w), round(h), defs, body)


def exercise_word(box):
    w, h = px(box)[2], px(box)[3]
    defs = [vgradient("g", [(0, "#5cb85c"), (1, "#2e7d32")])]
    body = [
        rect(2.5, 3.5, w - 4, h - 5, rx=8, fill="#000000", fill_opacity="0.18"),
        rect(1.5, 1.5, w - 4, h - 5, rx=8, fill="url(#g)", stroke="#1b5e20", stroke_width=1.5),
        rect(5, 3.5, w - 11, 8, rx=4, fill="#ffffff", fill_opacity="0.25"),
    ]
    size = fitted_size("Exercice", LATIN, w - 7, 15)
    body.append(text((w - 1) / 2, (h - 3) / 2 + size * 0.36 + 0.5, "Exercice", size, LATIN,
                     fill="#ffffff"))
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# Test panels: a card headed with its test; the letter buttons and
# "Autres prof" lie on it.

def panel(box, first_line, header_bottom):
    w, h = px(box)[2], px(box)[3]
    defs = [vgradient("hd", [(0, HEAD[0]), (1, HEAD[1])])]
    hb = header_bottom - 3
    body = [
        rect(1, 1, w - 2, h - 2, rx=7, fill="#fffdf6", stroke="#1565c0", stroke_width=1.6),
        path("M1.8 %s L1.8 8 Q1.8 1.8 8 1.8 L%s 1.8 Q%s 1.8 %s 8 L%s %s Z" % (
            num(hb), num(w - 8), num(w - 1.8), num(w - 1.8), num(w - 1.8), num(hb)),
            fill="url(#hd)"),
        rect(1.8, hb - 2, w - 3.6, 2.5, fill="#1e88e5"),
    ]
    first = fitted_size(first_line, LATIN, w - 8, 17)
    second = fitted_size("CONTRÔLE", LATIN, w - 8, 13)
    body.append(text(w / 2, hb * 0.42, first_line, first, LATIN, fill="#ffffff"))
    body.append(text(w / 2, hb * 0.42 + second + 6, "CONTRÔLE", second, LATIN, fill="#ffe9a8"))
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# Bars and lines that mark the group on view; the line pictures of the
# document column point into the table.

def bar(box, colours, edge):
    w, h = px(box)[2], px(box)[3]
    defs = ['<linearGradient id="g" x1="1" y1="0" x2="0" y2="0">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % colours]
    bw = w * 0.53
    x = (w - bw) / 2
    body = [rect(x, 1, bw, h - 2, rx=bw / 2, fill="url(#g)", stroke=edge, stroke_width=1),
            rect(x + bw - bw * 0.22 - 2.2, 5, bw * 0.22, h - 10, rx=bw * 0.11, fill="#ffffff",
                 fill_opacity="0.5")]
    return document(round(w), round(h), defs, body)


def rule(box, colours):
    w, h = px(box)[2], px(box)[3]
    defs = [vgradient("g", [(0, colours[0]), (1, colours[1])])]
    return document(round(w), round(h), defs,
                    [rect(0.5, 0.8, w - 1, h - 1.6, rx=(h - 1.6) / 2, fill="url(#g)")])


def pointer_line(box):
    w, h = px(box)[2], px(box)[3]
    defs = ['<linearGradient id="g" x1="1" y1="0" x2="0" y2="0"><stop offset="0" '
            'stop-color="#c62828"/><stop offset="1" stop-color="#ef5350"/></linearGradient>']
    d = "M%s 3 L%s 0.4 L0.3 0.4 L3 3 L0.3 5.6 L%s 5.6 Z" % (num(w - 0.3), num(w - 4.5),
                                                             num(w - 4.5))
    body = [path(d, fill="url(#g)", stroke="#8e1b1b", stroke_width=0.6, stroke_linejoin="round"),
            rect(5, 1.1, w - 10, 1.3, rx=0.6, fill="#ffffff", fill_opacity="0.55")]
    return document(round(w), round(h), defs, body)


# --------------------------------------------------------------------------
# The background

def theme_card(x, title_lines, colour, scene, ground):
    """One theme of the semester: a card with its title band and a scene."""
    y, w, h = 14, 492, 206
    gid = "t%s" % colour[1:]
    defs = [vgradient(gid, [(0, tint(colour, 0.15)), (1, colour)]),
            vgradient(gid + "s", [(0, tint(colour, 0.93)), (1, "#ffffff")])]
    band = 74
    body = [
        rect(x + 2, y + 3, w, h, rx=18, fill="#000000", fill_opacity="0.10"),
        rect(x, y, w, h, rx=18, fill="url(#%ss)" % gid, stroke=colour, stroke_width=2.5),
        path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            num(x + 1.25), num(y + band), num(x + 1.25), num(y + 18), num(x + 1.25),
            num(y + 1.25), num(x + 18), num(y + 1.25), num(x + w - 18), num(y + 1.25),
            num(x + w - 1.25), num(y + 1.25), num(x + w - 1.25), num(y + 18),
            num(x + w - 1.25), num(y + band)), fill="url(#%s)" % gid),
        rect(x + 20, y + 7, w - 40, 10, rx=5, fill="#ffffff", fill_opacity="0.18"),
        rect(x + 11, y + 168, w - 22, 30, rx=12, fill=ground),
    ]
    size = min(fitted_size(l, LATIN, w - 40, 25) for l in title_lines)
    body += centred_lines(x + w / 2, y + band / 2 + 1, title_lines, size, "#ffffff", spacing=1.2)
    body += scene
    return defs, body


def heading_cell(left, right, top=HEADER_TOP + 4, bottom=HEADER_BOTTOM - 4):
    return [rect(left, top, right - left, bottom - top, rx=10, fill="url(#head)"),
            rect(left + 4, top + 2.5, right - left - 8, 8, rx=4, fill="#ffffff",
                 fill_opacity="0.18")]
    return body


def chapter_title(left, baseline, title, colour, size):
    return [text(left, baseline, title, size, LATIN, anchor="start", fill=colour)]


def background():
    defs = [vgradient("page", [(0, "#e3f2fd"), (1, "#fbf7ee")]),
            vgradient("head", [(0, HEAD[0]), (1, HEAD[1])]),
            vgradient("sky", [(0, "#bfe6ff"), (1, "#eef8ff")]),
            vgradient("hill", [(0, "#a5d6a7"), (1, "#66bb6a")]),
            vgradient("leaves", [(0, "#f1f8e9"), (1, "#c5e1a5")])]
    body = [rect(0, 0, 1024, 768, fill="url(#page)")]

    # The two themes, read left to right.
    scene1 = [icon("flower", 40, 92, 108), icon("rabbit", 148, 106, 100, mirrored=True),
              icon("egg", 250, 154, 40), icon("chick", 280, 146, 50, mirrored=True),
              icon("hen", 330, 92, 116, mirrored=True), icon("fish", 230, 90, 48, mirrored=True)]
    d, b = theme_card(14, ["La reproduction", "chez les êtres vivants"], "#2a9d8f", scene1,
                      "#c5e1a5")
    defs += d
    body += b
    scene2 = []
    scene2 += person(704, 204, 122, "#3a6ea5", "#5d4037")
    scene2 += person(800, 204, 114, "#e57399", "#f0b64a", long_hair=True)
    scene2 += person(752, 204, 70, "#43a047", "#f0b64a")
    scene2 += [icon("dna", 560, 80, 124), icon("chromosome", 850, 98, 92, colour="#8e24aa"),
               icon("chromosome", 930, 124, 66, colour="#1e88e5")]
    d, b = theme_card(518, ["La transmission des caractères", "héréditaires chez l'Homme"],
                      "#8e5bb5", scene2, "#e1d5f0")
    defs += d
    body += b

    # The table: white ground, heading band, rows.
    body.append(rect(0, HEADER_TOP - 2, 1024, 768 - HEADER_TOP + 2, fill="#ffffff"))
    body.append(rect(0, HEADER_TOP, 1024, HEADER_BOTTOM - HEADER_TOP, fill="#dbe7f5"))
    body.append(rect(0, HEADER_BOTTOM - 1, 1024, 2, fill="#9fb6d3"))
    for name, (top, bottom, band, accent) in ROWS.items():
        body.append(rect(0, top, 1024, bottom - top, fill=band))
        for col in ("chapters", "course"):
            left, right = COLUMNS[col]
            body.append(rect(left + 1, top + 2, right - left - 2, bottom - top - 4, rx=6,
                             fill=tint(band, 0.55)))
    for top in (479, 669, 717):
        body.append(rect(0, top, 1024, 2, fill="#ffffff"))
    for name in ("chapters", "course", "flash", "exercise", "test"):
        body.append(rect(COLUMNS[name][0] - 2, HEADER_BOTTOM + 1, 2, 768 - HEADER_BOTTOM,
                         fill="#ffffff"))

    # Heading cells, one per column, under the heading buttons.
    for name in ("doc", "chapters", "flash", "exercise", "test"):
        left, right = COLUMNS[name]
        if name == "chapters":
            right = COLUMNS["course"][1]
        body += heading_cell(left + 3, right - 3)

    # Chapter titles on the left, with their pictures.
    left = COLUMNS["chapters"][0] + 8
    top, bottom, band, accent = ROWS["animals"]
    body += chapter_title(left, 360, "Les animaux", accent, 26)
    body.append(rect(left, 370, 288, 1.5, fill=accent, fill_opacity="0.35"))
    body += [icon("rabbit", left - 4, 378, 96, mirrored=True), icon("fish", left + 92, 388, 84,
                                                                   mirrored=True),
             icon("hen", left + 186, 374, 104, mirrored=True)]
    top, bottom, band, accent = ROWS["plants"]
    body += chapter_title(left, 518, "Les plantes", accent, 26)
    body.append(rect(left, 528, 288, 1.5, fill=accent, fill_opacity="0.35"))
    body += [icon("flower", left - 2, 540, 98), icon("fern", left + 96, 540, 98),
             icon("runner", left + 192, 540, 98)]
    top, bottom, band, accent = ROWS["humans"]
    body += chapter_title(left + 46, 703, "L'Homme", accent, 24)
    body.append(icon("couple", left, 674, 40))
    top, bottom, band, accent = ROWS["genetics"]
    body += chapter_title(left + 46, 751, "La génétique", accent, 24)
    body.append(icon("dna", left, 722, 42))

    # Scenes behind the course buttons of animals and plants.
    cl, cr = COLUMNS["course"]
    body += landscape(cl + 1, 330, cr - cl - 2, 147)
    body += leaves(cl + 1, 512, cr - cl - 2, 155)

    # Documents: a sheet picture in each of the upper rows.
    for y in (334, 548):
        body.append(icon("document", 10, y, 64))
    return document(1024, 768, defs, body)


def landscape(x, y, w, h):
    return [
        rect(x, y, w, h, fill="url(#sky)"),
        circle(x + w - 40, y + 28, 17, fill="#fff3b0"), circle(x + w - 40, y + 28, 11,
                                                                fill="#ffd54f"),
        path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Z" % (
            num(x), num(y + h * 0.62), num(x + w * 0.3), num(y + h * 0.38), num(x + w * 0.55),
            num(y + h * 0.58), num(x + w * 0.8), num(y + h * 0.4), num(x + w), num(y + h * 0.55),
            num(x + w), num(y + h), num(x), num(y + h)), fill="url(#hill)"),
        path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Z" % (
            num(x), num(y + h * 0.82), num(x + w * 0.35), num(y + h * 0.7), num(x + w * 0.6),
            num(y + h * 0.8), num(x + w * 0.85), num(y + h * 0.7), num(x + w), num(y + h * 0.76),
            num(x + w), num(y + h), num(x), num(y + h)), fill="#8bc34a"),
    ]


def leaves(x, y, w, h):
    out = [rect(x, y, w, h, fill="url(#leaves)")]
    spots = [(0.06, 0.12, -30), (0.25, 0.33, 25), (0.47, 0.08, 60), (0.7, 0.36, -20),
             (0.92, 0.15, 40), (0.12, 0.68, 15), (0.36, 0.62, -45), (0.6, 0.7, 30),
             (0.84, 0.66, -10)]
    for fx, fy, turn in spots:
        cx, cy = x + fx * w, y + fy * h
        out.append('<g transform="rotate(%d %s %s)">' % (turn, num(cx), num(cy)) +
                   path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                       num(cx - 16), num(cy), num(cx), num(cy - 11), num(cx + 16), num(cy),
                       num(cx), num(cy + 11), num(cx - 16), num(cy)), fill="#aed581") +
                   line(cx - 14, cy, cx + 14, cy, stroke="#7cb342", stroke_width=1) + "</g>")
    out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Z" % (
        num(x), num(y + h - 9), num(x + w * 0.3), num(y + h - 14), num(x + w * 0.55),
        num(y + h - 9), num(x + w * 0.8), num(y + h - 13), num(x + w), num(y + h - 10),
        num(x + w), num(y + h), num(x), num(y + h)), fill="#7cb342"))
    return out


# --------------------------------------------------------------------------

ANIMALS = ("#fff9f0", "#fde3c0")
PLANTS = ("#f6fcf2", "#e0f2d4")
COURSE_BUTTONS = {
    "ARButton5": ("rabbit", ROWS["animals"][3], ANIMALS),
    "ARButton10": ("fish", ROWS["animals"][3], ANIMALS),
    "Image5": ("hen", ROWS["animals"][3], ANIMALS),
    "Label14": ("flower", ROWS["plants"][3], PLANTS),
    "Label13": ("fern", ROWS["plants"][3], PLANTS),
    "Label15": ("runner", ROWS["plants"][3], PLANTS),
}


def draw(data):
    c = controls(data)
    out = {"background.svg": background()}
    # The words of each row's buttons at one size.
    for row in ("animals", "plants"):
        group = [n for n in COURSE_BUTTONS if COURSE_BUTTONS[n][1] == ROWS[row][3]]
        size = words_size([(c[n]["box"], c[n]["word"]) for n in group], 17)
        for name in group:
            picture, accent, face = COURSE_BUTTONS[name]
            box, word = c[name]["box"], c[name]["word"]
            out[name + ".svg"] = pill(box, word, picture, accent, face, size)
            if c[name].get("hoverPicture"):
                out[name + ".on.svg"] = pill(box, word, picture, accent, face, size, hover=True)
    chapter = c["ARButton1"]
    size = words_size([(chapter["box"], chapter["word"])], 19)
    for suffix, hover in ((".svg", False), (".on.svg", True)):
        out["ARButton1" + suffix] = pill(chapter["box"], chapter["word"], "hen", ROWS["animals"][3],
                                         ("#ffe9c7", "#ffcf8a"), size, hover=hover, heavy=True)
    for name in ("ARButton7", "ARButton16", "ARButton17", "ARButton18", "ARButton19"):
        out[name + ".svg"] = heading(c[name]["box"], c[name]["word"])
        out[name + ".on.svg"] = heading(c[name]["box"], c[name]["word"], hover=True)
    out["flash-word.svg"] = flash_word(c["ARB2"]["box"])
    out["flash-word.on.svg"] = flash_word(c["ARB2"]["box"], hover=True)
    out["exercise-word.svg"] = exercise_word(c["Ex1"]["box"])
    out["frd3.svg"] = panel(c["frd3"]["box"], "1er", 780 / 15.0)
    out["frd4.svg"] = panel(c["frd4"]["box"], "2ème", 840 / 15.0)
    out["line.svg"] = pointer_line(c["Image3"]["box"])
    blue, orange = ("#64b5f6", "#1565c0"), ("#ffb74d", "#e65100")
    for name, colours, edge in (("lam3", blue, "#1565c0"), ("sig3", blue, "#1565c0"),
                                ("lam4", orange, "#e65100"), ("sig4", orange, "#e65100")):
        out[name + ".svg"] = bar(c[name]["box"], colours, edge)
    for name, colours in (("l5", blue), ("l6", blue), ("l8", orange)):
        out[name + ".svg"] = rule(c[name]["box"], colours)
    for name, svg in sorted(out.items()):
        write("%s/%s" % (SCREEN, name), svg)
    return len(out)
