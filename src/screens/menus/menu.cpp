#include "menu.h"

#include <algorithm>

namespace screens {

GroupSwitch::GroupSwitch(rt::ScreenSetup& s, const MenuGroups& groups) {
    for (const char* c : groups.upper)
        upper_.push_back(s.control(c));
    for (const char* c : groups.lower)
        lower_.push_back(s.control(c));
}

void GroupSwitch::showUpper(const std::vector<const char*>& keep) const {
    auto kept = [&keep](const rt::ControlRef& r) {
        return std::any_of(keep.begin(), keep.end(), [&r](const char* k) { return r.name() == k; });
    };
    for (const auto& c : upper_)
        if (!kept(c)) c->setVisible(true);
    for (const auto& c : lower_)
        if (!kept(c)) c->setVisible(false);
}

void GroupSwitch::showLower() const {
    for (const auto& c : lower_)
        c->setVisible(true);
    for (const auto& c : upper_)
        c->setVisible(false);
}

void attachMenu(rt::ScreenSetup& s, const svc::Services& services, const MenuGroups& groups,
                const std::vector<MenuAction>& actions, const std::vector<const char*>& frd3Keeps) {
    GroupSwitch groupSwitch(s, groups);
    s.on("Label28", rt::Event::MouseMove, [=] { groupSwitch.showUpper(); });
    s.on("Label29", rt::Event::MouseMove, [=] { groupSwitch.showLower(); });
    s.on("frd3", rt::Event::MouseMove, [=] { groupSwitch.showUpper(frd3Keeps); });

    svc::DocumentLauncher* launcher = services.launcher;
    QString owner = s.name();
    for (const MenuAction& a : actions) {
        QString target = QString::fromUtf8(a.target ? a.target : "");
        switch (a.kind) {
        case MenuAction::Show: {
            rt::ScreenRef screen = s.screen(target);
            s.onClick(a.control, [=] { screen.show(); });
            break;
        }
        case MenuAction::Open:
            s.onClick(a.control, [=] { launcher->open(owner, target); });
            break;
        case MenuAction::Close: {
            rt::ScreenRef self = s.self();
            s.onClick(a.control, [=] { self.unload(); });
            break;
        }
        }
    }
}

} // namespace screens
