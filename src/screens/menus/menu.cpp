/*
 * Reads the "menu" section of a screen's data and either turns it into event handlers or lists
 * what is wrong with it. menuProblems only inspects the JSON. menuEngine resolves control names
 * once through the ScreenSetup. It then binds each move row to its control's MouseMove and each
 * click row to its click. The group switches copy the resolved upper and lower lists, so no
 * handler looks anything up when the event fires. menuEngine does not check the table, so a row
 * that menuProblems would report is still bound.
 */
#include "menu.h"
#include "screens/screen_data.h"

#include <QJsonArray>
#include <QSet>

namespace screens {

namespace {

// Returns one ControlRef per name, in the same order, duplicates included.
std::vector<rt::ControlRef> controlsOf(rt::ScreenSetup& s, const QStringList& names) {
    std::vector<rt::ControlRef> out;
    for (const QString& n : names)
        out.push_back(s.control(n));
    return out;
}

// Shows one group and hides the other, leaving alone the members it keeps.
class GroupSwitch {
public:
    GroupSwitch(std::vector<rt::ControlRef> shown, std::vector<rt::ControlRef> hidden,
                QStringList keeps)
        : shown_(std::move(shown)), hidden_(std::move(hidden)), keeps_(std::move(keeps)) {}

    // Shown members are made visible before hidden ones are hidden, so a control listed in both
    // groups ends hidden. keeps_ is matched by name, so a kept control stays as it was, whichever
    // list holds it.
    void operator()() const {
        for (const auto& c : shown_)
            if (!keeps_.contains(c.name())) c->setVisible(true);
        for (const auto& c : hidden_)
            if (!keeps_.contains(c.name())) c->setVisible(false);
    }

private:
    std::vector<rt::ControlRef> shown_, hidden_;
    QStringList keeps_;
};

} // namespace

// A screen without a "menu" section reads as empty arrays and reports nothing.
QStringList menuProblems(const ScreenData& data) {
    QStringList out;
    const QJsonObject menu = data.json.value("menu").toObject();
    auto where = [&](const QString& what) { return QString("%1: %2").arg(data.name, what); };
    const QStringList upper = namesOf(menu.value("upper")), lower = namesOf(menu.value("lower"));
    for (const QString& c : upper)
        if (lower.contains(c)) out << where(QString("%1 is in both groups").arg(c));
    for (const QJsonValue& v : menu.value("moves").toArray()) {
        const QJsonObject m = v.toObject();
        const QString control = m.value("control").toString();
        const QString group = m.value("group").toString();
        // A row must have exactly one of "group" and "hides". Equal contains() results mean it has
        // both or neither: {"control":"X"} gives false == false and is reported.
        if (m.contains("group") == m.contains("hides"))
            out << where(QString("move of %1 needs either a group or a list to hide").arg(control));
        else if (m.contains("group") && group != "upper" && group != "lower")
            out << where(QString("move of %1 shows group %2").arg(control, group));
        // keeps is checked on hide rows as well, though the engine ignores it there.
        for (const QString& k : namesOf(m.value("keeps")))
            if (!upper.contains(k) && !lower.contains(k))
                out << where(QString("move of %1 keeps %2, which is in no group").arg(control, k));
    }
    QSet<QString> clicked;
    for (const QJsonValue& v : menu.value("clicks").toArray()) {
        const QJsonObject c = v.toObject();
        const QString control = c.value("control").toString();
        // "close" counts only when it is true, while "show" and "open" count when present.
        // {"show":"a","close":false} therefore gives 1 and passes.
        const int actions =
            int(c.contains("show")) + int(c.contains("open")) + int(c.value("close").toBool());
        if (actions != 1) out << where(QString("click of %1 needs one action").arg(control));
        // A control gets one message for each row after its first: three rows give two messages.
        if (clicked.contains(control)) out << where(QString("%1 is clicked twice").arg(control));
        clicked.insert(control);
    }
    return out;
}

void menuEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services) {
    const QJsonObject menu = data.json.value("menu").toObject();
    const auto upper = controlsOf(s, namesOf(menu.value("upper")));
    const auto lower = controlsOf(s, namesOf(menu.value("lower")));

    for (const QJsonValue& v : menu.value("moves").toArray()) {
        const QJsonObject m = v.toObject();
        const QString control = m.value("control").toString();
        // A hide row hides only its listed controls and ignores both group and keeps.
        if (m.contains("hides")) {
            const auto hidden = controlsOf(s, namesOf(m.value("hides")));
            s.on(control, rt::Event::MouseMove, [=] {
                for (const auto& c : hidden)
                    c->setVisible(false);
            });
            continue;
        }
        // Any group other than "upper", a missing one included, shows lower and hides upper.
        const bool showsUpper = m.value("group").toString() == "upper";
        GroupSwitch show(showsUpper ? upper : lower, showsUpper ? lower : upper,
                         namesOf(m.value("keeps")));
        s.on(control, rt::Event::MouseMove, [=] { show(); });
    }

    // The raw launcher pointer is captured, so it must still point to a live launcher whenever one
    // of these controls is clicked.
    svc::DocumentLauncher* launcher = services.launcher;
    const QString owner = s.name();
    for (const QJsonValue& v : menu.value("clicks").toArray()) {
        const QJsonObject c = v.toObject();
        const QString control = c.value("control").toString();
        // Only the first action present, in the order show, open, close, is bound. A row with none
        // binds nothing, and the control stays inert.
        if (c.contains("show")) {
            // The target screen is resolved now, at setup, not at click time.
            const rt::ScreenRef screen = s.screen(c.value("show").toString());
            s.onClick(control, [=] { screen.show(); });
        } else if (c.contains("open")) {
            const QString path = c.value("open").toString();
            s.onClick(control, [=] { launcher->open(owner, path); });
        } else if (c.value("close").toBool()) {
            const rt::ScreenRef self = s.self();
            s.onClick(control, [=] { self.unload(); });
        }
    }
}

} // namespace screens
