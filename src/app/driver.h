#pragma once

#include "runtime/runtime.h"
#include "services/players.h"
#include "services/services.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>

namespace app {

// Runs the program's real screens, runtime and handlers with no window on
// screen, on a virtual clock, with services that record what they are asked
// to do. Commands come one per line; each gets one line of JSON.
class Driver {
public:
    // Starts the program on its start screen, as the program does.
    explicit Driver(const QString& appDir);
    // Starts on the given screens instead (tests of the runtime).
    Driver(const QString& appDir, std::vector<rt::ScreenDefinition> screens,
           const QString& startScreen);
    // Starts on screens made with the driver's own recording services.
    using ScreenFactory = std::function<std::vector<rt::ScreenDefinition>(const svc::Services&)>;
    Driver(const QString& appDir, const ScreenFactory& screens, const QString& startScreen);
    ~Driver();

    QJsonObject handle(const QString& line);
    QByteArray handleLine(const QString& line); // compact JSON, no newline
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    int run(std::FILE* in, std::FILE* out);

    rt::Runtime& runtime() { return *runtime_; }
    rt::VirtualClock& clock() { return clock_; }
    const QStringList& problems() const { return problems_; }
    svc::Services& services() { return services_; }
    svc::RecordingSound& sound() { return *sound_; }
    svc::RecordingLauncher& launcher() { return *launcher_; }
    svc::RecordingMessages& messages() { return *messages_; }
    svc::RecordingFlash& flash() { return *flash_; }
    svc::RecordingMedia& media() { return *media_; }

    QJsonObject dump(const QString& screen) const;
    QJsonObject state() const;

    struct Call; // one command line being answered

private:
    void start(const ScreenFactory& screens, const QString& startScreen);

    QString appDir_;
    rt::VirtualClock clock_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<svc::RecordingSound> sound_;
    std::unique_ptr<svc::RecordingLauncher> launcher_;
    std::unique_ptr<svc::RecordingMessages> messages_;
    std::unique_ptr<svc::RecordingFlash> flash_;
    std::unique_ptr<svc::RecordingMedia> media_;
    std::unique_ptr<svc::PlayerRelay> players_;
    svc::Services services_;
    QStringList problems_;
    bool quit_ = false;
};

} // namespace app
