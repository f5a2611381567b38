#include "program.h"

#include "screens/catalogue.h"
#include "users/signin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace app {

Program::Program(const QString& appDir, const QString& programDir, bool fullScreen)
    : runtime_(clock_), sound_(appDir), services_{appDir, &sound_, &launcher_, &messages_},
      flash_(appDir, programDir) {
    problems_ = runtime_.define(screens::programScreens(services_));
    problems_ << screens::dataProblems();
    if (!problems_.isEmpty()) return;
    relay_ = std::make_unique<svc::PlayerRelay>(runtime_, flash_, media_);
    ui::Players players{&flash_, &media_};
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect display = fullScreen ? screen->geometry() : screen->availableGeometry();
    view_ = std::make_unique<ui::View>(runtime_, display, &players);
    view_->setFullScreenStage(fullScreen);
    view_->setProgramTitle(users::kApplicationTitle);
    pump_ = std::make_unique<TimerPump>(runtime_);
    runtime_.addObserver(this);
}

Program::~Program() {
    runtime_.removeObserver(this);
    // The view and the players go before the runtime they watch.
    pump_.reset();
    view_.reset();
    relay_.reset();
}

bool Program::start() {
    if (!problems_.isEmpty()) return false;
    runtime_.show(*runtime_.screen(screens::kStartScreen));
    if (!runtime_.running()) return false;
    // Audio objects take a tenth of a second or more to make: only once the
    // sign-in window is up and drawn (a sound asked for sooner makes them at once).
    QTimer::singleShot(500, view_->stage(), [this] { sound_.prepare(); });
    return true;
}

void Program::programEnded() {
    QCoreApplication::exit(0);
}

} // namespace app
