// Figures for the view, offscreen (no display needed):
//  - first show and re-show of a full-screen screen with a full background,
//    at 1024 x 768 and 1920 x 1440 (runtime show, pictures rasterized, one
//    frame painted);
//  - one frame painted during a drag at 1920 x 1440 (whole frame, and the
//    part a drag actually repaints);
//  - the sign-in window loading a table of 10,000 users into its list;
//  - Add (the next free id), Edit and Delete on that table, each of which
//    reads every id or row to find the right one, beside the one-statement
//    queries by id alone as a reference.
// Prints the median of repeated runs, in milliseconds.
#include "app/driver.h"
#include "screens/screen_data.h"
#include "ui/surface.h"
#include "ui/view.h"
#include "users/user_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Sorts a copy and takes the element at size / 2, so an even count gives the upper of the two
// middle values: with 4 runs the result is index 2 of the sorted list.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall time only, in fractional milliseconds from the nanosecond count, so sub-millisecond paints
// still show up.
double timeMs(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Builds the user database in dir and returns the folder a Driver is started on; with extraUsers
// above zero it adds rows with ids 2 to extraUsers + 1, so 9999 gives ids 2 to 10000.
QString makeFolder(QTemporaryDir& dir, int extraUsers) {
    QString db = dir.filePath("Database.sqlite");
    users::UserStore::create(db, nullptr);
    if (extraUsers > 0) {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "bench");
        c.setDatabaseName(db);
        c.open();
        QSqlQuery q(c);
        // One transaction around the whole batch, so the 9999 inserts are committed once instead
        // of once per row.
        q.exec("BEGIN");
        // Positional values for four columns; only the last one is fixed for every row.
        q.prepare("INSERT INTO tblUsers VALUES (?, ?, ?, 'User')");
        for (int i = 0; i < extraUsers; ++i) {
            q.addBindValue(i + 2);
            q.addBindValue(QString("Élève %1").arg(i));
            q.addBindValue(QString("mot%1").arg(i));
            q.exec();
        }
        q.exec("COMMIT");
        c.close();
    }
    // Runs whether or not the "bench" connection was added, so the next call can add a connection
    // under that name again.
    QSqlDatabase::removeDatabase("bench");
    return dir.path();
}

// A full-screen screen with the same full background, to cover the home screen.
rt::ScreenDefinition cover() {
    // Shown between two shows of the home screen, so the timed re-show is a switch between two
    // screens that both fill the frame with the same background.
    auto d = rt::ScreenDesign::fullScreen("cover");
    d.background("aceuil2/background");
    return {d, {}};
}

// An empty region paints the whole surface; a given region limits the paint to that area, which is
// how the drag figures time only the part a move changes.
void paintFrame(ui::ScreenSurface* s, QImage& target, const QRegion& region = {}) {
    QPainter p(&target);
    s->render(&p, QPoint(), region, QWidget::DrawChildren);
}

// Each of the 15 runs starts a fresh folder, driver and view; "first" times the sign-in OK click
// that opens the home screen plus one paint, and "again" times showing it once more after the
// cover screen was shown and painted.
void showBench(QSize size) {
    std::vector<double> first, again;
    for (int run = 0; run < 15; ++run) {
        QTemporaryDir dir;
        app::Driver driver(makeFolder(dir, 0));
        auto& runtime = driver.runtime();
        runtime.define({cover()});
        ui::View view(runtime, QRect(QPoint(), size), nullptr, true);
        QImage frame(size, QImage::Format_RGB32);
        rt::Screen* home = runtime.screen("aceuil2");
        first.push_back(timeMs([&] {
            driver.handle("click acod1.Command1"); // shows the home screen
            paintFrame(view.surfaceOf(*home), frame);
        }));
        rt::Screen* other = runtime.screen("cover");
        runtime.show(*other);
        paintFrame(view.surfaceOf(*other), frame);
        again.push_back(timeMs([&] {
            runtime.show(*home);
            paintFrame(view.surfaceOf(*home), frame);
        }));
    }
    std::printf("first show of the home screen at %dx%d: %.1f ms (median of %zu)\n", size.width(),
                size.height(), median(first), first.size());
    std::printf("re-show of the home screen at %dx%d: %.2f ms\n", size.width(), size.height(),
                median(again));
}

