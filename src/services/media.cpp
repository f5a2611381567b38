#include "media.h"

#include "services.h"

#include <QAudioOutput>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <functional>

namespace svc {

namespace {

QString clock(qint64 ms) {
    qint64 s = std::max<qint64>(0, ms) / 1000;
    return QString("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
}

// A slider that goes where it is clicked, rather than a page at a time.
class JumpSlider : public QSlider {
public:
    explicit JumpSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    std::function<void(int)> jumped;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && maximum() > minimum()) {
            int value = QStyle::sliderValueFromPosition(minimum(), maximum(),
                                                        int(event->position().x()), width());
            setValue(value);
            if (jumped) jumped(value);
        }
        QSlider::mousePressEvent(event);
    }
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

        video_ = new QVideoWidget(this);
        video_->setAspectRatioMode(Qt::KeepAspectRatio);

        auto* bar = new QWidget(this);
        bar->setAutoFillBackground(true);
        QPalette barPalette = dark;
        barPalette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        bar->setPalette(barPalette);
        play_ = new QToolButton(bar);
        play_->setAutoRaise(true);
        seek_ = new JumpSlider(bar);
        time_ = new QLabel(bar);
        time_->setAlignment(Qt::AlignCenter);
        auto* speaker = new QLabel(bar);
        volume_ = new JumpSlider(bar);
        volume_->setRange(0, 100);
        volume_->setValue(50);
        volume_->setMaximumWidth(90);

        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 2, 6, 2);
        row->setSpacing(6);
        row->addWidget(play_);
        row->addWidget(seek_, 1);
        row->addWidget(time_);
        row->addWidget(speaker);
        row->addWidget(volume_);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(video_, 1);
        column->addWidget(bar);

        int icon = std::max(16, fontMetrics().height());
        play_->setIconSize(QSize(icon, icon));
        speaker->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(icon, icon));
        time_->setMinimumWidth(fontMetrics().horizontalAdvance("00:00 / 00:00") + 8);

        audio_ = new QAudioOutput(this);
        audio_->setVolume(0.5f);
        connect(play_, &QToolButton::clicked, this, [this] { togglePlay(); });
        seek_->jumped = [this](int ms) { player_->setPosition(ms); };
        connect(seek_, &QSlider::sliderMoved, this, [this](int ms) { player_->setPosition(ms); });
        volume_->jumped = [this](int v) { audio_->setVolume(float(v / 100.0)); };
        connect(volume_, &QSlider::sliderMoved, this,
                [this](int v) { audio_->setVolume(float(v / 100.0)); });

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

    QMediaPlayer* player() const { return player_; }

private:
    void makePlayer() {
        player_ = new QMediaPlayer(this);
        player_->setAudioOutput(audio_);
        player_->setVideoOutput(video_);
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
        QMediaPlayer* failed = player_;
        failed->disconnect(this);
        failed->deleteLater();
        makePlayer();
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
        play_->setIcon(
            style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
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
    QVideoWidget* video_;
    QToolButton* play_;
    JumpSlider* seek_;
    QLabel* time_;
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
