// Real windows under a window manager (openbox on a virtual display at
// 1366 x 768): a windowed screen under the stage stays a window of the
// desktop; bringing a window forward through the desktop brings its screen
// to the front of the runtime; a window over a disabled opener stays above
// the stage; the stage's title and icon; the classroom mode covers the display.
// Set COURSEWARE_SHOTS to a folder to keep screenshots of the desktop.
#include "support/helpers.h"
#include "ui/surface.h"
#include "ui/view.h"
#include "users/signin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

bool desktopReady = false;

QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The windows an X property of the root window lists, bottom to top for the stacking list.
std::vector<WId> rootWindows(const char* property) {
    QString out = tool("xprop", {"-root", property});
    std::vector<WId> ids;
    int hash = out.indexOf('#');
    if (hash < 0) return ids;
    for (const QString& part : out.mid(hash + 1).split(',')) {
        bool ok = false;
        WId id = part.trimmed().toULongLong(&ok, 16);
        if (ok) ids.push_back(id);
    }
    return ids;
}

std::vector<WId> stacking() {
    return rootWindows("_NET_CLIENT_LIST_STACKING");
}

WId activeWindow() {
    auto ids = rootWindows("_NET_ACTIVE_WINDOW");
    return ids.empty() ? 0 : ids.front();
}

int levelOf(WId window) {
    auto s = stacking();
    auto it = std::find(s.begin(), s.end(), window);
    return it == s.end() ? -1 : int(it - s.begin());
}

// Lets the program run until the condition holds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.hasExpired(timeoutMs)) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

void settle(int ms = 600) {
    waitFor([] { return false; }, ms);
}

// Brings a window forward as a user would through the task bar or the
// window switcher, a moment after the last change on screen.
void activateThroughDesktop(WId window) {
    settle();
    tool("xdotool", {"windowactivate", QString::number(window)});
}

void screenshot(const QString& name) {
    QString folder = qEnvironmentVariable("COURSEWARE_SHOTS");
    if (folder.isEmpty()) return;
    settle(); // the windows paint themselves
    QDir().mkpath(folder);
    tool("import", {"-window", "root", QDir(folder).filePath(name + ".png")});
}

// The program as it runs: the real screens and the Qt view with real windows.
struct Program {
    explicit Program(const QString& appDir, bool fullScreen = false) : driver(appDir) {
        QScreen* screen = QGuiApplication::primaryScreen();
        view = std::make_unique<ui::View>(
            driver.runtime(), fullScreen ? screen->geometry() : screen->availableGeometry());
        view->setFullScreenStage(fullScreen);
        view->setProgramTitle(users::kApplicationTitle);
    }
    Program(const QString& appDir, std::vector<rt::ScreenDefinition> screens, const QString& start)
        : driver(appDir, std::move(screens), start) {
        view = std::make_unique<ui::View>(driver.runtime(),
                                          QGuiApplication::primaryScreen()->availableGeometry());
    }
    ~Program() {
        view.reset();
        settle(300); // the window manager lets go of the windows
    }
    WId window(const char* screen) {
        ui::ScreenSurface* s = view->surfaceOf(*driver.runtime().screen(screen));
        return s ? s->winId() : 0;
    }
    WId stage() { return view->stage()->winId(); }
    QString active() {
        rt::Screen* a = driver.runtime().active();
        return a ? a->name() : QString();
    }
    QJsonObject operator()(const QString& command) {
        QJsonObject reply = driver.handle(command);
        EXPECT_TRUE(reply.value("ok").toBool()) << command.toStdString();
        return reply;
    }

    app::Driver driver;
    std::unique_ptr<ui::View> view;
};

bool toolsFound = false;

#define NEEDS_DESKTOP()                                                                            \
    if (!toolsFound) GTEST_SKIP() << "needs Xvfb, openbox, xdotool and xprop";                     \
    ASSERT_TRUE(desktopReady) << "the virtual display or its window manager did not start"

