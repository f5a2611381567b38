#include "video_windows.h"

#include <QHash>
#include <functional>

namespace screens {

namespace {

// One step of handing control back to the opener of a video window.
struct ReturnStep {
    enum What { EnableScreen, Show, Hide, Enable, Write } what;
    QString control; // empty for EnableScreen
    QString text;    // Write: the caption
};

// What closing a video window gives back to the screen that opened it, in
// this order.
const QHash<QString, std::vector<ReturnStep>>& returnActions() {
    using R = ReturnStep;
    static const QHash<QString, std::vector<ReturnStep>> table{
        // The video menu: it answers again and its exit door is back.
        {"btawalod", {{R::EnableScreen, {}, {}}, {R::Show, "Picture1", {}}}},
        // The sea-urchin screen: the evaluation button instead of the bubble tail.
        {"bipoissons",
         {{R::Show, "Image15", {}}, {R::Hide, "Image16", {}}, {R::EnableScreen, {}, {}}}},
        // The home screen: its counter back to 0 and its name walking again.
        {"aceuil2",
         {{R::EnableScreen, {}, {}}, {R::Write, "Label1", "0"}, {R::Enable, "Timer1", {}}}},
    };
    return table;
}

} // namespace

void videoEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services&) {
    const QString opener = data.json.value("returnsTo").toString();
    if (opener.isEmpty() || !returnActions().contains(opener)) return;
    std::vector<std::function<void()>> steps;
    rt::ScreenRef screen = s.screen(opener);
    for (const ReturnStep& step : returnActions().value(opener)) {
        if (step.what == ReturnStep::EnableScreen) {
            steps.push_back([=] { screen.setEnabled(true); });
            continue;
        }
        rt::ControlRef c = s.control(opener, step.control);
        switch (step.what) {
        case ReturnStep::Show:
            steps.push_back([=] { c->setVisible(true); });
            break;
        case ReturnStep::Hide:
            steps.push_back([=] { c->setVisible(false); });
            break;
        case ReturnStep::Enable:
            steps.push_back([=] { c->setEnabled(true); });
            break;
        case ReturnStep::Write:
            steps.push_back([c, text = step.text] { c->setCaption(text); });
            break;
        case ReturnStep::EnableScreen:
            break;
        }
    }
    // An opener that is gone has nothing to take back: reaching it would
    // only load it unseen and keep the program running with no window.
    s.on(rt::Event::Unload, [screen, steps] {
        if (!screen.isLoaded()) return;
        for (const auto& step : steps)
            step();
    });
}

QStringList videoProblems(const ScreenData& data) {
    QStringList out;
    int players = 0;
    for (const rt::ControlDesign& c : data.design.controls())
        if (c.kind == rt::Kind::Media) ++players;
    if (players != 1 || data.design.windowKind() != rt::WindowKind::Windowed)
        out << QString("%1: a video window is windowed and holds one media player").arg(data.name);
    const QString opener = data.json.value("returnsTo").toString();
    if (!opener.isEmpty() && !returnActions().contains(opener))
        out << QString("%1: no return action for %2").arg(data.name, opener);
    return out;
}

} // namespace screens
