"""bipoifr, the sea urchin's life cycle in French: the diagram printed on the
background with its names under the marks, the panel of words headed
"Glisser et déposer ces mots", the vertical Métamorphose label beside the
upward arrow, and the exit picture."""

from .. import urchin as u
from ..doors import exit_svg
from ..labelling import ScreenPictures, controls, printed_word, write, write_labelling_parts
from ..svg import *  # noqa: F401,F403

PAGE = "#f3f8fc"
ADULTS = "#e0eff9"       # the frame round the two adults
PANEL = "#fff8e1"
INK_BLUE = "#1d3557"
ADULT_BOX = (418, 72, 290, 392)   # pixels: left, top, width, height


def inside(box, frame):
    x, y, w, h = [v / 15.0 for v in box]
    fx, fy, fw, fh = frame
    return x >= fx and y >= fy and x + w <= fx + fw and y + h <= fy + fh


def note(x, y, words, size=17):
    return text(x, y, words, size, LATIN, fill=INK_BLUE, weight="normal", font_style="italic")


def background(data):
    by_name = controls(data)
    body = [rect(0, 0, W, H, fill=PAGE)]
    body.append(text(590, 48, "Le cycle de vie de l'oursin", 30, LATIN, fill="#1b5fa8"))
    # The panel of words.
    body.append(rect(26, 150, 268, 400, rx=14, fill=PANEL, stroke="#d8b26a", stroke_width=2))
    heading = "Glisser et déposer ces mots"
    size = fitted_size(heading, LATIN, 244, 20)
    body.append(text(160, 186, heading, size, LATIN, fill="#b0461d"))
    body.append(line(44, 200, 276, 200, stroke="#d8b26a", stroke_width=1.5, stroke_dasharray="4 4"))
    # The adults in their frame.
    x, y, w, h = ADULT_BOX
    body.append(rect(x, y, w, h, rx=16, fill=ADULTS, stroke="#8dbfe0", stroke_width=1.5))
    male, female = (482, 220), (482, 404)
    body += u.adult(male[0], male[1], 24)
    body += u.adult(female[0], female[1], 24)
    # Gametes: spermatozoa from the male, ova from the female.
    body += u.arrow([(664, 222), (712, 222)])
    for k, (sx, sy, a) in enumerate(((748, 214, 190), (770, 234, 170), (744, 240, 200))):
        body += u.sperm(sx, sy, a, length=20)
    body.append(note(762, 272, "spermatozoïdes"))
    body += u.arrow([(694, 404), (726, 404)])
    body += u.ovum(752, 404, 14)
    body.append(note(752, 448, "ovule"))
    # They meet in the sea water.
    body += u.arrow([(800, 244), (900, 300), (900, 420)])
    body += u.arrow([(790, 410), (860, 420), (886, 432)])
    body += u.fertilisation(906, 482, 18)
    # Egg cell, embryo, larva.
    body += u.arrow([(828, 600), (790, 640), (786, 642)])
    body += u.egg_cell(760, 648, 15)
    body.append(note(760, 700, "cellule-œuf"))
    body += u.arrow([(734, 650), (676, 650)])
    body += u.embryo(648, 650, 14)
    body.append(note(648, 700, "embryon"))
    body += u.arrow([(620, 650), (560, 650)])
    body += u.larva(510, 640, 78)
    # Metamorphosis: up from the larva to a young urchin, then to the adults.
    body += u.arrow([(372, 626), (372, 236)])
    body += u.young(372, 218, 8)
    body += u.arrow([(388, 214), (436, 216)])
    # The names under the marks (the Métamorphose mark lies on the arrow and
    # hides no name: its name comes as the vertical label).
    for t in data["labelling"]["targets"]:
        target = by_name[t["target"]]
        if t["target"] == "Image21":
            continue
        size = min(24, fitted_size(target["word"], LATIN, target["box"][2] / 15.0 - 6,
                                   target["box"][3] / 15.0 * 0.7))
        align = "start" if t["target"] == "Image20" else "centre"  # beside the egg cell
        body.append(printed_word(target["box"], target["word"], "fr", fill=INK_BLUE, size=size,
                                 align=align))
    return document(W, H, [], body)


def vertical_label(w, h, word):
    body = [rect(1, 1, w - 2, h - 2, rx=8, fill="#ffffff", stroke="#1b5fa8", stroke_width=1.5)]
    size = min(w * 0.6, fitted_size(word, LATIN, h - 14, w * 0.62))
    cx, cy = w / 2 + size * 0.35, h / 2
    body.append(text(cx, cy, word, size, LATIN, fill=INK_BLUE,
                     transform="rotate(-90 %s %s)" % (num(cx), num(cy))))
    return document(round(w), round(h), [], body)


def draw(data):
    out = ScreenPictures(data)
    by_name = out.by_name

    out("background", background(data))
    image8 = by_name["Image8"]
    out("Image8", vertical_label(image8["box"][2] / 15.0, image8["box"][3] / 15.0, image8["word"]))
    exit_box = by_name["Image27"]["box"]
    out("Image27", exit_svg(exit_box[2] / 15.0, exit_box[3] / 15.0, "Sortie", "fr"))

    def ground(name):
        if name == "Image21":
            return None     # the arrow shows through the mark
        return ADULTS if inside(by_name[name]["box"], ADULT_BOX) else PAGE

    out.count += write_labelling_parts(data, ground)
    return out.count