TEST(WindowManager, TheSignInWindowStaysOnTheDesktopUnderTheHomeScreenAndComesBack) {
    NEEDS_DESKTOP();
    AppFolder f;
    Program p(f.path());
    ASSERT_TRUE(waitFor([&] { return levelOf(p.window("acod1")) >= 0; })) << "sign-in window";
    screenshot("1-sign-in");
    p("click acod1.Command1");
    WId signIn = p.window("acod1"), stage = p.stage();
    EXPECT_TRUE(waitFor([&] {
        return levelOf(signIn) >= 0 && levelOf(stage) > levelOf(signIn) && activeWindow() == stage;
    })) << "the home screen opens over the sign-in window, which stays a window of the desktop";
    EXPECT_EQ(p.active(), "aceuil2");
    // The stage takes the program's name where the home screen's caption is empty.
    EXPECT_EQ(tool("xprop", {"-id", QString::number(stage), "_NET_WM_NAME"}).trimmed(),
              "_NET_WM_NAME(UTF8_STRING) = \"SVT 2ème Année collégiale\"");
    for (WId w : {signIn, stage})
        EXPECT_TRUE(tool("xprop", {"-id", QString::number(w), "_NET_WM_ICON"}).contains("Icon ("))
            << "every window carries the program's icon";
    screenshot("2-home");

    // The teacher brings the sign-in window back through the desktop.
    activateThroughDesktop(signIn);
    EXPECT_TRUE(waitFor([&] { return p.active() == "acod1"; })) << "active in the runtime";
    EXPECT_TRUE(waitFor([&] { return levelOf(signIn) > levelOf(stage); })) << "on top";
    EXPECT_EQ(p.driver.runtime().loaded().back()->name(), "acod1");
    settle();
    EXPECT_EQ(p.active(), "acod1") << "and it stays there";
    EXPECT_EQ(activeWindow(), signIn);
    screenshot("3-sign-in-over-home");
    // A second pupil signs in.
    p("select acod1.lvUsers 0");
    p("click acod1.Command1");
    EXPECT_TRUE(waitFor([&] { return p.active() == "aceuil2" && activeWindow() == stage; }));

    // And the stage brought forward brings the home screen back to the front.
    activateThroughDesktop(signIn);
    ASSERT_TRUE(waitFor([&] { return p.active() == "acod1"; }));
    activateThroughDesktop(stage);
    EXPECT_TRUE(waitFor([&] { return p.active() == "aceuil2"; })) << "active in the runtime";
    EXPECT_TRUE(waitFor([&] { return levelOf(stage) > levelOf(signIn); }));
    settle();
    EXPECT_EQ(p.active(), "aceuil2");
    EXPECT_GE(levelOf(signIn), 0) << "the sign-in window is still on the desktop";
}

// A windowed screen whose opener disables itself, as the video windows do.
std::vector<rt::ScreenDefinition> openerAndVideo() {
    auto opener = rt::ScreenDesign::fullScreen("opener", "Opener");
    opener.backColour(0xff2f6f4f);
    opener.label("Play", {600, 600, 3000, 1000}).caption("Play").back(rt::kWhite);
    auto video = rt::ScreenDesign::windowed("video", "Video", {4000, 3000, 6000, 4500});
    video.backColour(0xff20304a);
    return {{opener,
             [](rt::ScreenSetup& s) {
                 auto self = s.self();
                 auto video = s.screen("video");
                 s.onClick("Play", [=] {
                     video.show();
                     self.setEnabled(false);
                 });
             }},
            {video, [](rt::ScreenSetup& s) {
                 auto opener = s.screen("opener");
                 s.on(rt::Event::Unload, [=] { opener.setEnabled(true); });
             }}};
}

TEST(WindowManager, AWindowOverADisabledOpenerStaysAboveTheStage) {
    NEEDS_DESKTOP();
    AppFolder f;
    Program p(f.path(), openerAndVideo(), "opener");
    WId stage = p.stage();
    ASSERT_TRUE(waitFor([&] { return levelOf(stage) >= 0; }));
    p("click opener.Play");
    WId video = 0;
    EXPECT_TRUE(waitFor([&] {
        video = p.window("video");
        return levelOf(video) > levelOf(stage) &&
               tool("xprop", {"-id", QString::number(video), "WM_TRANSIENT_FOR"})
                   .contains(QString::number(stage, 16));
    })) << "above the stage, transient for it: video "
        << video << " stage " << stage << " "
        << tool("xprop", {"-id", QString::number(video)}).toStdString() << " levels "
        << levelOf(video) << " " << levelOf(stage);
    // The pupil clicks the stage in the task bar: the video stays above its disabled opener.
    settle();
    activateThroughDesktop(stage);
    EXPECT_TRUE(waitFor([&] { return activeWindow() == stage; })) << "the desktop took the click";
    settle();
    EXPECT_GT(levelOf(video), levelOf(stage));
    EXPECT_EQ(p.active(), "video");
    p("unload video");
    EXPECT_TRUE(waitFor([&] { return p.active() == "opener" && levelOf(video) < 0; }));
}

