#pragma once

// Running a program in real windows in tests, on a virtual X display of its
// own; with a private sound server (null_sink.h) when its sound is recorded.
#include "support/null_sink.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace testing_support {

// A virtual X display of its own (the first free number), stopped when it
// goes out of scope.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted()) return;
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(10000))
            number += server_.readAllStandardOutput();
        if (number.endsWith('\n')) name_ = ":" + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay() {
        // Asked to stop, the server removes its socket and lock for the next run.
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
    }
    bool ready() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; } // ":N"

private:
    QProcess server_;
    QString name_;
};

// Runs program on a virtual X display of its own, in workDir if one is
// given; returns what it printed, or nothing when it could not finish.
inline QString runOnDisplay(const QString& program, const QStringList& args,
                            const QMap<QString, QString>& extraEnv = {},
                            const QString& workDir = {}) {
    VirtualDisplay display;
    if (!display.ready()) return {};
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.name());
    env.remove("QT_QPA_PLATFORM");
    for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
        env.insert(it.key(), it.value());
    run.setProcessEnvironment(env);
    if (!workDir.isEmpty()) run.setWorkingDirectory(workDir);
    run.start(program, args);
    bool finished = run.waitForFinished(120000);
    QString said = QString::fromUtf8(run.readAllStandardOutput());
    return finished ? said : QString();
}

// The level of each 100 ms of what reaches the sink while play() runs.
// The recording of the sink's monitor stops short here now and then, where
// a stream starts or stops (the server then renders nothing more, whatever
// plays): play() runs again then, until the recording covers minimumMs.
inline std::vector<double> recordWhile(const NullSink& sink, const std::function<void()>& play,
                                       int minimumMs) {
    std::vector<double> dB;
    for (int attempt = 0; attempt == 0 || (attempt < 3 && int(dB.size()) * 100 < minimumMs);
         ++attempt) {
        QProcess recorder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", sink.address());
        recorder.setProcessEnvironment(env);
        recorder.start("parec", {"--device=capture.monitor", "--format=s16le", "--rate=22050",
                                 "--channels=1", "--raw", "--latency-msec=20"});
        if (!recorder.waitForStarted()) return {};
        play();
        recorder.terminate();
        recorder.waitForFinished();
        dB = levels(recorder.readAllStandardOutput(), 22050);
    }
    return dB;
}

} // namespace testing_support
