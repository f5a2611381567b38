// The Qt view: the design-to-display mapping, letterboxing, pointer input
// handed to the runtime, native widgets kept in step, missing pictures, text.
#include "support/helpers.h"
#include "ui/native.h"
#include "ui/painter.h"
#include "ui/surface.h"
#include "ui/view.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QRawFont>
#include <QStandardItemModel>
#include <QTextLayout>
#include <QTreeView>
#include <QtTest/QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testing_support;

namespace {

TEST(View, MappingFitsTheDesignUniformlyAndLetterboxes) {
    struct Case {
        QSize area;
        double scale;
        QPointF offset;
    };
    for (Case c : std::vector<Case>{{{1024, 768}, 1.0 / 15, {0, 0}},
                                    {{1920, 1440}, 0.125, {0, 0}},
                                    {{1920, 1080}, 0.09375, {240, 0}},
                                    {{1280, 1024}, 1.0 / 12, {0, 32}}}) {
        ui::Mapping m = ui::Mapping::fit(c.area);
        EXPECT_DOUBLE_EQ(m.scale, c.scale);
        EXPECT_EQ(m.offset, c.offset);
        EXPECT_EQ(
            m.rect({0, 0, rt::kDesignWidth, rt::kDesignHeight}),
            QRect(c.offset.toPoint(), QSize(qRound(15360 * c.scale), qRound(11520 * c.scale))));
        rt::Point back = m.toTwips(m.offset + QPointF(100, 50));
        EXPECT_NEAR(back.x, 100 / c.scale, 1 / c.scale);
        EXPECT_NEAR(back.y, 50 / c.scale, 1 / c.scale);
    }
}

TEST(View, FullScreenScreensAreLetterboxedOnWideDisplays) {
    AppFolder f;
    Drive d(f.path());
    d("click acod1.Command1");
    ui::View view(d.driver.runtime(), QRect(0, 0, 1920, 1080), nullptr, true);
    QImage image = view.grabDisplay();
    ASSERT_EQ(image.size(), QSize(1920, 1080));
    for (int y : {10, 540, 1070}) {
        EXPECT_EQ(image.pixel(100, y), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(1820, y), qRgb(0, 0, 0));
        EXPECT_NE(image.pixel(1300, y), qRgb(0, 0, 0)); // sky, meadow: the screen itself
    }
}

TEST(View, PointerInputAndNativeWidgetsFollowTheRuntime) {
    AppFolder f;
    f.sql("INSERT INTO tblUsers VALUES (2, 'Sara', 's', 'User')");
    Drive d(f.path());
    ui::View view(d.driver.runtime(), QRect(0, 0, 1024, 768), nullptr, true);
    view.restack();
    rt::Screen& signIn = *d.driver.runtime().screen("acod1");
    ui::ScreenSurface* surface = view.surfaceOf(signIn);
    ASSERT_TRUE(surface);
    auto edits = surface->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 3);
    QLineEdit* name = nullptr;
    for (QLineEdit* e : edits)
        if (e->echoMode() == QLineEdit::Normal) name = e;
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Orvel");
    EXPECT_FALSE(name->isEnabled());
    auto* list = surface->findChild<QTreeView*>();
    ASSERT_TRUE(list);
    QCoreApplication::processEvents(); // the list's rows are taken in once the handler is over
    EXPECT_EQ(list->model()->rowCount(), 2);
    EXPECT_TRUE(list->isColumnHidden(1)) << "the password column has no width";

    // A click on the Add button's picture, in pixels, reaches the runtime.
    rt::Rect add = signIn.control("cmdAdd")->absoluteBox();
    QPoint at = surface->mapping().rect(add).center();
    QTest::mouseMove(surface, at);
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "");
    QTest::keyClicks(name, "Yasmine");
    EXPECT_EQ(signIn.control("txtUsername")->text(), "Yasmine");
    d("type acod1.txtUsername Nadia");
    EXPECT_EQ(name->text(), "Nadia");
}

