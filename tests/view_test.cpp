// The Qt view: the design-to-display mapping, letterboxing, pointer input
// handed to the runtime, native widgets kept in step, missing pictures.
#include "support/helpers.h"
#include "ui/surface.h"
#include "ui/view.h"

#include <QLineEdit>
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

} // namespace
