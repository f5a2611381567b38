/*
 * Desktop versions of the sound, document-launch and message-box services, built on Qt. QtSound
 * keeps one player and one audio output, and it replaces the player after any error has set
 * failed_. DesktopLauncher resolves a path against the working directory and hands it to the
 * desktop. QtMessageBoxes maps the service's icon and button enums onto a modal QMessageBox, and
 * maps the box's result back to an answer.
 */
#include "desktop.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QUrl>

namespace svc {

QtSound::QtSound(QString appDir) : appDir_(std::move(appDir)) {}

QtSound::~QtSound() {
    // The player is destroyed before the output it plays through.
    player_.reset();
    output_.reset();
}

void QtSound::prepare() {
    if (!player_) makePlayer();
}

void QtSound::makePlayer() {
    // Resetting first drops the old player and its error connection; the audio output is reused
    // across players.
    player_.reset();
    if (!output_) output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                     [this](QMediaPlayer::Error error, const QString&) {
                         if (error == QMediaPlayer::NoError) return;
                         QApplication::beep();
                         failed_ = true;
                     });
    failed_ = false;
}

void QtSound::play(const QString& name) {
    QString path = appFile(appDir_, name);
    // A player that has failed blocks for a second when reused: start afresh.
    if (!player_ || failed_) makePlayer();
    // The current sound stops even when the new file is missing, so a bad name silences the last
    // sound and beeps.
    player_->stop();
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void DesktopLauncher::open(const QString&, const QString& path) {
    // Relative to the working directory, which is the application folder.
    QString full = QDir::current().absoluteFilePath(nativePath(path));
    QDesktopServices::openUrl(QUrl::fromLocalFile(full));
}

MessageAnswer QtMessageBoxes::show(const QString& text, const QString& title, MessageIcon icon,
                                   MessageButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default button, so Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    int result = box.exec();
    // Any result other than Yes maps to No.
    if (buttons == MessageButtons::YesNo)
        return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

} // namespace svc
