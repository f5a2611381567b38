#pragma once

#include "services.h"

#include <memory>

class QMediaPlayer;
class QAudioOutput;
class QWidget;

namespace svc {

// One media player for the whole program, made on first use or when
// prepare() is called once the first window is on screen (making the audio
// output costs a tenth of a second or more).
class QtSound : public SoundService {
public:
    explicit QtSound(QString appDir);
    ~QtSound() override;
    void prepare();
    void play(const QString& name) override;

private:
    void makePlayer();

    QString appDir_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool failed_ = false;
};

// The desktop's opener (xdg-open through QDesktopServices).
class DesktopLauncher : public DocumentLauncher {
public:
    void open(const QString& ownerScreen, const QString& path) override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
};

} // namespace svc
