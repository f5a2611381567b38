#include "media.h"

#include "services.h"

#include <QAudioOutput>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>

namespace svc {

namespace {

QString clock(qint64 ms) {
    qint64 s = std::max<qint64>(0, ms) / 1000;
    return QString("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
}

enum class Glyph { Play, Pause, Speaker };

// The control bar's pictures, drawn light on the dark bar at the size of the
// bar's text, and dimmed for a button that takes no click.
QPixmap glyphPixmap(Glyph which, int size, QColor colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double s = size;
    switch (which) {
    case Glyph::Play:
        p.drawPolygon(QPolygonF{{s * 0.25, s * 0.15}, {s * 0.85, s * 0.5}, {s * 0.25, s * 0.85}});
        break;
    case Glyph::Pause:
        p.drawRect(QRectF(s * 0.22, s * 0.17, s * 0.2, s * 0.66));
        p.drawRect(QRectF(s * 0.58, s * 0.17, s * 0.2, s * 0.66));
        break;
    case Glyph::Speaker:
        p.drawPolygon(QPolygonF{{s * 0.1, s * 0.38},
                                {s * 0.28, s * 0.38},
                                {s * 0.5, s * 0.18},
                                {s * 0.5, s * 0.82},
                                {s * 0.28, s * 0.62},
                                {s * 0.1, s * 0.62}});
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, std::max(1.0, s / 12), Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(s * 0.38, s * 0.3, s * 0.3, s * 0.4), -50 * 16, 100 * 16);
        p.drawArc(QRectF(s * 0.34, s * 0.16, s * 0.52, s * 0.68), -50 * 16, 100 * 16);
        break;
    }
    p.end();
    return pixmap;
}

// Made once per picture and size: the style keeps what it draws of an icon
// under the icon's pixmaps, so fresh pixmaps for every window would pile up
// in its cache.
QIcon glyph(Glyph which, int size) {
    static QHash<QPair<int, int>, QIcon> made;
    QIcon& icon = made[{int(which), size}];
    if (icon.isNull()) {
        icon = QIcon(glyphPixmap(which, size, QColor(0xf2, 0xf2, 0xf2)));
        icon.addPixmap(glyphPixmap(which, size, QColor(0x6a, 0x6a, 0x6a)), QIcon::Disabled);
    }
    return icon;
}

// A slider that goes where it is pressed and follows the pointer, drawn by
// itself: a groove, its played part and a round knob. The style's slider is
// cached under each window's own palette, and every window shown would add
// to that cache.
class JumpSlider : public QSlider {
public:
    explicit JumpSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) { setMinimumHeight(14); }
    std::function<void(int)> jumped; // a value chosen by the user

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || maximum() <= minimum()) return;
        setSliderDown(true);
        follow(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (isSliderDown()) follow(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) setSliderDown(false);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double knob = knobRadius(), y = height() / 2.0, groove = std::max(3.0, knob / 2);
        const double x =
            knob + QStyle::sliderPositionFromValue(minimum(), maximum(), value(), track());
        p.setBrush(QColor(0x5a, 0x5a, 0x5a));
        p.drawRoundedRect(QRectF(knob, y - groove / 2, track(), groove), groove / 2, groove / 2);
        if (!isEnabled()) return; // an idle player: the groove alone
        p.setBrush(QColor(0x4a, 0x9e, 0xe8));
        p.drawRoundedRect(QRectF(knob, y - groove / 2, x - knob, groove), groove / 2, groove / 2);
        p.setBrush(QColor(0xf2, 0xf2, 0xf2));
        p.drawEllipse(QPointF(x, y), knob, knob);
    }

private:
    double knobRadius() const { return std::max(5.0, height() / 3.0); }
    int track() const { return std::max(1, width() - 2 * int(knobRadius())); }
    void follow(QMouseEvent* event) {
        int at = int(event->position().x() - knobRadius());
        int chosen = QStyle::sliderValueFromPosition(minimum(), maximum(),
                                                     std::clamp(at, 0, track()), track());
        if (chosen == value()) return;
        setValue(chosen);
        if (jumped) jumped(chosen);
    }
};

