"""ta1bio, page 1 of the quiz on human reproduction: the definitions of
fertilisation and nidation, and a table that compares the two gametes."""

from pictures.labelling import controls, px, write
from pictures.quiz import *  # noqa: F401,F403
from pictures.svg import *  # noqa: F401,F403

# The comparison table, in pixels: columns from the right (criteria, male
# gamete, female gamete) and the three rows under the heading row.
CRITERIA = (784, 1004)
MALE = (466, 784)
FEMALE = (148, 466)
HEAD = (404, 466)
ROWS = [(466, 548), (548, 630), (630, 712)]


def table(groups):
    items = []
    left, right = FEMALE[0], CRITERIA[1]
    top, bottom = HEAD[0], ROWS[-1][1]
    items.append(rect(left, top, right - left, bottom - top, fill="#ffffff"))
    items.append(rect(MALE[0], HEAD[0], MALE[1] - MALE[0], HEAD[1] - HEAD[0], fill="#dceafc"))
    items.append(rect(FEMALE[0], HEAD[0], FEMALE[1] - FEMALE[0], HEAD[1] - HEAD[0],
                      fill="#fbe1ea"))
    items.append(rect(CRITERIA[0], HEAD[0], CRITERIA[1] - CRITERIA[0], HEAD[1] - HEAD[0],
                      fill="#eef0e4"))
    for (t, b), shade_ in zip(ROWS, ("#fbfcfe", "#f4f7fb", "#fbfcfe")):
        items.append(rect(CRITERIA[0], t, CRITERIA[1] - CRITERIA[0], b - t, fill="#f6f7ef"))
    # Heading texts.
    items.append(arabic((CRITERIA[0] + CRITERIA[1]) / 2, 442, "وجه المقارنة", 19, anchor="middle"))
    for (l, r), name, detail, ink in ((MALE, "المشيج الذكري", "(الحيوان المنوي)", "#17407a"),
                                      (FEMALE, "المشيج الأنثوي", "(البويضة)", "#8a1f4a")):
        items.append(arabic((l + r) / 2, 432, name, 19, fill=ink, anchor="middle"))
        items.append(arabic((l + r) / 2, 456, detail, 15, fill=ink, anchor="middle"))
    # Row names: the criteria, from the groups' questions.
    names = []
    for g in groups[2::2]:
        names.append(g["question"])
    for (t, b), name in zip(ROWS, names):
        items.append(arabic(CRITERIA[1] - 14, (t + b) / 2 + 7, name, 19))
    # Grid.
    for y in (HEAD[1],) + tuple(b for _, b in ROWS[:-1]):
        items.append(line(left, y, right, y, stroke="#9fb0c8", stroke_width=1.2))
    for x in (MALE[0], MALE[1]):
        items.append(line(x, top, x, bottom, stroke="#9fb0c8", stroke_width=1.2))
    items.append(rect(left, top, right - left, bottom - top, fill="none", stroke="#5d7396",
                      stroke_width=2, rx=3))
    return items


def background(data, under):
    by_name = controls(data)
    groups = data["quiz"]["groups"]
    body = paper("تقويم: التوالد عند الإنسان", None)
    body.append(arabic(22, 31, "الصفحة 1", 19, fill="#dce8fa", anchor="start"))
    body += score_disc(by_name["Label1"]["box"])

    # Question 1: two definitions.
    body += question(1004, 72, 1, "اختر التعريف الصحيح لكل مفهوم:")
    for group, letter in zip(groups[:2], ("أ", "ب")):
        first = min((by_name[b] for b in [group["right"]] + group["wrong"]),
                    key=lambda c: c["box"][1])
        x, y, w, h = px(first["box"])
        mid = y + h - CARD_H / 2
        body.append(arabic(972, mid + 7, "%s - %s" % (letter, group["question"]), 20))
        body.append(line(880, mid + 14, 970, mid + 14, stroke="#f0b429", stroke_width=2,
                         stroke_linecap="round"))

    # Question 2: the table. Its number is Image18, a picture of its own.
    q2 = px(by_name["Image18"]["box"])
    body.append(arabic(q2[0] - 8, q2[1] + q2[3] / 2 + 7,
                       "قارن بين المشيجين بوضع علامة على الجواب الصحيح في كل خانة:", 19))
    body += table(groups)

    body += under
    return document(W, H, paper_defs(), body)


def draw(data):
    screen = data["screen"]
    by_name = controls(data)
    count, under = write_cards(data)
    write("%s/background.svg" % screen, background(data, under))
    write("%s/right.svg" % screen, verdict_svg(78, 27, True))
    write("%s/wrong.svg" % screen, verdict_svg(65, 30, False))
    write("%s/Image14.svg" % screen, verdict_svg(*px(by_name["Image14"]["box"])[2:], True))
    q2 = px(by_name["Image18"]["box"])
    write("%s/Image18.svg" % screen,
          document(round(q2[2]), round(q2[3]), [], question_mark(q2[2] - 3.5, q2[3] / 2, 2)))
    count += 5 + write_common(data, "Label1", "Image17", "Image19")
    return count
