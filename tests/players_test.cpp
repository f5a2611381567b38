// The players hear what the screens ask of them, the same in the driver as
// in the program: a Flash control's movie, a media control's clip at each
// load, and their end at each unload; the view embeds what they show.
#include "services/players.h"
#include "support/helpers.h"
#include "ui/surface.h"
#include "ui/view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

std::vector<rt::ScreenDefinition> playerProgram() {
    auto page = rt::ScreenDesign::fullScreen("page");
    page.flash("Movie", {120, 1200, 15135, 9375});
    page.label("Open", {0, 0, 1000, 500}).caption("open");
    page.label("Peek", {2000, 0, 1000, 500}).caption("peek");
    auto clip = rt::ScreenDesign::windowed("clip", "", {1830, 3555, 6705, 5295});
    clip.media("WindowsMediaPlayer1", {0, 0, 6676, 5295}).url("v\\acc.mpg");
    auto wave = rt::ScreenDesign::windowed("wave", "", {4320, 3120, 6735, 5265});
    wave.media("WindowsMediaPlayer1", {0, 0, 6615, 5295}).url("v/mouja1.mpg");
    wave.label("Label1", {0, 0, 100, 100});
    std::vector<rt::ScreenDefinition> out;
    out.push_back({page, [](rt::ScreenSetup& s) {
                       auto movie = s.control("Movie");
                       auto clip = s.screen("clip");
                       auto hidden = s.control("wave", "Label1");
                       s.on(rt::Event::Load, [=] { movie->setMovie("/app/swf/b8/abr1.swf"); });
                       s.onClick("Open", [=] { clip.show(); });
                       s.onClick("Peek", [=] { hidden->setVisible(false); });
                   }});
    out.push_back({clip, {}});
    out.push_back({wave, {}});
    return out;
}

TEST(Players, TheyHearEachLoadAndUnloadOfTheirScreens) {
    AppFolder folder;
    Drive d(folder.path(), playerProgram(), "page");
    svc::RecordingFlash& flash = d.driver.flash();
    svc::RecordingMedia& media = d.driver.media();
    EXPECT_EQ(flash.movies, QStringList{"/app/swf/b8/abr1.swf"});
    EXPECT_EQ(d.control("page.Movie").value("movie").toString(), "/app/swf/b8/abr1.swf");
    EXPECT_EQ(d.state().value("clips").toArray(), QJsonArray());

    d("click page.Open");
    EXPECT_EQ(d.control("clip.WindowsMediaPlayer1").value("url").toString(), "v\\acc.mpg");
    d("unload clip");
    EXPECT_TRUE(media.playing.empty()) << "closed with its window";
    d("click page.Open");
    // A screen loaded without being shown starts its clip as well.
    d("click page.Peek");
    QJsonArray clips = d.state().value("clips").toArray();
    ASSERT_EQ(clips.size(), 3);
    EXPECT_EQ(clips[0].toObject(), (QJsonObject{{"screen", "clip"}, {"url", "v\\acc.mpg"}}));
    EXPECT_EQ(clips[1].toObject(), clips[0].toObject()) << "showing it again opens it again";
    EXPECT_EQ(clips[2].toObject(), (QJsonObject{{"screen", "wave"}, {"url", "v/mouja1.mpg"}}));
    EXPECT_EQ(media.playing.size(), 2u);

    // Each player ends with its screen.
    d("unload clip");
    d("unload wave");
    d("unload page");
    EXPECT_TRUE(flash.playing.empty());
    EXPECT_TRUE(media.playing.empty());
}

// Players that show a labelled widget for each player, and remember them.
class LabelFlash : public svc::RecordingFlash {
public:
    QWidget* widget(rt::ControlHandle, QWidget* parent) override {
        auto* label = new QLabel("movie", parent);
        shown.push_back(label);
        return label;
    }
    std::vector<QPointer<QLabel>> shown;
};

TEST(Players, TheViewEmbedsWhatTheyShowAndABlackPanelOtherwise) {
    AppFolder folder;
    Drive d(folder.path(), playerProgram(), "page");
    LabelFlash flash;
    ui::Players players{&flash, nullptr};
    ui::View view(d.driver.runtime(), QRect(0, 0, 1024, 768), &players, true);
    view.restack();
    rt::Runtime& runtime = d.driver.runtime();
    ASSERT_EQ(flash.shown.size(), 1u);
    QLabel* movie = flash.shown[0];
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->parentWidget(), view.surfaceOf(*runtime.screen("page")));
    EXPECT_EQ(movie->geometry(), QRect(8, 80, 1009, 625)) << "the player's box on the display";

    // Without a widget from the service, the clip's place is black.
    d("click page.Open");
    QImage shot = view.grabDisplay();
    QRect window = view.surfaceOf(*runtime.screen("clip"))->geometry();
    EXPECT_EQ(shot.pixel(window.center()), qRgb(0, 0, 0));

    d("unload page");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(flash.shown[0]) << "gone with its page";
}

} // namespace
