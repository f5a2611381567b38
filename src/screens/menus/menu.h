#pragma once

#include "runtime/runtime.h"
#include "services/services.h"

#include <vector>

namespace screens {

// What a click on one control of a section menu does.
struct MenuAction {
    enum Kind { Show, Open, Close };
    const char* control;
    Kind kind;
    const char* target; // screen to show, or path to open as the program writes it
};

// The two halves of a section menu's table: moving over one half shows its
// Flash, exercise and test columns and hides the other half's.
struct MenuGroups {
    std::vector<const char*> upper;
    std::vector<const char*> lower;
};

// Attaches the click table and the group switching shared by both section
// menus: Label28 shows the upper group, Label29 the lower one, and the first
// test panel frd3 shows the upper group except the members it keeps as they are.
void attachMenu(rt::ScreenSetup& s, const svc::Services& services, const MenuGroups& groups,
                const std::vector<MenuAction>& actions, const std::vector<const char*>& frd3Keeps);

// Shows one group and hides the other (a member of `keep` is left as it is).
class GroupSwitch {
public:
    GroupSwitch(rt::ScreenSetup& s, const MenuGroups& groups);
    void showUpper(const std::vector<const char*>& keep = {}) const;
    void showLower() const;

private:
    std::vector<rt::ControlRef> upper_, lower_;
};

} // namespace screens
