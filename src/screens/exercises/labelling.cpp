/*
 * Reads a screen's "labelling" section into a variant and a list of target/piece pairs, which both
 * the checker and the engine use. labellingEngine registers MouseDown handlers that start a drag,
 * click handlers that hide panels, and one DragDrop handler per target. Each DragDrop handler
 * accepts only its own piece, switches visibility and adds the target's step to the score label in
 * the way its variant requires. The LatchedClick and FullScore variants also play sounds through a
 * HoverLatch.
 */
#include "labelling.h"
#include "screens/screen_data.h"

#include "screens/latch.h"
#include "services/number_format.h"

#include <QJsonArray>
#include <QSet>

namespace screens {

namespace {

enum class Variant { Plain, LatchedClick, FullScore };

struct Target {
    QString target;
    QString piece;
    // A missing step reads as 0, which labellingProblems reports.
    double step = 0;
    QStringList covers;
    QStringList shows;
};

// A missing "targets" key gives an empty array and therefore no targets.
std::vector<Target> targetsOf(const QJsonObject& labelling) {
    std::vector<Target> out;
    for (const QJsonValue& v : labelling.value("targets").toArray()) {
        const QJsonObject o = v.toObject();
        out.push_back({o.value("target").toString(), o.value("piece").toString(),
                       o.value("step").toDouble(), namesOf(o.value("covers")),
                       namesOf(o.value("shows"))});
    }
    return out;
}

// Any other string, including a missing key, falls back to Plain.
Variant variantOf(const QJsonObject& labelling) {
    const QString v = labelling.value("variant").toString();
    return v == "latchedClick" ? Variant::LatchedClick
           : v == "fullScore"  ? Variant::FullScore
                               : Variant::Plain;
}

} // namespace

QStringList labellingProblems(const ScreenData& data) {
    QStringList out;
    const QJsonObject labelling = data.json.value("labelling").toObject();
    auto where = [&](const QString& what) { return QString("%1: %2").arg(data.name, what); };
    const QString variant = labelling.value("variant").toString();
    // The engine quietly treats an unknown variant as Plain, so this is where a misspelt or
    // missing variant shows up.
    if (variant != "plain" && variant != "latchedClick" && variant != "fullScore")
        out << where(QString("labelling variant %1 is unknown").arg(variant));
    QSet<QString> pieces, targets;
    for (const Target& t : targetsOf(labelling)) {
        // Rejects zero, negative and missing steps.
        if (t.step <= 0) out << where(QString("target %1 has no step").arg(t.target));
        if (pieces.contains(t.piece)) out << where(QString("piece %1 is named twice").arg(t.piece));
        if (targets.contains(t.target))
            out << where(QString("target %1 is named twice").arg(t.target));
        // Names are inserted after the checks, so only the second and later uses of a name are
        // reported.
        pieces.insert(t.piece);
        targets.insert(t.target);
    }
    // Checked after the loop, so the result does not depend on the order of the targets.
    for (const QString& p : pieces)
        if (targets.contains(p)) out << where(QString("%1 is both a piece and a target").arg(p));
    // The FullScore engine uses the congratulation control when the score reaches 20.
    if (variantOf(labelling) == Variant::FullScore && !labelling.contains("congratulation"))
        out << where("a full-score check needs its congratulation picture");
    return out;
}

void labellingEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services) {
    const QJsonObject labelling = data.json.value("labelling").toObject();
    const Variant variant = variantOf(labelling);
    const std::vector<Target> targets = targetsOf(labelling);
    const rt::ControlRef score = s.control(labelling.value("score").toString());
    // The decimal point is read once, at setup, and every drop handler uses it.
    const QString decimalPoint = svc::regionalDecimalPoint();
    HoverLatch latch(s, *services.sound);

    // The sounding variants re-arm their latch when the pointer crosses the
    // bare screen.
    if (variant != Variant::Plain) s.on(rt::Event::MouseMove, [=] { latch.clear(); });

    // Pieces begun by a press take the drag from their MouseDown; so do the
    // automatic pieces listed in "pressDrag", whose MouseDown a press of
    // another button than the left one still raises.
    QStringList pressStarted = namesOf(labelling.value("pressDrag"));
    for (const QJsonValue& v : data.json.value("controls").toArray()) {
        const QJsonObject c = v.toObject();
        if (c.value("drag").toString() == "press") pressStarted << c.value("name").toString();
    }
    for (const QString& name : pressStarted) {
        rt::ControlRef piece = s.control(name);
        // Each handler captures its own piece reference by value.
        s.on(name, rt::Event::MouseDown, [=] { piece->beginDrag(); });
    }

    // A panel laid over part of the drawing goes at the first click and
    // stays away until the screen is unloaded.
    for (const QString& name : namesOf(labelling.value("clickHides"))) {
        rt::ControlRef panel = s.control(name);
        s.onClick(name, [=] { panel->setVisible(false); });
    }

    rt::ControlRef congratulation;
    // Only the FullScore branch uses this reference; the other variants leave it default.
    if (variant == Variant::FullScore)
        congratulation = s.control(labelling.value("congratulation").toString());

    for (const Target& t : targets) {
        rt::ControlRef target = s.control(t.target);
        rt::ControlRef piece = s.control(t.piece);
        std::vector<rt::ControlRef> covers, shows;
        for (const QString& c : t.covers)
            covers.push_back(s.control(c));
        for (const QString& c : t.shows)
            shows.push_back(s.control(c));
        // Copied to a local so that the closure captures a plain value.
        const double step = t.step;
        s.on(t.target, rt::Event::DragDrop, [=](const rt::EventArgs& e) {
            // A wrong piece changes nothing: it stays where it lies.
            if (!piece.is(e.source)) return;
            // Covers are hidden before shown pictures appear, so a control listed in both ends up
            // visible.
            piece->setVisible(false);
            target->setVisible(false);
            for (const auto& c : covers)
                c->setVisible(false);
            for (const auto& c : shows)
                c->setVisible(true);
            const auto addStep = [&] {
                // addToScore is given the current caption text and returns the new caption.
                score->setCaption(svc::addToScore(score->caption(), step, decimalPoint));
            };
            switch (variant) {
            case Variant::Plain:
                addStep();
                break;
            case Variant::LatchedClick:
                // Every right answer counts; only the click waits for the latch.
                addStep();
                latch.play("\\CLICK.wav");
                break;
            case Variant::FullScore:
                addStep();
                // The test compares text. For example, a label starting at "0" with ten targets of
                // step 2 shows the congratulation on the tenth right drop.
                if (score->caption() == "20") {
                    congratulation->setVisible(true);
                    latch.play("\\applause.wav");
                }
                break;
            }
        });
    }
}

} // namespace screens
