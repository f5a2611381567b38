/*
 * Wires a quiz whose scoring parts all add to one score label through Score. Choice groups have
 * one right button, ordering panels are counted by a counter label, and the labelling engine may
 * add targets. A screen-wide MouseMove shows the congratulation once the score is full, tested
 * either as text or as a number. quizProblems checks that no button answers twice, that each
 * ordering button lies in its panel, and that groups, ordering and labelling steps add up to
 * kFullScore.
 */
#include "quiz.h"
#include "screens/screen_data.h"

#include "labelling.h"
#include "services/number_format.h"

#include <QJsonArray>
#include <QSet>

namespace screens {

namespace {

// Shared by the total check in quizProblems and the numeric full-score test in the engine.
constexpr double kFullScore = 20;

struct Group {
    QString right;
    QStringList wrong;
    double points = 0;
    QString rightPicture; // empty: no verdict pictures
    // Either both verdict pictures are named or neither; quizProblems reports a group that names
    // only one.
    QString wrongPicture;
};

struct Panel {
    QString panel;
    QString right;
    QStringList wrong;
};

std::vector<Group> groupsOf(const QJsonObject& quiz) {
    std::vector<Group> out;
    for (const QJsonValue& v : quiz.value("groups").toArray()) {
        const QJsonObject o = v.toObject();
        out.push_back({o.value("right").toString(), namesOf(o.value("wrong")),
                       o.value("points").toDouble(), o.value("rightPicture").toString(),
                       o.value("wrongPicture").toString()});
    }
    return out;
}

std::vector<Panel> panelsOf(const QJsonObject& ordering) {
    std::vector<Panel> out;
    for (const QJsonValue& v : ordering.value("panels").toArray()) {
        const QJsonObject o = v.toObject();
        out.push_back(
            {o.value("panel").toString(), o.value("right").toString(), namesOf(o.value("wrong"))});
    }
    return out;
}

std::vector<rt::ControlRef> refsOf(rt::ScreenSetup& s, const QStringList& names) {
    std::vector<rt::ControlRef> out;
    for (const QString& n : names)
        out.push_back(s.control(n));
    return out;
}

// Adds points to a score label by the score label convention.
struct Score {
    rt::ControlRef label;
    QString decimalPoint;
    // A read-modify-write on the caption text. Score is copied into each handler together with its
    // reference and decimal point.
    void add(double points) const {
        label->setCaption(svc::addToScore(label->caption(), points, decimalPoint));
    }
};

void attachGroup(rt::ScreenSetup& s, const Group& g, const Score& score) {
    QStringList buttons = QStringList{g.right} + g.wrong;
    const bool verdicts = !g.rightPicture.isEmpty();
    const rt::ControlRef rightPicture = verdicts ? s.control(g.rightPicture) : rt::ControlRef();
    const rt::ControlRef wrongPicture = verdicts ? s.control(g.wrongPicture) : rt::ControlRef();
    for (const QString& name : buttons) {
        const rt::ControlRef clicked = s.control(name);
        // others leaves out the clicked button, so a click disables every other button of the
        // group. For example, with A right and B and C wrong, clicking B hides B, disables A and
        // C, shows the wrong picture and adds nothing.
        QStringList others = buttons;
        others.removeAll(name);
        const std::vector<rt::ControlRef> rest = refsOf(s, others);
        const bool right = name == g.right;
        const double points = g.points;
        s.onClick(name, [=] {
            clicked->setVisible(false);
            for (const auto& b : rest)
                b->setEnabled(false);
            // Verdict pictures are used only when the group names a right picture.
            if (verdicts) (right ? rightPicture : wrongPicture)->setVisible(true);
            if (right) score.add(points);
        });
    }
}

void attachOrdering(rt::ScreenSetup& s, const QJsonObject& ordering, const Score& score) {
    const std::vector<Panel> panels = panelsOf(ordering);
    const rt::ControlRef counter = s.control(ordering.value("counter").toString());
    const double points = ordering.value("points").toDouble();
    const int count = int(panels.size());
    QStringList panelNames;
    for (const Panel& p : panels)
        panelNames << p.panel;
    const std::vector<rt::ControlRef> allPanels = refsOf(s, panelNames);
    for (const Panel& p : panels) {
        const rt::ControlRef panel = s.control(p.panel);
        s.onClick(p.right, [=] {
            panel->setVisible(false);
            // The counter's caption is parsed with toInt; text that is not a number counts as 0.
            counter->setCaption(QString::number(counter->caption().toInt() + 1));
            // Equality means the points are added when the counter reaches exactly the number of
            // panels. For example, with three panels and a counter starting at "0", the third
            // right click adds them.
            if (counter->caption().toInt() == count) score.add(points);
        });
        for (const QString& w : p.wrong) {
            const rt::ControlRef wrong = s.control(w);
            // One wrong number settles the whole question: no panel takes a
            // click any more, answered or not.
            s.onClick(w, [=] {
                wrong->setVisible(false);
                for (const auto& q : allPanels)
                    q->setEnabled(false);
            });
        }
    }
}

} // namespace

QStringList quizProblems(const ScreenData& data) {
    QStringList out;
    const QJsonObject quiz = data.json.value("quiz").toObject();
    auto where = [&](const QString& what) { return QString("%1: %2").arg(data.name, what); };
    const QString full = quiz.value("full").toString();
    // The "full" value selects between the text and numeric full-score tests in the engine.
    if (full != "text" && full != "number")
        out << where(QString("the full score test %1 is neither text nor number").arg(full));
    QSet<QString> buttons;
    // One set serves groups and panels alike, so a button used in both places is reported.
    auto claim = [&](const QString& b) {
        if (buttons.contains(b)) out << where(QString("button %1 answers twice").arg(b));
        buttons.insert(b);
    };
    double total = 0;
    for (const Group& g : groupsOf(quiz)) {
        // Missing points read as 0 and are caught here.
        if (g.right.isEmpty() || g.points <= 0)
            out << where("a choice group needs its right button and its points");
        if (g.rightPicture.isEmpty() != g.wrongPicture.isEmpty())
            out << where(QString("group of %1 has one verdict picture only").arg(g.right));
        claim(g.right);
        for (const QString& w : g.wrong)
            claim(w);
        total += g.points;
    }
    if (quiz.contains("ordering")) {
        const QJsonObject ordering = quiz.value("ordering").toObject();
        for (const Panel& p : panelsOf(ordering)) {
            claim(p.right);
            for (const QString& w : p.wrong)
                claim(w);
            const int panel = data.design.indexOf(p.panel);
            for (const QString& b : QStringList{p.right} + p.wrong) {
                const int i = data.design.indexOf(b);
                // A button counts only if it is a design control whose container is the panel's
                // name; when the panel itself is missing, every one of its buttons is reported.
                if (panel < 0 || i < 0 || data.design.controls()[i].container != p.panel)
                    out << where(QString("%1 is not a button of panel %2").arg(b, p.panel));
            }
        }
        total += ordering.value("points").toDouble();
    }
    // Labelling steps come straight from the JSON and count toward the same total.
    for (const QJsonValue& t : data.json.value("labelling").toObject().value("targets").toArray())
        total += t.toObject().value("step").toDouble();
    // The total is compared exactly with kFullScore. For example, four groups of 3, an ordering
    // worth 4 and two targets of step 2 make 20.
    if (total != kFullScore)
        out << where(QString("the answers are worth %1 points, not %2").arg(total).arg(kFullScore));
    return out;
}

void quizEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services) {
    const QJsonObject quiz = data.json.value("quiz").toObject();
    // Built once and copied into every group and ordering handler.
    const Score score{s.control(quiz.value("score").toString()), svc::regionalDecimalPoint()};
    for (const Group& g : groupsOf(quiz))
        attachGroup(s, g, score);
    if (quiz.contains("ordering")) attachOrdering(s, quiz.value("ordering").toObject(), score);
    // The labelling engine writes to the score label named in its own section.
    if (data.json.contains("labelling")) labellingEngine(s, data, services);

    // The congratulation waits for the pointer to cross the bare screen
    // after the last point, not for the click that earns it.
    const rt::ControlRef congratulation = s.control(quiz.value("congratulation").toString());
    const bool byText = quiz.value("full").toString() == "text";
    s.on(rt::Event::MouseMove, [=] {
        const QString caption = score.label->caption();
        // The text test needs the caption to be exactly "20"; the numeric test accepts any caption
        // that scoreValue reads as 20.
        const bool full =
            byText ? caption == "20" : svc::scoreValue(caption, score.decimalPoint) == kFullScore;
        // The congratulation is only ever shown here, never hidden again.
        if (full) congratulation->setVisible(true);
    });
}

} // namespace screens
