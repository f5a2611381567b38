#include "ruffle_players.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <cstdio>

namespace flash {

namespace {

// The folders a movie may read from, compared once links are resolved: a
// link inside swf/ that points elsewhere leads outside and is refused.
class Folders {
public:
    Folders(const QString& appDir, const QString& programDir) {
        for (const QString& folder : {appDir, programDir}) {
            QString real = QFileInfo(folder).canonicalFilePath();
            if (!real.isEmpty()) folders_ << real + '/';
        }
    }
    bool hold(const QString& path) const {
        QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty()) return false; // nothing there
        for (const QString& folder : folders_)
            if (real.startsWith(folder)) return true;
        return false;
    }

private:
    QStringList folders_;
};

// Movies reach nothing but the files of the program and its application folder.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    LocalOnly(const Folders& folders, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), folders_(folders) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        bool allowed = scheme == "data" || scheme == "blob" ||
                       (scheme == "file" && folders_.hold(url.toLocalFile()));
        if (!allowed) info.block(true);
    }

private:
    Folders folders_;
};

// The page of one player: it stays on its player page and opens no window.
class PlayerPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QUrl playerPage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame)
            return url.scheme() == "data" || url.scheme() == "blob" || url.scheme() == "about";
        return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) ==
               playerPage.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // The emulator's messages are its own affair.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

} // namespace

// One player: black until its movie's first frames are drawn (or until it
// is known that there is no movie to play), then the movie, full size. The
// page must be on view to draw at all, so a black cover hides it meanwhile.
class RufflePlayer : public QWidget {
public:
    RufflePlayer(QWebEngineProfile* profile, QUrl playerPage, const Folders& folders,
                 QWidget* parent)
        : QWidget(parent), playerPage_(std::move(playerPage)), folders_(folders) {
        view_ = new QWebEngineView(this);
        page_ = new PlayerPage(profile, view_);
        page_->playerPage = playerPage_;
        page_->setBackgroundColor(Qt::black);
        view_->setPage(page_);
        view_->setContextMenuPolicy(Qt::NoContextMenu); // the movie's own menu only
        cover_ = new QWidget(this);
        cover_->setAutoFillBackground(true);
        QPalette pal = cover_->palette();
        pal.setColor(QPalette::Window, Qt::black);
        cover_->setPalette(pal);
        cover_->raise();
        connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
            if (title != "playing" && title != "failed") return;
            cover_->hide();
            setProperty("movieState", title);
        });
        // A renderer that died takes its movies with it: load them again,
        // unless it keeps dying, which would keep the processor busy for nothing.
        connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                    if (!crashes_.isValid() || crashes_.elapsed() > 60000) {
                        crashes_.start();
                        crashCount_ = 0;
                    }
                    if (++crashCount_ > 3) {
                        giveUp();
                        return;
                    }
                    QTimer::singleShot(0, this, [this] { load(); });
                });
    }

    void setMovie(const QString& path) {
        movie_ = path;
        load();
    }
    bool ready() const { return !cover_->isVisible(); }

protected:
    void resizeEvent(QResizeEvent*) override {
        view_->setGeometry(rect());
        cover_->setGeometry(rect());
    }

private:
    void giveUp() {
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "the movie engine keeps failing: lesson pages stay black\n");
        told = true;
        cover_->show();
        cover_->raise();
        setProperty("movieState", "failed");
    }

    void load() {
        cover_->show();
        cover_->raise();
        setProperty("movieState", QString());
        // No movie to play, or one outside the program's folders: the page
        // stays black, as the player would leave it.
        if (movie_.isEmpty() || !QFileInfo(movie_).isFile()) {
            setProperty("movieState", "failed");
            return;
        }
        QUrl url = playerPage_;
        QUrlQuery query;
        query.addQueryItem("movie", QUrl::fromLocalFile(movie_).toString(QUrl::FullyEncoded));
        url.setQuery(query);
        page_->load(url);
    }

    QUrl playerPage_;
    Folders folders_;
    QString movie_;
    QWebEngineView* view_;
    PlayerPage* page_;
    QWidget* cover_;
    QElapsedTimer crashes_; // since the first of the renderer's recent deaths
    int crashCount_ = 0;
};

RufflePlayers::RufflePlayers(QString appDir, QString programDir)
    : appDir_(std::move(appDir)), programDir_(std::move(programDir)) {}

QWebEngineProfile* RufflePlayers::profile() {
    if (profile_) return profile_;
    profile_ = new QWebEngineProfile(QCoreApplication::instance()); // off the record
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setUrlRequestInterceptor(new LocalOnly(Folders(appDir_, programDir_), profile_));
    QWebEngineSettings* s = profile_->settings();
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    return profile_;
}

RufflePlayers::Player& RufflePlayers::find(rt::ControlHandle handle) {
    for (Player& p : players_)
        if (p.handle == handle) return p;
    players_.push_back({handle, {}, {}});
    return players_.back();
}

void RufflePlayers::setMovie(rt::ControlHandle player, const QString& fullPath) {
    Player& p = find(player);
    p.movie = fullPath;
    if (p.widget) p.widget->setMovie(fullPath);
}

void RufflePlayers::release(rt::ControlHandle player) {
    for (auto it = players_.begin(); it != players_.end(); ++it) {
        if (!(it->handle == player)) continue;
        if (it->widget) it->widget->deleteLater();
        players_.erase(it);
        return;
    }
}

QWidget* RufflePlayers::widget(rt::ControlHandle player, QWidget* parent) {
    Player& p = find(player);
    if (p.widget) {
        p.widget->setParent(parent);
        return p.widget;
    }
    QUrl page = QUrl::fromLocalFile(QDir(programDir_).filePath("ruffle/player.html"));
    p.widget = new RufflePlayer(profile(), page, Folders(appDir_, programDir_), parent);
    if (!p.movie.isEmpty()) p.widget->setMovie(p.movie);
    return p.widget;
}

} // namespace flash

// The entry point the program looks up when it loads this module. The
// program has made the global OpenGL context the engine shares, or, where no
// OpenGL context can be made, says so: then pages are drawn in software.
extern "C" Q_DECL_EXPORT svc::FlashPlayers*
courseware_flash_players(const char* appDir, const char* programDir, bool software) {
    if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The engine's report of its graphics set-up is for its own developers.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // One renderer process for all the players of the run; covered pages
    // keep their timers, so that their movies play on.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site")) {
        flags += " --process-per-site --disable-background-timer-throttling "
                 "--disable-background-networking";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
    return new flash::RufflePlayers(QString::fromUtf8(appDir), QString::fromUtf8(programDir));
}
