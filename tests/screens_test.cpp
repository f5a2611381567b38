// Every screen of the program: its design and handlers resolve every name
// they use, every picture it names exists, and it loads and renders.
#include "screens/catalogue.h"
#include "support/helpers.h"
#include "ui/pictures.h"
#include "ui/view.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(Screens, EveryNameResolves) {
    AppFolder f;
    Drive d(f.path());
    EXPECT_EQ(d.driver.problems(), QStringList());
}

TEST(Screens, EveryPictureExists) {
    AppFolder f;
    Drive d(f.path());
    auto& library = ui::PictureLibrary::instance();
    for (const QString& name : d.driver.runtime().definedScreens()) {
        const rt::ScreenDesign& design = d.driver.runtime().screen(name)->design();
        QStringList keys{design.background()};
        for (const auto& c : design.controls())
            keys << c.picture << c.hoverPicture << c.dragPicture;
        for (const QString& key : keys) {
            if (key.isEmpty()) continue;
            EXPECT_TRUE(library.exists(key)) << name.toStdString() << ": " << key.toStdString();
        }
    }
}

TEST(Screens, EveryScreenLoadsAndRenders) {
    AppFolder f;
    Drive d(f.path());
    for (const QString& name : d.driver.runtime().definedScreens()) {
        d("show " + name);
        ASSERT_TRUE(d.state().value("running").toBool()) << name.toStdString();
        EXPECT_EQ(d.state().value("active").toString(), name);
        ui::View view(d.driver.runtime(), QRect(0, 0, 1024, 768), nullptr, true);
        QImage image = view.grabDisplay();
        // Something is drawn: more than a handful of colours.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << name.toStdString();
    }
}

} // namespace