// The picture of a clip, kept in proportion on black, drawn by the widget
// itself from the frames of a player's sink. Qt's video widget was not used: it
// holds a native window drawn with OpenGL where there is OpenGL, which left
// some windows blank here (one in four under a virtual display with Mesa),
// and each one made and closed kept about half a megabyte.
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("picture");
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The sink belongs to the player that fills it, and goes with it: a
    // player's threads never hand a frame to a sink that is gone.
    void watch(QVideoSink* sink) {
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            frame_ = frame;
            update();
        });
    }
    void clear() {
        frame_ = {};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!frame_.isValid()) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Frames are turned into pictures by the processor: Qt would do it
        // with OpenGL where there is OpenGL (unless told that widgets are
        // drawn in software), reading every frame back, which took three
        // times the processor and 70 MB more here.
        const bool raster = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
        frame_.paint(&p, rect(), {Qt::black, Qt::KeepAspectRatio});
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, raster);
    }

private:
    QVideoFrame frame_;
};

} // namespace

// One video player: the picture over its control bar. It owns its media
// player; after a media error the player is replaced by a fresh one (an
// errored player blocks for about a second on its next stop or source).
class VideoPanel : public QWidget {
public:
    explicit VideoPanel(const QString& path) : path_(path) {
        setAutoFillBackground(true);
        QPalette dark = palette();
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        setPalette(dark);

        video_ = new VideoPicture(this);

        auto* bar = new QWidget(this);
        bar->setAutoFillBackground(true);
        QPalette barPalette = dark;
        barPalette.setColor(QPalette::Window, QColor(0x26, 0x26, 0x26));
        bar->setPalette(barPalette);
        play_ = new QToolButton(bar);
        play_->setAutoRaise(true);
        play_->setFocusPolicy(Qt::NoFocus);
        seek_ = new JumpSlider(bar);
        seek_->setFocusPolicy(Qt::NoFocus);
        time_ = new QLabel(bar);
        time_->setAlignment(Qt::AlignCenter);
        speaker_ = new QLabel(bar);
        volume_ = new JumpSlider(bar);
        volume_->setRange(0, 100);
        volume_->setValue(50);
        volume_->setFocusPolicy(Qt::NoFocus);

        row_ = new QHBoxLayout(bar);
        row_->addWidget(play_);
        row_->addWidget(seek_, 1);
        row_->addWidget(time_);
        row_->addWidget(speaker_);
        row_->addWidget(volume_);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(video_, 1);
        column->addWidget(bar);
        fitBar();

        audio_ = new QAudioOutput(this);
        audio_->setVolume(0.5f);
        connect(play_, &QToolButton::clicked, this, [this] { togglePlay(); });
        seek_->jumped = [this](int ms) { player_->setPosition(ms); };
        volume_->jumped = [this](int v) { audio_->setVolume(float(v / 100.0)); };

        makePlayer();
        // A clip that is not there is not handed to the player at all.
        idle_ = path_.isEmpty() || !QFileInfo(path_).isFile();
        if (!idle_) {
            player_->setSource(QUrl::fromLocalFile(path_));
            // Once the view has placed the picture (later in this same event).
            QTimer::singleShot(0, this, [this] {
                if (!idle_) player_->play();
            });
        }
        showState();
    }

    // The player goes first: its threads stop before anything they feed.
    ~VideoPanel() override { delete player_; }

    QMediaPlayer* player() const { return player_; }

protected:
    // The view gives the player the font of its window's scale.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) fitBar();
        QWidget::changeEvent(event);
    }

