// The scripted driver's protocol: replies, errors that do not stop it,
// reachability of covered points, and the real binary over a pipe.
#include "support/helpers.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Builds a two-screen program with a full-screen start and a windowed win. The test below compares
// win's box {0, 0, 2000, 2000} with a click at 100, 100 on start that it covers and one at 9000,
// 9000 that it leaves clear.
std::vector<rt::ScreenDefinition> smallProgram() {
    auto start = rt::ScreenDesign::fullScreen("start");
    start.image("Piece", {0, 0, 1000, 1000});
    start.image("Target", {3000, 3000, 1000, 1000});
    start.label("Count", {6000, 0, 1000, 500}).caption("0");
    start.textBox("Box", {0, 6000, 3000, 400});
    start.option("One", {0, 7000, 1000, 300}).checked();
    start.option("Two", {2000, 7000, 1000, 300});
    start.listView("List", {4000, 6000, 4000, 2000});
    start.timer("Tick", 250);
    auto win = rt::ScreenDesign::windowed("win", "small", {0, 0, 2000, 2000});
    win.button("Close", {0, 0, 500, 500}).caption("x");
    std::vector<rt::ScreenDefinition> out;
    // The Load handler gives List two rows, so selecting row 5 is an error. A drop on Target
    // raises Count's caption by one each time, starting from its design "0". Clicking Count shows
    // win.
    out.push_back({start, [](rt::ScreenSetup& s) {
                       auto piece = s.control("Piece"), count = s.control("Count"),
                            list = s.control("List");
                       auto win = s.screen("win");
                       s.on(rt::Event::Load, [=] {
                           list->addColumn("Name", 4000);
                           list->addRow("first");
                           list->addRow("second");
                       });
                       s.on("Piece", rt::Event::MouseDown, [=] { piece->beginDrag(); });
                       s.on("Target", rt::Event::DragDrop, [=](const rt::EventArgs& e) {
                           // Only a drop whose source is Piece counts; a drag started from any
                           // other control leaves Count as it is.
                           if (piece.is(e.source))
                               count->setCaption(QString::number(count->caption().toInt() + 1));
                       });
                       s.onClick("Count", [=] { win.show(); });
                   }});
    // Close unloads the window's own screen, so after a click on it only start stays loaded.
    out.push_back({win, [](rt::ScreenSetup& s) {
                       auto self = s.self();
                       s.onClick("Close", [=] { self.unload(); });
                   }});
    return out;
}

// Every line goes to the same driver in turn, so each later line getting its own reply shows an
// earlier error did not stop the driver.
TEST(Driver, RepliesAndErrorsThatDoNotStopIt) {
    AppFolder folder;
    Drive d(folder.path(), smallProgram(), "start");
    struct Case {
        const char* line;
        // The line must be answered with "ok" true rather than an error.
        const char* error; // nullptr: ok
    };
    // "front win" fails because win has not been shown yet in this fresh driver.
    for (Case c : std::vector<Case>{{"bogus", "unknown command bogus"},
                                    {"show nowhere", "unknown screen nowhere"},
                                    {"click start.Nothing", "unknown control start.Nothing"},
                                    {"click start", "start is not SCREEN.CONTROL"},
                                    {"wait soon", "soon is not a whole number"},
                                    {"answer Maybe", "unknown answer Maybe (OK, Yes or No)"},
                                    {"select start.List 5", "start.List has no row 5"},
                                    {"type start.Piece x", "start.Piece is not a text box"},
                                    {"front win", "win is not shown"},
                                    {"dump start", nullptr}}) {
        QJsonObject reply = d.raw(c.line);
        if (c.error)
            EXPECT_EQ(reply.value("error").toString(), c.error) << c.line;
        else
            EXPECT_TRUE(reply.value("ok").toBool()) << c.line;
    }
}

