#pragma once

// Players to hand to the player services outside the program: a runtime
// with one loaded screen holding the given number of Flash players, each
// addressed as the program addresses it, by the handle of its control.
#include "runtime/runtime.h"

#include <memory>
#include <vector>

namespace testing_support {

class FlashControls {
public:
    explicit FlashControls(int count) : runtime_(clock_) {
        auto design = rt::ScreenDesign::fullScreen("players");
        for (int i = 0; i < count; ++i)
            design.flash(QString("Player%1").arg(i + 1),
                         {0, 0, rt::kDesignWidth, rt::kDesignHeight});
        runtime_.define({{design, [](rt::ScreenSetup&) {}}});
        rt::Screen* screen = runtime_.screen("players");
        runtime_.load(*screen);
        for (int i = 0; i < count; ++i)
            handles_.emplace_back(screen->control(i));
    }
    rt::ControlHandle operator[](int i) const { return handles_.at(i); }

private:
    rt::SteadyClock clock_;
    rt::Runtime runtime_;
    std::vector<rt::ControlHandle> handles_;
};

} // namespace testing_support