// The press at (2000, 1300) falls inside Piece's box (x 1000 to 3130, y 1000 to 1690), so its
// MouseDown handler starts the drag; each of the 60 moves then steps by (97, 61), ending at (7723,
// 4899).
void dragBench() {
    QSize size(1920, 1440);
    auto screen = rt::ScreenDesign::fullScreen("drag");
    screen.background("aceuil2/background");
    screen.image("Piece", {1000, 1000, 2130, 690})
        .picture("aceuil2/ARButton1")
        .dragPicture("aceuil2/ARButton29");
    for (int i = 0; i < 20; ++i)
        screen.image(QString("I%1").arg(i), {600 * i, 8000, 600, 600})
            .picture("aceuil2/Image2")
            .stretch();
    QTemporaryDir dir;
    app::Driver driver(makeFolder(dir, 0),
                       {{screen,
                         [](rt::ScreenSetup& s) {
                             auto p = s.control("Piece");
                             s.on("Piece", rt::Event::MouseDown, [=] { p->beginDrag(); });
                         }}},
                       "drag");
    auto& runtime = driver.runtime();
    ui::View view(runtime, QRect(QPoint(), size), nullptr, true);
    view.restack();
    rt::Screen& s = *runtime.screen("drag");
    ui::ScreenSurface* surface = view.surfaceOf(s);
    QImage frame(size, QImage::Format_RGB32);
    paintFrame(surface, frame);
    runtime.pointerPress(s, {2000, 1300}, rt::kLeftButton);
    std::vector<double> whole, part;
    for (int i = 0; i < 60; ++i) {
        // The drag picture's rectangle before and after the move; their union, widened by 2 on
        // each side, is the region timed as "part".
        QRect before = surface->painter().dragRect(s);
        runtime.pointerMove(s, {2000 + i * 97, 1300 + i * 61}, rt::kLeftButton);
        QRect after = surface->painter().dragRect(s);
        part.push_back(timeMs([&] {
            paintFrame(surface, frame, QRegion(before.united(after).adjusted(-2, -2, 2, 2)));
        }));
        // The same frame painted in full, for comparison with the partial repaint.
        whole.push_back(timeMs([&] { paintFrame(surface, frame); }));
    }
    std::printf("one frame during a drag at 1920x1440: %.2f ms whole frame, %.2f ms the region a "
                "drag repaints\n",
                median(whole), median(part));
}

// Every labelling screen at 1920 x 1440: its first show (pictures rasterized,
// one frame painted), one frame during a drag over it, and from the release
// of an accepted drop to the repainted frame.
void labellingBench() {
    const QSize size(1920, 1440);
    // Only screens whose engine is "labelling" and that list at least one target are measured;
    // each is run 9 times, and every run drags each usable piece onto its target.
    for (const screens::ScreenData& data : screens::screenData()) {
        if (data.engine != "labelling") continue;
        const QJsonArray targets =
            data.json.value("labelling").toObject().value("targets").toArray();
        if (targets.isEmpty()) continue;
        std::vector<double> first, frames, drops;
        for (int run = 0; run < 9; ++run) {
            QTemporaryDir dir;
            app::Driver driver(makeFolder(dir, 0));
            auto& runtime = driver.runtime();
            ui::View view(runtime, QRect(QPoint(), size), nullptr, true);
            QImage frame(size, QImage::Format_RGB32);
            rt::Screen& s = *runtime.screen(data.name);
            first.push_back(timeMs([&] {
                runtime.show(s);
                paintFrame(view.surfaceOf(s), frame);
            }));
            ui::ScreenSurface* surface = view.surfaceOf(s);
            for (const QJsonValue& v : targets) {
                const QJsonObject t = v.toObject();
                rt::Control* piece = s.control(t.value("piece").toString());
                rt::Control* target = s.control(t.value("target").toString());
                // A piece or target whose name does not resolve, or a piece that is not
                // effectively visible, is skipped and adds no drag or drop figures.
                if (!piece || !target || !piece->effectivelyVisible()) continue;
                rt::Point from = piece->absoluteBox().centre(), to = target->absoluteBox().centre();
                // The pointer is moved onto the piece before the press, so the press lands where a
                // real pointer would already be.
                runtime.pointerMove(s, from);
                runtime.pointerPress(s, from, rt::kLeftButton);
                for (int i = 1; i <= 6; ++i) {
                    QRect before = surface->painter().dragRect(s);
                    // Six even steps towards the target; the multiply comes before the integer
                    // divide, so the last step lands exactly on the target centre: from x 100 to x
                    // 700 gives 200, 300, 400, 500, 600, 700.
                    runtime.pointerMove(
                        s, {from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6},
                        rt::kLeftButton);
                    QRect after = surface->painter().dragRect(s);
                    frames.push_back(timeMs([&] {
                        paintFrame(surface, frame,
                                   QRegion(before.united(after).adjusted(-2, -2, 2, 2)));
                    }));
                }
                // What an accepted drop changes: the piece, the target, its covers
                // and shown pictures, the score label, and the drag picture's place.
                QRegion changed(surface->painter().dragRect(s));
                // Every name listed under "covers" and "shows" that resolves to a control adds its
                // device rectangle to the region the drop repaints.
                for (const char* key : {"covers", "shows"})
                    for (const QJsonValue& n : t.value(key).toArray())
                        if (rt::Control* c = s.control(n.toString()))
                            changed += surface->painter().deviceRect(*c);
                changed += surface->painter().deviceRect(*piece);
                changed += surface->painter().deviceRect(*target);
                if (rt::Control* score = s.control(
                        data.json.value("labelling").toObject().value("score").toString()))
                    changed += surface->painter().deviceRect(*score);
                // Times the release, which the runtime handles as the drop, together with painting
                // only the region collected above.
                drops.push_back(timeMs([&] {
                    runtime.pointerRelease(s, to, rt::kLeftButton);
                    paintFrame(surface, frame, changed);
                }));
            }
        }
        std::printf("%s at 1920x1440: first show %.1f ms, drag frame %.2f ms, drop to repainted "
                    "frame %.2f ms (medians)\n",
                    qPrintable(data.name), median(first), median(frames), median(drops));
    }
}