private:
    // The bar's parts take the size of its text.
    void fitBar() {
        const QFontMetrics metrics(font());
        const int icon = std::max(14, metrics.height() * 3 / 2);
        const int gap = std::max(4, metrics.height() / 2);
        row_->setContentsMargins(gap / 2, gap / 3, gap, gap / 3);
        row_->setSpacing(gap);
        play_->setIconSize(QSize(icon, icon));
        speaker_->setPixmap(glyphPixmap(Glyph::Speaker, icon, QColor(0xf2, 0xf2, 0xf2)));
        volume_->setFixedWidth(icon * 3);
        time_->setMinimumWidth(metrics.horizontalAdvance("00:00 / 00:00") + gap);
        if (player_) showState();
    }

    void makePlayer() {
        player_ = new QMediaPlayer(this);
        player_->setAudioOutput(audio_);
        auto* sink = new QVideoSink(player_);
        player_->setVideoOutput(sink);
        video_->watch(sink);
        connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
            seek_->setRange(0, int(ms));
            showState();
        });
        connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
            if (!seek_->isSliderDown()) seek_->setValue(int(std::min(ms, player_->duration())));
            showTime();
        });
        connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { showState(); });
        connect(player_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error, const QString&) {
                    if (error != QMediaPlayer::NoError) fail();
                });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::InvalidMedia) fail();
                });
    }

    // The clip cannot be played: an idle player takes the place of the one
    // that failed, with nothing to say about it.
    void fail() {
        if (idle_) return;
        idle_ = true;
        player_->disconnect(this);
        player_->deleteLater(); // asked nothing more: it would block
        player_ = new QMediaPlayer(this);
        video_->clear();
        seek_->setRange(0, 0);
        showState();
    }

    void togglePlay() {
        if (idle_) return;
        if (player_->playbackState() == QMediaPlayer::PlayingState) {
            player_->pause();
            return;
        }
        // Played to the end: again from the start.
        if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) player_->setPosition(0);
        player_->play();
    }

    void showState() {
        bool playing = player_->playbackState() == QMediaPlayer::PlayingState;
        play_->setIcon(glyph(playing ? Glyph::Pause : Glyph::Play, play_->iconSize().width()));
        play_->setEnabled(!idle_);
        seek_->setEnabled(!idle_);
        showTime();
    }

    void showTime() {
        qint64 total = idle_ ? 0 : player_->duration();
        // An MPEG-1 clip's position can run past its duration at the end.
        qint64 at = idle_ ? 0 : std::min(player_->position(), total);
        time_->setText(clock(at) + " / " + clock(total));
    }

    QString path_;
    bool idle_ = true;
    VideoPicture* video_;
    QHBoxLayout* row_;
    QToolButton* play_;
    JumpSlider* seek_;
    QLabel* time_;
    QLabel* speaker_;
    JumpSlider* volume_;
    QAudioOutput* audio_;
    QMediaPlayer* player_ = nullptr;
};

QtMediaPlayers::~QtMediaPlayers() {
    for (Player& p : players_)
        delete p.panel.data();
}

void QtMediaPlayers::open(rt::ControlHandle player, const QString& url) {
    // Relative to the working directory, which is the application folder.
    QString path = url.isEmpty() ? QString() : QDir::current().absoluteFilePath(nativePath(url));
    close(player);
    players_.push_back({player, new VideoPanel(path)});
}

void QtMediaPlayers::close(rt::ControlHandle player) {
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&](const Player& p) { return p.handle == player; });
    if (it == players_.end()) return;
    if (VideoPanel* panel = it->panel) {
        panel->hide();
        panel->player()->stop();
#ifdef __GLIBC__
        // The decoder's threads leave freed memory in the allocator's
        // per-thread pools: hand it back once the player is gone, or every
        // clip shown would keep some.
        QObject::connect(panel, &QObject::destroyed, [] { malloc_trim(0); });
#endif
        panel->deleteLater();
    }
    players_.erase(it);
}

QWidget* QtMediaPlayers::widget(rt::ControlHandle player, QWidget* parent) {
    auto it = std::find_if(players_.begin(), players_.end(),
                           [&](const Player& p) { return p.handle == player; });
    if (it == players_.end()) {
        players_.push_back({player, new VideoPanel(QString())}); // never opened: idle
        it = players_.end() - 1;
    }
    if (!it->panel) return nullptr;
    it->panel->setParent(parent);
    return it->panel;
}

} // namespace svc
