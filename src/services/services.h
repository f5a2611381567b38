#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace svc {

// Plays WAV files from the application folder, one at a time for the whole
// program: a new sound cuts the one playing. Returns at once; a file that
// cannot be played gives the system's default sound or silence.
class SoundService {
public:
    virtual ~SoundService() = default;
    // name is written as the program writes it, with a leading backslash: "\CLICK.wav".
    virtual void play(const QString& name) = 0;
};

// Hands a document, folder or web page to the desktop's opener. The path is
// relative to the working directory, written as the program writes it.
// Returns at once; the result is not looked at.
class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;
    virtual void open(const QString& ownerScreen, const QString& path) = 0;
};

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

const char* iconName(MessageIcon icon);
const char* buttonsName(MessageButtons buttons);
const char* answerName(MessageAnswer answer);

// Modal message boxes: the call returns the button pressed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// What the screens reach of the platform.
struct Services {
    QString appDir; // the application folder, without a trailing separator
    SoundService* sound = nullptr;
    DocumentLauncher* launcher = nullptr;
    MessageBoxes* messages = nullptr;
};

// A path as the program writes it ("\swf\b8\abr1.swf", "x\w2em\w1.doc",
// "x/dwrn.html") with the native separator.
QString nativePath(const QString& programPath);
// The application folder followed by a name that starts with a backslash.
QString appFile(const QString& appDir, const QString& name);

// --- recording services: the scripted driver runs the real screens with these.

class RecordingSound : public SoundService {
public:
    explicit RecordingSound(QString appDir) : appDir_(std::move(appDir)) {}
    void play(const QString& name) override { played.push_back(appFile(appDir_, name)); }
    QStringList played;

private:
    QString appDir_;
};

class RecordingLauncher : public DocumentLauncher {
public:
    struct Opened {
        QString path;
        QString owner;
    };
    void open(const QString& ownerScreen, const QString& path) override {
        opened.push_back({path, ownerScreen});
    }
    std::vector<Opened> opened;
};

class RecordingMessages : public MessageBoxes {
public:
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
        MessageAnswer answer;
    };
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
    // The answer to the next message box; without one, its default button.
    void queue(MessageAnswer answer) { queued.push_back(answer); }

    std::vector<MessageAnswer> queued;
    std::vector<Shown> shown;
};

} // namespace svc
