#pragma once
// A private PulseAudio server with a null sink called "capture", for tests
// that record what the program plays, and the level of what was recorded.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <vector>

namespace testing_support {

// A private PulseAudio server with a null sink called "capture".
class NullSink {
public:
    NullSink() {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
            QStandardPaths::findExecutable("parec").isEmpty())
            return;
        QString socket = dir_.filePath("native");
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir_.path());
        env.insert("HOME", dir_.path());
        server_.setProcessEnvironment(env);
        server_.start("pulseaudio",
                      {"--daemonize=no", "--exit-idle-time=-1", "-n", "--disable-shm=true",
                       "--log-level=error", "--load=module-null-sink sink_name=capture",
                       "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        if (!server_.waitForStarted()) return;
        for (int i = 0; i < 50 && !QFile::exists(socket); ++i)
            QThread::msleep(100);
        address_ = "unix:" + socket;
        ready_ = QFile::exists(socket);
    }
    ~NullSink() {
        server_.kill();
        server_.waitForFinished();
    }
    bool ready() const { return ready_; }
    const QString& address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess server_;
    QString address_;
    bool ready_ = false;
};

// Level of each 100 ms of 16-bit mono audio, in dBFS.
inline std::vector<double> levels(const QByteArray& raw, int rate) {
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    int count = int(raw.size() / 2), window = rate / 10;
    std::vector<double> out;
    for (int start = 0; start + window <= count; start += window) {
        double sum = 0;
        for (int i = start; i < start + window; ++i)
            sum += double(samples[i]) * samples[i];
        double rms = std::sqrt(sum / window) / 32768.0;
        out.push_back(rms > 0 ? 20 * std::log10(rms) : -120);
    }
    return out;
}

} // namespace testing_support
