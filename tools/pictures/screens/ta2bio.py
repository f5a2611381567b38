"""ta2bio, page 2 of the quiz on human reproduction: the definition of
ovulation, the order of the male genital tracts, and a letter-to-number
matching; the page also prints its duration."""

from pictures.labelling import controls, dotted_svg, px, write
from pictures.quiz import *  # noqa: F401,F403
from pictures.svg import *  # noqa: F401,F403


def clock(cx, cy, r):
    return [circle(cx, cy, r, fill="#ffffff", stroke=NAVY, stroke_width=1.8),
            line(cx, cy, cx, cy - r * 0.62, stroke=NAVY, stroke_width=1.6, stroke_linecap="round"),
            line(cx, cy, cx + r * 0.45, cy + r * 0.2, stroke=NAVY, stroke_width=1.6,
                 stroke_linecap="round"),
            circle(cx, cy, 1.4, fill=NAVY)]


def ordering(data, by_name):
    """Each genital tract in a frame: its name, then (to its right, where
    reading starts) the right number that its panel covers."""
    items = []
    for c in data["controls"]:
        if c["kind"] != "picturebox":
            continue
        x, y, w, h = px(c["box"])
        name_size = 19
        name_w = text_width(c["word"], name_size, QUIZ_AR)
        left = x - name_w - 22
        items.append(rect(left, y - 6, x + w + 6 - left, h + 12, rx=10, fill="#eef4fb",
                          stroke="#9fb0c8", stroke_width=1.2))
        items.append(arabic(x - 10, y + h / 2 + 7, c["word"], name_size))
        items += number_disc_items(x + w / 2, y + h / 2, 15.5, c["note"], "printed")
    return items


def matching(data, by_name):
    items = []
    targets = {t["piece"]: t for t in data["labelling"]["targets"]}
    for c in data["controls"]:
        if c["kind"] != "image" or "note" not in c:
            continue
        x, y, w, h = px(c["box"])
        if c["name"] in targets:                        # a letter of the first group
            # Between the letter and the end of its pair's line.
            shown = by_name[targets[c["name"]]["shows"][0]]["line"]
            room = (x - 6) - (max(shown[0], shown[2]) / 15.0 + 5)
            size = min(17.5, fitted_size(c["note"], QUIZ_AR, room, 17.5))
            items.append(arabic(x - 6, y + h / 2 + size * 0.4, c["note"], size))
        else:                                           # a number of the second group
            mid = y + h / 2
            items += number_disc_items(x - 13, mid, 11.5, c["word"], "button")
            items.append(arabic(x - 30, mid + 6.5, c["note"], 17.5))
    return items


def background(data, under):
    by_name = controls(data)
    body = paper("تقويم: التوالد عند الإنسان", None)
    body.append(arabic(22, 31, "الصفحة 2", 19, fill="#dce8fa", anchor="start"))
    body += score_disc(by_name["Label2"]["box"])
    # The duration of the page: 4 minutes.
    body += clock(203, 140, 11)
    body.append(arabic(330, 147, "المدة: 4 دقائق", 19, anchor="end"))

    # Question 1: ovulation.
    first = px(by_name["ARButton2"]["box"])
    body += question(1004, first[1] + first[3] / 2, 1, "الإباضة هي:")

    # Question 2: the order of the tracts.
    body += question(1004, 250, 2, "رتب المسالك التي يعبرها الحيوان المنوي بعد مغادرته "
                     "الخصية، بالنقر على الرقم المناسب:")
    body += ordering(data, by_name)

    # Question 3: the matching.
    body += question(1004, 384, 3, "اربط كل عنصر من المجموعة الأولى بما يناسبه من المجموعة "
                     "الثانية:")
    body.append(arabic(972, 410, "اسحب الحرف وضعه على النقط بجانب الرقم المناسب", 15,
                       fill="#4a5a78"))
    body.append(arabic(1000, 438, "المجموعة الأولى", 17, fill="#8a4b00"))
    body.append(line(880, 443, 1000, 443, stroke="#f0b429", stroke_width=2))
    body.append(arabic(552, 438, "المجموعة الثانية", 17, fill="#8a4b00"))
    body.append(line(432, 443, 552, 443, stroke="#f0b429", stroke_width=2))
    body += matching(data, by_name)

    body += under
    return document(W, H, paper_defs(), body)


def draw(data):
    screen = data["screen"]
    by_name = controls(data)
    count, under = write_cards(data)
    # Number buttons of the ordering panels, and each panel's own discs.
    for n in (1, 2, 3):
        write("%s/number%d.svg" % (screen, n), number_disc_svg(37, 41, n, "button"))
        write("%s/number%d.on.svg" % (screen, n), number_disc_svg(37, 41, n, "hover"))
        count += 2
    for c in data["controls"]:
        if c["kind"] != "picturebox":
            continue
        w, h = px(c["box"])[2:]
        # Opaque, in the colour of the tract's frame: it hides the right number.
        body = [rect(0, 0, w, h, rx=8, fill="#eef4fb")]
        for b in data["controls"]:
            if b.get("in") == c["name"]:
                bx, by, bw, bh = px(b["box"])
                body += number_disc_items(bx + bw / 2, by + bh / 2, 15.5, b["word"], "chosen")
        write("%s/%s.svg" % (screen, c["name"]), document(round(w), round(h), [], body))
        count += 1
    # Letters (their own drag pictures) and the dotted marks.
    for c in data["controls"]:
        if c["kind"] == "image" and c.get("drag") == "auto":
            write("%s/%s.svg" % (screen, c["name"]), letter_disc_svg(*px(c["box"])[2:], c["word"]))
            count += 1
    for t in data["labelling"]["targets"]:
        write("%s/%s.svg" % (screen, t["target"]),
              dotted_svg(by_name[t["target"]]["box"], NAVY, dash=2.5, width=2.2))
        count += 1
    write("%s/background.svg" % screen, background(data, under))
    count += 1 + write_common(data, "Label2", "Image16", "Image15")
    return count
