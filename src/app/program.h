#pragma once

#include "app/timer_pump.h"
#include "runtime/runtime.h"
#include "services/desktop.h"
#include "services/flash_loader.h"
#include "services/media.h"
#include "services/players.h"
#include "ui/view.h"

#include <QStringList>
#include <memory>

namespace app {

// The program as a user runs it: its screens on the real clock, the desktop's
// services and players, and the Qt view on the display.
class Program : public rt::RuntimeObserver {
public:
    // appDir: the application folder; programDir: where the program's own
    // files are (the movie player module and its page); fullScreen: the
    // stage covers the whole screen, task bar included.
    Program(const QString& appDir, const QString& programDir, bool fullScreen = false);
    ~Program() override;

    // Problems in the screens' definitions; the program cannot run with any.
    const QStringList& problems() const { return problems_; }
    // Shows the start screen. False when the program ended at once.
    bool start();
    rt::Runtime& runtime() { return runtime_; }
    ui::View& view() { return *view_; }

    // rt::RuntimeObserver: the event loop ends with the program.
    void programEnded() override;

private:
    rt::SteadyClock clock_;
    rt::Runtime runtime_;
    svc::QtSound sound_;
    svc::DesktopLauncher launcher_;
    svc::QtMessageBoxes messages_;
    svc::Services services_;
    svc::FlashModule flash_;
    svc::QtMediaPlayers media_;
    std::unique_ptr<svc::PlayerRelay> relay_;
    std::unique_ptr<ui::View> view_;
    std::unique_ptr<TimerPump> pump_;
    QStringList problems_;
};

} // namespace app