TEST(Driver, PointerCommandsActAsARealPointerWould) {
    AppFolder folder;
    Drive d(folder.path(), smallProgram(), "start");
    // This is the one drop that counts, which takes Count from 0 to 1; the two drags after it land
    // on nothing or drag nothing.
    EXPECT_EQ(d("drag start.Piece start.Target").value("dropped_on").toString(), "start.Target");
    EXPECT_EQ(d("dragat start.Piece 8000 8000").value("dropped_on"), QJsonValue());
    // Target has no MouseDown handler that begins a drag, so nothing is dropped and Count stays at
    // 1.
    EXPECT_EQ(d("drag start.Target start.Piece").value("dropped_on"), QJsonValue())
        << "nothing dragged";
    EXPECT_EQ(d.control("start.Count").value("caption").toString(), "1");
    EXPECT_EQ(d("move start.Count").value("hit").toString(), "start.Count");
    EXPECT_EQ(d("move start").value("hit"), QJsonValue());
    EXPECT_EQ(d("click start.Count").value("hit").toString(), "start.Count");
    // The window now covers the top-left corner of the start screen.
    QJsonObject covered = d.raw("clickat start 100 100");
    EXPECT_EQ(covered.value("error").toString(), "start is covered there by win");
    // The point is clear of win and hits no control, yet the click still brings start forward, as
    // the next line checks.
    EXPECT_EQ(d("clickat start 9000 9000").value("hit"), QJsonValue());
    EXPECT_EQ(d.state().value("active").toString(), "start") << "a click brings its window forward";
    // start is active after that click, so win must come back to the front before its Close button
    // can be clicked.
    d("front win");
    EXPECT_EQ(d("click win.Close").value("hit").toString(), "win.Close");
    EXPECT_EQ(d.loaded(), QStringList{"start"});
    // The Tick timer fires every 250 ms, so a wait of 1000 ms gives 1000 / 250 = 4 ticks.
    EXPECT_EQ(d("wait 1000").value("ticks").toInt(), 4);
}

TEST(Driver, NativeControlsTypeSelectAndOption) {
    AppFolder folder;
    Drive d(folder.path(), smallProgram(), "start");
    // Only the one space after the control name is taken as a separator, so the leading, double
    // and trailing spaces all reach the box.
    d("type start.Box  two  spaces ");
    EXPECT_EQ(d.control("start.Box").value("text").toString(), " two  spaces ");
    // With no text after the name, the box is emptied.
    d("type start.Box");
    EXPECT_EQ(d.control("start.Box").value("text").toString(), "");
    d("select start.List 1");
    EXPECT_EQ(d.control("start.List").value("selected").toInt(), 1);
    // One is checked in the design, and choosing Two unchecks it, as option buttons do.
    d("option start.Two");
    EXPECT_FALSE(d.control("start.One").value("checked").toBool());
    EXPECT_TRUE(d.control("start.Two").value("checked").toBool());
}

// Dumping a screen that was never shown reports it unloaded with no controls, and does not load
// it.
TEST(Driver, DumpDoesNotLoadAndShotWritesWhatAUserSees) {
    AppFolder folder;
    Drive d(folder.path(), smallProgram(), "start");
    QJsonObject win = d.dump("win");
    EXPECT_FALSE(win.value("loaded").toBool());
    EXPECT_TRUE(win.value("controls").toObject().isEmpty());
    EXPECT_EQ(d.loaded(), QStringList{"start"});
    QString file = folder.file("shot.png");
    d("shot " + file);
    QImage image(file);
    // The picture has the 1024 x 768 size of the whole display a user sees, not only the size of
    // the start screen's design.
    EXPECT_EQ(image.size(), QSize(1024, 768));
}

// The binary reads commands from its standard input under --drive; closing the write channel ends
// the input so it can finish.
TEST(Driver, TheProgramOverAPipe) {
    AppFolder folder;
    QProcess p;
    p.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--drive", "--app-dir", folder.path()});
    ASSERT_TRUE(p.waitForStarted());
    p.write("state\nno such thing\nclick acod1.Command1\nstate\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Four lines in give four replies, one each. The unknown command also gets a reply, with "ok"
    // false, and the exit code stays 0.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains("\"loaded\":[\"acod1\"]")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\"ok\":false")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].contains("\"active\":\"aceuil2\"")) << lines[3].toStdString();
    EXPECT_EQ(p.exitCode(), 0);
}

// A NUL byte inside a line gets a reply of its own and swallows nothing.
TEST(Driver, ALineWithANulByteIsAnsweredAlone) {
    AppFolder folder;
    QProcess p;
    p.start(qEnvironmentVariable("COURSEWARE_EXE"), {"--drive", "--app-dir", folder.path()});
    ASSERT_TRUE(p.waitForStarted());
    const char input[] = "state\nsh\0ow aceuil2\nstate";
    p.write(QByteArray(input, sizeof input - 1));
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Three replies for three lines, the last one sent without a newline. The third still shows
    // only acod1 loaded, so the line with the NUL showed nothing.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains("NUL")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("\"loaded\":[\"acod1\"]")) << lines[2].toStdString();
}

} // namespace
