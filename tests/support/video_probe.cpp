// Opens video windows as the program does, in real windows, and reports what
// a user would see and hear of them. Used by the video player's tests.
//   video_probe OUTDIR CLIP [CLIP...]
// Clips are written as the program writes them, relative to the working
// directory (the application folder). For clip N the window is opened, kept
// open for a while and closed; OUTDIR/N-a.png and N-b.png are two looks at
// it 0.7 s apart, and one line tells what the player did:
//   "clip N first_frame_ms=T state=S playable=B dialogs=D"
// (T is when the first frame was on the display, -1 when none came; S the player's state when the
// second look was taken; playable whether its play button takes clicks; D the windows of the
// program that are neither the stage nor a video window). With VIDEO_PROBE_FEEDBACK set, a feedback
// sound is played through the sound service 1.5 s after each window opens.
// With VIDEO_PROBE_SEEK set, the pointer then presses three quarters along the
// seek bar, drags to the half and lets go, and a second line tells where the
// clip went and what the bar shows:
//   "clip N seeked_to_ms=P of_ms=D time=T"
#include "services/desktop.h"
#include "support/video_rig.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    QDir out(QString::fromLocal8Bit(argv[1]));
    QStringList clips;      // one window each
    std::vector<int> shown; // the windows, in the order they are shown
    for (int i = 2; i < argc; ++i) {
        QString clip = QString::fromLocal8Bit(argv[i]);
        if (!clips.contains(clip)) clips << clip;
        shown.push_back(int(clips.indexOf(clip)));
    }
    svc::QtSound sound(QDir::currentPath());
    sound.prepare(); // as the program does once its first window is up
    testing_support::VideoRig rig(clips);
    for (int n = 1; n <= int(shown.size()); ++n) {
        int i = shown[n - 1];
        qint64 first = rig.open(i).seen;
        testing_support::spin(1500 - int(std::max<qint64>(first, 0)));
        if (qEnvironmentVariableIsSet("VIDEO_PROBE_FEEDBACK")) sound.play("\\CLICK.wav");
        QMediaPlayer* player = rig.part<QMediaPlayer>(i);
        qint64 position = player ? player->position() : -1;
        QString time;
        for (QLabel* label : rig.window(i)->findChildren<QLabel*>())
            if (label->text().contains(" / ")) time = label->text().remove(' ');
        rig.grab(i).save(out.filePath(QString("%1-a.png").arg(n)));
        testing_support::spin(700);
        rig.grab(i).save(out.filePath(QString("%1-b.png").arg(n)));
        player = rig.part<QMediaPlayer>(i); // a player that failed has been replaced
        const char* state = !player                                                 ? "none"
                            : player->playbackState() == QMediaPlayer::PlayingState ? "playing"
                            : player->playbackState() == QMediaPlayer::PausedState  ? "paused"
                                                                                    : "stopped";
        QToolButton* play = rig.part<QToolButton>(i);
        int dialogs = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != rig.window(i) && !w->findChild<ui::ScreenSurface*>() &&
                !dynamic_cast<ui::ScreenSurface*>(w))
                ++dialogs;
        std::printf("clip %d first_frame_ms=%lld position_ms=%lld time=%s state=%s playable=%d "
                    "dialogs=%d\n",
                    n, first, position, qPrintable(time), state, play && play->isEnabled() ? 1 : 0,
                    dialogs);
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("VIDEO_PROBE_SEEK") && player) {
            QSlider* seek = rig.window(i)->findChild<QSlider*>(); // the first one of the bar
            auto mouse = [&](QEvent::Type type, double along) {
                QPointF at(seek->width() * along, seek->height() / 2.0);
                QMouseEvent event(type, at, seek->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(seek, &event);
            };
            mouse(QEvent::MouseButtonPress, 0.75);
            mouse(QEvent::MouseMove, 0.6);
            mouse(QEvent::MouseMove, 0.5);
            mouse(QEvent::MouseButtonRelease, 0.5);
            testing_support::spin(300);
            QString seekTime;
            for (QLabel* label : rig.window(i)->findChildren<QLabel*>())
                if (label->text().contains(" / ")) seekTime = label->text().remove(' ');
            std::printf("clip %d seeked_to_ms=%lld of_ms=%lld time=%s\n", n, player->position(),
                        player->duration(), qPrintable(seekTime));
            std::fflush(stdout);
        }
        testing_support::spin(qEnvironmentVariableIntValue("VIDEO_PROBE_HOLD_MS"));
        rig.close(i);
    }
    return 0;
}
