"""The pictures every labelling screen has, made from its data file (the one
the program reads): word pieces, their drag pictures, dotted drop targets,
covers, tick marks, and the names printed where the targets lie."""

import glob
import json
import os

from .svg import *  # noqa: F401,F403

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def load_screen(name):
    """The data file of a screen (src/screens/*/data/<name>.json)."""
    found = glob.glob(os.path.join(ROOT, "src", "screens", "*", "data", name + ".json"))
    if len(found) != 1:
        raise SystemExit("no single data file for screen %s" % name)
    with open(found[0], encoding="utf-8") as f:
        data = json.load(f)
    # A control takes the keys of the style it names, as the program reads it.
    styles = data.get("styles", {})
    for c in data["controls"]:
        for key, value in styles.get(c.pop("style", None), {}).items():
            c.setdefault(key, value)
    return data


def controls(data):
    return {c["name"]: c for c in data["controls"]}


def px(box):
    """A twips box as pixels (x, y, w, h) of the 1024 x 768 design."""
    return tuple(v / 15.0 for v in box)


def font_of(lang):
    return ARABIC if lang == "ar" else LATIN


def write(relative, content, root=ASSETS):
    full = os.path.join(root, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


# --------------------------------------------------------------------------
# Words

def word_text(cx, baseline, word, size, lang, fill, anchor="middle", weight="bold"):
    return text(cx, baseline, word, size, font_of(lang), anchor=anchor, weight=weight, fill=fill)


def centred_word(x, y, w, h, word, lang, fill, max_size=None, weight="bold", pad=4):
    """One line of text fitted and centred in a box of pixels; lines split on '\\n'
    are stacked."""
    lines = word.split("\n")
    family = font_of(lang)
    line_h = (h - pad) / len(lines)
    size = min(fitted_size(l, family, w - 2 * pad, max_size or line_h * 0.78, weight == "bold")
               for l in lines)
    # Naskh letters sit lower in their line than Latin ones.
    drop = 0.36 if lang == "ar" else 0.35
    items = []
    for i, l in enumerate(lines):
        cy = y + pad / 2 + line_h * (i + 0.5)
        items.append(word_text(x + w / 2, cy + size * drop, l, size, lang, fill, weight=weight))
    return items


def piece_svg(word, box, lang, fill="#fffdf4", stroke="#8a6d3b", ink="#1a2a4a", radius=None,
              max_size=None):
    """A word piece exactly the size of its box: a card with the word (at most
    max_size pixels high, so that the pieces of a bank can share one size)."""
    w, h = box[2] / 15.0, box[3] / 15.0
    r = min(h / 3, 9) if radius is None else radius
    defs = [vgradient("card", [(0, "#ffffff"), (1, fill)])]
    body = [rect(1, 1, w - 2, h - 2, rx=r, fill="url(#card)", stroke=stroke, stroke_width=1.5)]
    body += centred_word(2, 1, w - 4, h - 2, word, lang, ink, max_size=max_size)
    return document(round(w), round(h), defs, body)


def drag_svg(word, lang, height=26, ink="#1a2a4a", fill="#fff6c8", stroke="#c79a1e"):
    """The small picture that follows the pointer: the word on a label."""
    size = height * 0.62
    width = max(30, text_width(word, size, font_of(lang)) + 16)
    body = [rect(1, 1, width - 2, height - 2, rx=height / 2 - 1, fill=fill, fill_opacity=0.92,
                 stroke=stroke, stroke_width=1.5)]
    body += centred_word(1, 1, width - 2, height - 2, word, lang, ink, max_size=size)
    return document(round(width), height, [], body)


# --------------------------------------------------------------------------
# Targets, covers, ticks

def dotted_svg(box, colour="#1a2a4a", under=None, dash=3.0, width=2.0, at=None):
    """A drop target: a dotted line along the bottom of its box, or `at` pixels
    from its top (the rest is clear, or filled with `under` where it must hide
    the printed name)."""
    w, h = box[2] / 15.0, box[3] / 15.0
    body = []
    if under:
        body.append(rect(0, 0, w, h, fill=under))
    y = h - max(width, 3) if at is None else at
    body.append(line(3, y, w - 3, y, stroke=colour, stroke_width=width,
                     stroke_dasharray="%s %s" % (num(dash), num(dash * 1.4)),
                     stroke_linecap="round"))
    return document(round(w), round(h), [], body)


def flat_svg(box, colour):
    """A cover: a patch in exactly the colour beneath it."""
    w, h = box[2] / 15.0, box[3] / 15.0
    return document(round(w), round(h), [], [rect(0, 0, w, h, fill=colour)])


def tick_svg(size=23, colour="#1e9e3a"):
    """A green check mark (345 x 345 twips)."""
    s = float(size)
    d = "M%s L%s L%s" % (pts([(s * 0.16, s * 0.54)]), pts([(s * 0.41, s * 0.8)]),
                         pts([(s * 0.86, s * 0.2)]))
    body = [path(d, fill="none", stroke="#ffffff", stroke_width=s * 0.22, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke=colour, stroke_width=s * 0.14, stroke_linecap="round",
                 stroke_linejoin="round")]
    return document(size, size, [], body)


def printed_word(box, word, lang, fill="#1a2a4a", size=None, align="centre", weight="bold"):
    """A name printed in the background where a target lies (the target's box,
    in twips), to show through when the target goes."""
    x, y, w, h = px(box)
    family = font_of(lang)
    size = size or fitted_size(word, family, w - 6, h * 0.72, weight == "bold")
    drop = 0.36 if lang == "ar" else 0.35
    baseline = y + h / 2 + size * drop
    if align == "start":
        anchor, tx = ("end", x + w - 3) if lang == "ar" else ("start", x + 3)
    else:
        anchor, tx = "middle", x + w / 2
    return word_text(tx, baseline, word, size, lang, fill, anchor=anchor, weight=weight)


def write_labelling_parts(data, ground, target_colour="#1a2a4a", piece_style=None, root=ASSETS):
    """Writes the pieces, drag pictures, targets, covers and ticks of a screen
    from its data file. ground(name) gives the flat colour of the background
    under a target or a cover, which it fills to hide the printed name."""
    screen = data["screen"]
    lang = data.get("language", "ar")
    by_name = controls(data)
    lab = data["labelling"]
    count = 0
    for t in lab["targets"]:
        piece = by_name[t["piece"]]
        target = by_name[t["target"]]
        word = piece.get("word", target.get("word", ""))
        if piece.get("picture") is True:
            write("%s/%s.svg" % (screen, piece["name"]),
                  piece_svg(word, piece["box"], lang, **(piece_style or {})), root)
            count += 1
        if piece.get("dragPicture") is True:
            write("%s/%s.drag.svg" % (screen, piece["name"]),
                  drag_svg(piece.get("dragWord", word.replace("\n", " ")), lang), root)
            count += 1
        if target.get("picture") is True:
            write("%s/%s.svg" % (screen, target["name"]),
                  dotted_svg(target["box"], target_colour, under=ground(target["name"])), root)
            count += 1
        for c in t.get("covers", []):
            if by_name[c].get("picture") is True:
                write("%s/%s.svg" % (screen, c), flat_svg(by_name[c]["box"], ground(c)), root)
                count += 1
        for c in t.get("shows", []):
            shown = by_name[c]
            if shown["kind"] == "image" and shown.get("picture") is True and shown.get("tick"):
                write("%s/%s.svg" % (screen, c), tick_svg(round(shown["box"][2] / 15.0)), root)
                count += 1
    return count


class ScreenPictures:
    """Writes the pictures of one screen under assets/<screen>/ and counts them:
    out = ScreenPictures(data); out("background", svg); out.size("Image1")."""

    def __init__(self, data, root=ASSETS):
        self.screen = data["screen"]
        self.by_name = controls(data)
        self.root = root
        self.count = 0

    def __call__(self, name, svg):
        write("%s/%s.svg" % (self.screen, name), svg, self.root)
        self.count += 1

    def size(self, name):
        """The pixel size of a control's box."""
        box = self.by_name[name]["box"]
        return box[2] / 15.0, box[3] / 15.0