// Gathers the regions a widget is asked to repaint.
struct Repaints : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST(View, TheAnimatedHomeScreenRepaintsOnlyWhatChanged) {
    AppFolder f;
    Drive d(f.path());
    d("click acod1.Command1");
    ui::View view(d.driver.runtime(), QRect(0, 0, 1920, 1080), nullptr, true);
    view.restack();
    rt::Screen& home = *d.driver.runtime().screen("aceuil2");
    ui::ScreenSurface* surface = view.surfaceOf(home);
    ASSERT_TRUE(surface);
    QCoreApplication::processEvents();
    Repaints repaints;
    surface->installEventFilter(&repaints);
    // A second of the walking name (ten steps) and the flags (three frames).
    d("wait 1000");
    QCoreApplication::processEvents();
    surface->removeEventFilter(&repaints);
    const ui::Mapping& m = surface->mapping();
    QRegion expected;
    rt::Rect name = home.control("Textx1")->absoluteBox();
    expected += m.rect({name.left - 1200, name.top, name.width + 2400, name.height});
    for (const char* flag : {"fr1", "sau1", "Picture6"})
        expected += m.rect(home.control(flag)->absoluteBox());
    EXPECT_FALSE(repaints.painted.isEmpty());
    int area = 0;
    for (const QRect& r : repaints.painted)
        area += r.width() * r.height();
    EXPECT_LT(area, 1920 * 1080 / 20) << "a twentieth of the screen at most";
    for (const QRect& r : repaints.painted) {
        bool known = false;
        for (const QRect& e : expected)
            known = known || e.adjusted(-4, -4, 4, 4).contains(r);
        EXPECT_TRUE(known) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

TEST(View, AMissingPictureDrawsNothingAndWarnsOnce) {
    auto design = rt::ScreenDesign::fullScreen("bare");
    design.backColour(0xff336699);
    design.image("Ghost", {0, 0, 3000, 3000}).picture("nowhere/ghost").stretch();
    design.image("Twin", {3000, 0, 3000, 3000}).picture("nowhere/ghost").stretch();
    AppFolder f;
    Drive d(f.path(), {{design, {}}}, "bare");
    // Catch what goes to standard error.
    std::fflush(stderr);
    int saved = dup(2);
    FILE* capture = std::tmpfile();
    dup2(fileno(capture), 2);
    QImage image;
    {
        ui::View view(d.driver.runtime(), QRect(0, 0, 1024, 768), nullptr, true);
        image = view.grabDisplay();
        image = view.grabDisplay();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::rewind(capture);
    char buffer[4096] = {};
    std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, capture);
    std::fclose(capture);
    QString said = QString::fromUtf8(buffer, int(n));
    EXPECT_EQ(said.count("nowhere/ghost.svg is missing"), 1) << said.toStdString();
    EXPECT_EQ(image.pixel(50, 50), qRgb(0x33, 0x66, 0x99));
}

// Arabic forms that reach furthest from the line: a final yeh with its dots,
// lam-alef with hamza, hamza above and below, madda.
const QString kArabicSample = QStringLiteral("العلوي لأ لإ أ إ ؤ ئ آ");

// Dark pixels (text) inside a rectangle of an image.
int ink(const QImage& image, const QRect& area) {
    int n = 0;
    QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

// The rows of an area that hold text.
std::pair<int, int> inkRows(const QImage& image, const QRect& area) {
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (ink(image, QRect(area.left(), y, area.width(), 1)) > 0) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

// Labels and picture buttons draw their captions on one line, or one per
// line break, cut at their box; Arabic in a Latin design font keeps every
// dot and hamza inside the box, in regular and in bold.
TEST(View, CaptionsKeepToOneLineAndShowArabicWhole) {
    struct Item {
        const char* name;
        bool button;
        rt::Rect box;
        rt::Font font;
        QString caption;
    };
    // Boxes as tall as the designs' (Textx1, lblConfirmPW, Command1), wide
    // enough for their captions, well apart.
    const std::vector<Item> items = {
        {"Bold", false, {600, 0, 6000, 495}, rt::Font::arial(18, true), kArabicSample},
        {"Regular", false, {600, 1800, 6000, 495}, rt::Font::arial(18), kArabicSample},
        {"Small", false, {600, 3600, 1695, 255}, rt::Font::arial(9), "تأكيد الرقم السري"},
        {"Button", true, {600, 5400, 6000, 615}, rt::Font::arial(12, true), kArabicSample},
        {"Long",
         false,
         {600, 7200, 3000, 750},
         rt::Font::arial(12),
         "Une phrase bien trop longue pour sa petite boîte"},
        {"Lines", false, {600, 9000, 4500, 750}, rt::Font::arial(12), "Première\nDeuxième"},
    };
    // The same captions with room beneath: whatever the boxes cut shows as a difference.
    const int room = 1000;
    auto design = [&](const char* name, int extra) {
        auto d = rt::ScreenDesign::fullScreen(name);
        for (const Item& i : items) {
            rt::Rect box = i.box;
            box.height += extra;
            auto c = i.button ? d.button(i.name, box) : d.label(i.name, box);
            c.caption(i.caption).font(i.font).fore(rt::kBlack);
            if (!i.button) c.transparent();
        }
        return d;
    };
    AppFolder f;
    Drive d(f.path(), {{design("tight", 0), {}}, {design("roomy", room), {}}}, "tight");
    ui::View view(d.driver.runtime(), QRect(0, 0, 1024, 768), nullptr, true);
    QImage tight = view.grabDisplay();
    d("show roomy");
    QImage roomy = view.grabDisplay();
    ui::Mapping m = ui::Mapping::fit({1024, 768});
    for (const Item& i : items) {
        SCOPED_TRACE(i.name);
        QRect box = m.rect(i.box);
        QFont font = ui::toQFont(i.font, m.scale);
        QFontMetricsF design(font);
        auto [top, bottom] = inkRows(tight, box);
        ASSERT_GE(top, 0) << "drawn";
        if (QString(i.name) == "Long") {
            EXPECT_LE(bottom - top, design.height()) << "one line, no second one wrapped";
        } else if (QString(i.name) == "Lines") {
            EXPECT_GT(bottom - top, design.lineSpacing()) << "a line break makes two lines";
        } else {
            rt::Rect more = i.box;
            more.height += room;
            // A button's caption moves to the middle of the taller box: a
            // pixel or two may round differently there.
            EXPECT_NEAR(ink(tight, box), ink(roomy, m.rect(more)), i.button ? 3 : 0)
                << "nothing of the caption is cut";
        }
    }
}

// Arabic runs drawn in a Latin design font take Noto Naskh Arabic or Amiri
// in the asked weight, whether we draw them or a native widget does.
TEST(View, ArabicInALatinFontTakesOurArabicFontInItsWeight) {
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont font = ui::toQFont(rt::Font::arial(18, bold), 1.0 / 15);
        QString text = "Ali " + kArabicSample;
        ui::CaptionLayout ours(text, font, QRectF(0, 0, 400, 40), Qt::AlignLeft);
        QTextLayout native(text, font);
        native.beginLayout();
        native.createLine();
        native.endLayout();
        for (const auto& runs : {ours.glyphRuns(), native.glyphRuns()}) {
            QStringList families;
            for (const QGlyphRun& run : runs) {
                QRawFont raw = run.rawFont();
                families << raw.familyName();
                EXPECT_EQ(raw.weight() >= QFont::DemiBold, bold) << raw.familyName().toStdString();
            }
            EXPECT_TRUE(families.contains("Liberation Sans")) << families.join(", ").toStdString();
            families.removeAll("Liberation Sans");
            ASSERT_FALSE(families.isEmpty());
            for (const QString& family : families)
                EXPECT_TRUE(family == "Noto Naskh Arabic" || family == "Amiri")
                    << family.toStdString();
        }
    }
}

// Text boxes and list rows at the sign-in window's sizes hold Arabic whole.
TEST(View, NativeWidgetsHoldArabicWhole) {
    ui::Mapping m = ui::Mapping::fit({1024, 768});
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont font = ui::toQFont(rt::Font::arial(9, bold), m.scale);
        // A text box as tall as txtUsername, and one with room to spare.
        int inked[2];
        int i = 0;
        for (int height : {m.rect({0, 0, 1695, 285}).height(), 60}) {
            QLineEdit edit;
            edit.setFont(font);
            edit.setText(kArabicSample);
            edit.resize(m.rect({0, 0, 2400, 0}).width(), height);
            inked[i++] = ink(edit.grab().toImage(), QRect(2, 2, edit.width() - 4, height - 4));
        }
        EXPECT_NEAR(inked[0], inked[1], inked[1] / 50) << "text box";
        // A list row as the sign-in list draws it, and one with room to spare.
        // Rows all as tall as the first, a Latin name, as in the sign-in list.
        QStandardItemModel model;
        model.appendRow(new QStandardItem("Orvel"));
        model.appendRow(new QStandardItem(kArabicSample));
        i = 0;
        for (bool roomy : {false, true}) {
            QTreeView tree;
            tree.setFont(font);
            tree.setHeaderHidden(true);
            tree.setModel(&model);
            tree.setUniformRowHeights(true);
            tree.setItemDelegate(new ui::ListRowDelegate(&tree));
            tree.resize(300, 200);
            if (roomy) tree.setStyleSheet("QTreeView::item { height: 60px; }");
            QRect row = tree.visualRect(model.index(1, 0));
            inked[i++] = ink(tree.viewport()->grab(row).toImage(), QRect(QPoint(), row.size()));
        }
        EXPECT_NEAR(inked[0], inked[1], inked[1] / 50) << "list row";
    }
}

} // namespace
