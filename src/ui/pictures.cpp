#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace ui {

PictureLibrary& PictureLibrary::instance() {
    static PictureLibrary library;
    return library;
}

QString PictureLibrary::fileOf(const QString& key) { return ":/assets/" + key + ".svg"; }

bool PictureLibrary::exists(const QString& key) const { return QFile::exists(fileOf(key)); }

QSvgRenderer* PictureLibrary::renderer(const QString& key) {
    if (key.isEmpty()) return nullptr;
    auto it = renderers_.find(key);
    if (it != renderers_.end()) return it->get();
    std::shared_ptr<QSvgRenderer> r;
    if (QFile::exists(fileOf(key))) {
        r = std::make_shared<QSvgRenderer>(fileOf(key));
        if (!r->isValid()) {
            std::fprintf(stderr, "picture %s cannot be read\n", qPrintable(fileOf(key)));
            r.reset();
        }
    } else {
        std::fprintf(stderr, "picture %s is missing\n", qPrintable(fileOf(key)));
    }
    renderers_.insert(key, r);
    return r.get();
}

QSize PictureLibrary::naturalSize(const QString& key) {
    QSvgRenderer* r = renderer(key);
    return r ? r->defaultSize() : QSize();
}

QPixmap PictureLibrary::render(const QString& key, QSize pixels, qreal devicePixelRatio) {
    QSvgRenderer* r = renderer(key);
    if (!r || pixels.isEmpty()) return QPixmap();
    QImage image(pixels * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        r->render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QString RasterCache::id(const QString& key, QSize pixels) {
    return key + '@' + QString::number(pixels.width()) + 'x' + QString::number(pixels.height());
}

const QPixmap* RasterCache::find(const QString& key, QSize pixels) const {
    auto it = pixmaps_.find(id(key, pixels));
    return it == pixmaps_.end() ? nullptr : &*it;
}

const QPixmap& RasterCache::get(const QString& key, QSize pixels, qreal devicePixelRatio) {
    QString k = id(key, pixels);
    auto it = pixmaps_.find(k);
    if (it == pixmaps_.end())
        it = pixmaps_.insert(k, PictureLibrary::instance().render(key, pixels, devicePixelRatio));
    return *it;
}

} // namespace ui
