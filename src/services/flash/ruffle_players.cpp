#include "ruffle_players.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace flash {

namespace {

bool inside(const QString& path, const QString& folder) {
    QString f = QDir::cleanPath(folder) + '/';
    return QDir::cleanPath(path).startsWith(f);
}

// Movies reach nothing but the files of the program and its application folder.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    LocalOnly(QString appDir, QString programDir, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), appDir_(std::move(appDir)),
          programDir_(std::move(programDir)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        bool allowed = scheme == "data" || scheme == "blob" ||
                       (scheme == "file" && (inside(url.toLocalFile(), appDir_) ||
                                             inside(url.toLocalFile(), programDir_)));
        if (!allowed) info.block(true);
    }

private:
    QString appDir_, programDir_;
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

// One player: black until its movie's first frames are drawn (or until it
// is known that there is no movie to play), then the movie, full size. The
// page must be on view to draw at all, so a black cover hides it meanwhile.
class RufflePlayer : public QWidget {
public:
    RufflePlayer(QWebEngineProfile* profile, QUrl playerPage, QWidget* parent)
        : QWidget(parent), playerPage_(std::move(playerPage)) {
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
        // A renderer that died takes its movies with it: load them again.
        connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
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
    void load() {
        cover_->show();
        cover_->raise();
        setProperty("movieState", QString());
        // No movie to play: the page stays black, as the player would leave it.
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
    QString movie_;
    QWebEngineView* view_;
    PlayerPage* page_;
    QWidget* cover_;
};

} // namespace

RufflePlayers::RufflePlayers(QString appDir, QString programDir)
    : appDir_(std::move(appDir)), programDir_(std::move(programDir)) {}

QWebEngineProfile* RufflePlayers::profile() {
    if (profile_) return profile_;
    profile_ = new QWebEngineProfile(QCoreApplication::instance()); // off the record
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setUrlRequestInterceptor(new LocalOnly(appDir_, programDir_, profile_));
    QWebEngineSettings* s = profile_->settings();
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    return profile_;
}

QWidget* RufflePlayers::createFlash(QWidget* parent) {
    QUrl page = QUrl::fromLocalFile(QDir(programDir_).filePath("ruffle/player.html"));
    return new RufflePlayer(profile(), page, parent);
}

void RufflePlayers::setMovie(QWidget* player, const QString& path) {
    if (auto* p = dynamic_cast<RufflePlayer*>(player)) p->setMovie(path);
}

} // namespace flash

// The entry point the program looks up when it loads this module.
extern "C" Q_DECL_EXPORT ui::PlayerFactory* courseware_flash_players(const char* appDir,
                                                                     const char* programDir) {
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