// The timed block includes constructing the driver, the view, one event pass and a full render, so
// the figure covers loading 10,000 users and drawing them once.
void userListBench() {
    std::vector<double> load;
    for (int run = 0; run < 7; ++run) {
        QTemporaryDir dir;
        QString folder = makeFolder(dir, 9999);
        load.push_back(timeMs([&] {
            app::Driver driver(folder); // shows the sign-in window: reads the table into the list
            ui::View view(driver.runtime(), QRect(0, 0, 1024, 768), nullptr, true);
            view.restack();
            QCoreApplication::processEvents(); // the list view takes in its rows
            QImage frame(1024, 768, QImage::Format_RGB32);
            QPainter p(&frame);
            view.surfaceOf(*driver.runtime().screen("acod1"))->render(&p);
        }));
    }
    std::printf("sign-in window with 10,000 users, loaded and drawn: %.1f ms\n", median(load));
}

// The steps run in order on one table: Add is timed and then cancelled, a row is selected, edited
// and its Save timed, "answer Yes" is handled, and then Delete is timed; the reference queries run
// afterwards on a second connection.
void userEditBench() {
    std::vector<double> add, edit, remove, maxRef, deleteRef;
    for (int run = 0; run < 7; ++run) {
        QTemporaryDir dir;
        QString folder = makeFolder(dir, 9999);
        app::Driver driver(folder);
        add.push_back(timeMs([&] { driver.handle("click acod1.cmdAdd"); }));
        driver.handle("click acod1.cmdCancel");
        driver.handle("select acod1.lvUsers 9999");
        driver.handle("click acod1.cmdEdit");
        driver.handle("type acod1.txtUsername Renamed");
        edit.push_back(timeMs([&] { driver.handle("click acod1.cmdSave"); }));
        driver.handle("answer Yes");
        remove.push_back(timeMs([&] { driver.handle("click acod1.cmdDelete"); }));
        {
            // Connection and query live in this inner block, so both are destroyed before the
            // "reference" connection name is removed below.
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "reference");
            c.setDatabaseName(QDir(folder).filePath("Database.sqlite"));
            c.open();
            QSqlQuery q(c);
            maxRef.push_back(timeMs([&] {
                // The single statement that finds the highest id, timed beside Add for comparison.
                q.exec("SELECT MAX(UserID)AS MaxUserID FROM tblUsers");
                q.next();
            }));
            deleteRef.push_back(
                timeMs([&] { q.exec("DELETE FROM tblUsers WHERE UserID = 9000"); }));
            q.finish();
            c.close();
        }
        QSqlDatabase::removeDatabase("reference");
    }
    std::printf("sign-in window with 10,000 users: Add %.2f ms (reference MAX(UserID) %.2f ms), "
                "Edit saved %.2f ms, Delete %.2f ms (reference delete by id %.2f ms)\n",
                median(add), median(maxRef), median(edit), median(remove), median(deleteRef));
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, because the platform plugin is chosen when the application
    // object is constructed; with it no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The same show figures at two sizes, then the drag, labelling and user-table figures, each
    // printed as soon as it is measured.
    showBench({1024, 768});
    showBench({1920, 1440});
    dragBench();
    labellingBench();
    userListBench();
    userEditBench();
    return 0;
}
