/*
 * Names the message box enums, turns program paths into native ones, and answers the recording
 * message boxes from a queue.
 */
#include "services.h"

#include <QDir>

namespace svc {

const char* iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return "none";
    case MessageIcon::Critical:
        return "critical";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::Exclamation:
        return "exclamation";
    case MessageIcon::Information:
        return "information";
    }
    // Reached only for a value outside the named cases.
    return "none";
}

const char* buttonsName(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo ? "YesNo" : "OK";
}

const char* answerName(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return "OK";
    case MessageAnswer::Yes:
        return "Yes";
    case MessageAnswer::No:
        return "No";
    }
    return "OK";
}

QString nativePath(const QString& programPath) {
    QString p = programPath;
    // Backslashes become slashes first, so "x\w2em\w1.doc" and "x/dwrn.html" both end with native
    // separators.
    p.replace('\\', '/');
    return QDir::toNativeSeparators(p);
}

QString appFile(const QString& appDir, const QString& name) {
    return nativePath(appDir + name);
}

MessageAnswer RecordingMessages::show(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) {
    // With nothing queued, the default button answers: No for YesNo, OK otherwise. Queued answers
    // are used first in, first out.
    MessageAnswer answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!queued.empty()) {
        answer = queued.front();
        queued.erase(queued.begin());
    }
    shown.push_back({text, title, icon, buttons, answer});
    return answer;
}

} // namespace svc