// The same with the program's own video menu and one of its video windows.
TEST(WindowManager, AVideoWindowStaysAboveItsMenu) {
    NEEDS_DESKTOP();
    AppFolder f;
    Program p(f.path());
    p("show btawalod");
    WId stage = p.stage();
    // Shown by the program, not by a click: the desktop places it without giving it the focus.
    ASSERT_TRUE(waitFor([&] { return levelOf(stage) >= 0; }));
    p("click btawalod.ARButton3");
    ASSERT_EQ(p.active(), "biaynaianmjanin");
    WId video = 0;
    EXPECT_TRUE(waitFor([&] {
        video = p.window("biaynaianmjanin");
        return levelOf(video) > levelOf(stage) &&
               tool("xprop", {"-id", QString::number(video), "WM_TRANSIENT_FOR"})
                   .contains(QString::number(stage, 16));
    }));
    settle();
    activateThroughDesktop(stage);
    EXPECT_TRUE(waitFor([&] { return activeWindow() == stage; }));
    settle();
    EXPECT_GT(levelOf(video), levelOf(stage));
    screenshot("6-video-over-its-menu");
    // The pupil closes the video window with the desktop's close key.
    activateThroughDesktop(video);
    ASSERT_TRUE(waitFor([&] { return activeWindow() == video; }));
    tool("xdotool", {"key", "alt+F4"});
    // Now and then the desktop misses the key; a pupil would press it again.
    if (!waitFor([&] { return levelOf(video) < 0; }, 2000)) tool("xdotool", {"key", "alt+F4"});
    EXPECT_TRUE(waitFor([&] { return p.active() == "btawalod" && activeWindow() == stage; }))
        << p.active().toStdString();
    settle();
    EXPECT_EQ(p.active(), "btawalod");
    EXPECT_FALSE(p.driver.runtime().screen("biaynaianmjanin")->isLoaded());
}

TEST(WindowManager, TheClassroomModeCoversTheDisplay) {
    NEEDS_DESKTOP();
    AppFolder f;
    Program p(f.path(), true);
    p("click acod1.Command1");
    WId stage = p.stage(), signIn = p.window("acod1");
    QRect display = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(waitFor([&] {
        return tool("xprop", {"-id", QString::number(stage), "_NET_WM_STATE"})
                   .contains("_NET_WM_STATE_FULLSCREEN") &&
               p.view->stage()->frameGeometry() == display;
    })) << "the stage covers "
        << display.width() << " x " << display.height();
    screenshot("4-classroom-home");
    // Windowed screens still open above it.
    settle();
    activateThroughDesktop(signIn);
    EXPECT_TRUE(waitFor([&] { return p.active() == "acod1" && levelOf(signIn) > levelOf(stage); }))
        << "active " << p.active().toStdString() << ", desktop's active " << activeWindow()
        << " (sign-in " << signIn << ", stage " << stage << "), levels " << levelOf(signIn) << " "
        << levelOf(stage);
    settle();
    screenshot("5-classroom-sign-in");
    EXPECT_EQ(p.active(), "acod1");
}

} // namespace

// The virtual display and its window manager come first: the application
// connects to the display when it is made.
int main(int argc, char** argv) {
    QProcess xvfb, wm;
    toolsFound = !QStandardPaths::findExecutable("Xvfb").isEmpty() &&
                 !QStandardPaths::findExecutable("openbox").isEmpty() &&
                 !QStandardPaths::findExecutable("xdotool").isEmpty() &&
                 !QStandardPaths::findExecutable("xprop").isEmpty();
    if (toolsFound) {
        // The server picks a free display itself and says which once it listens.
        xvfb.start("Xvfb",
                   {"-displayfd", "1", "-br", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        QString display;
        if (xvfb.waitForReadyRead(15000))
            display = ":" + QString::fromUtf8(xvfb.readLine()).trimmed();
        qputenv("DISPLAY", display.toLocal8Bit());
        wm.start("openbox", {});
        // Ready once it announces itself on the root window.
        for (int i = 0; i < 150 && !desktopReady && display.size() > 1; ++i) {
            desktopReady = tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("#");
            if (!desktopReady) QThread::msleep(100);
        }
    }
    if (desktopReady) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int status;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    for (QProcess* p : {&wm, &xvfb}) {
        p->terminate();
        p->waitForFinished(10000);
    }
    return status;
}
