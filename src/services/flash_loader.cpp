#include "flash_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <cstdio>

// Qt's own, exported without a public declaration: the context that every
// OpenGL context of the program shares with, which the movie engine needs.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace svc {

namespace {

// Makes the global share context now rather than at start, where
// Qt::AA_ShareOpenGLContexts would make every session pay for it. The engine
// reads the context's format even where no OpenGL context can be made (no
// OpenGL on this display): it gets one all the same, and the answer is false.
bool shareOpenGL() {
    if (QOpenGLContext* shared = qt_gl_global_share_context()) return shared->isValid();
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    bool made = context->create();
    qt_gl_set_global_share_context(context);
    return made;
}

} // namespace

FlashModule::FlashModule(QString appDir, QString programDir)
    : appDir_(std::move(appDir)), programDir_(std::move(programDir)) {}

FlashModule::~FlashModule() = default;

FlashPlayers* FlashModule::players() {
    if (tried_) return players_;
    tried_ = true;
    // Before the module loads: the engine looks for the context as it loads.
    bool software = !shareOpenGL();
    if (software)
        std::fprintf(stderr, "no OpenGL on this display: lesson movies are drawn in software\n");
    QLibrary module(QDir(programDir_).filePath("cw_flash"));
    using Make = FlashPlayers* (*)(const char*, const char*, bool);
    auto make = reinterpret_cast<Make>(module.resolve("courseware_flash_players"));
    if (!make) {
        std::fprintf(stderr, "the movie player cannot be loaded: %s\n",
                     qPrintable(module.errorString()));
        return nullptr;
    }
    players_ = make(appDir_.toUtf8().constData(), programDir_.toUtf8().constData(), software);
    return players_;
}

void FlashModule::setMovie(rt::ControlHandle player, const QString& fullPath) {
    if (FlashPlayers* p = players()) p->setMovie(player, fullPath);
}

void FlashModule::release(rt::ControlHandle player) {
    if (players_) players_->release(player);
}

QWidget* FlashModule::widget(rt::ControlHandle player, QWidget* parent) {
    FlashPlayers* p = players();
    return p ? p->widget(player, parent) : nullptr;
}

} // namespace svc
