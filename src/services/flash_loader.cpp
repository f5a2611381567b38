#include "flash_loader.h"

#include <QDir>
#include <QLibrary>
#include <cstdio>

namespace svc {

ProgramPlayers::ProgramPlayers(QString appDir, QString programDir)
    : appDir_(std::move(appDir)), programDir_(std::move(programDir)) {}

ProgramPlayers::~ProgramPlayers() = default;

ui::PlayerFactory* ProgramPlayers::flash() {
    if (tried_) return flash_;
    tried_ = true;
    QLibrary module(QDir(programDir_).filePath("cw_flash"));
    using Make = ui::PlayerFactory* (*)(const char*, const char*);
    auto make = reinterpret_cast<Make>(module.resolve("courseware_flash_players"));
    if (!make) {
        std::fprintf(stderr, "the movie player cannot be loaded: %s\n",
                     qPrintable(module.errorString()));
        return nullptr;
    }
    flash_ = make(appDir_.toUtf8().constData(), programDir_.toUtf8().constData());
    return flash_;
}

QWidget* ProgramPlayers::createFlash(QWidget* parent) {
    if (ui::PlayerFactory* f = flash()) return f->createFlash(parent);
    return blackPanel(parent);
}

void ProgramPlayers::setMovie(QWidget* player, const QString& path) {
    if (flash_) flash_->setMovie(player, path);
}

} // namespace svc
