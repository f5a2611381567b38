#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace ui {

// The program's pictures: SVG files compiled in under :/assets/, named by key
// ("aceuil2/ARButton1" is :/assets/aceuil2/ARButton1.svg). Each file is parsed
// once for the whole run; a missing one is reported once on standard error
// and draws nothing.
class PictureLibrary {
public:
    static PictureLibrary& instance();

    bool exists(const QString& key) const;
    static QString fileOf(const QString& key);
    // Size in design pixels; empty when the picture is missing.
    QSize naturalSize(const QString& key);
    // Rasterized at exactly `pixels` device pixels; null when missing.
    QPixmap render(const QString& key, QSize pixels, qreal devicePixelRatio = 1.0);

    struct Request {
        QString key;
        QSize pixels;
        QPixmap result;
    };
    // Rasterizes many pictures at once on every core; large pictures are cut
    // into bands drawn side by side.
    void renderAll(std::vector<Request>& requests, qreal devicePixelRatio);

private:
    QSvgRenderer* renderer(const QString& key);
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QHash<QString, QByteArray> sources_;
};

// Rasterized pictures of one screen at its current display size, made before
// painting and dropped when the screen unloads or the size changes.
class RasterCache {
public:
    const QPixmap* find(const QString& key, QSize pixels) const;
    const QPixmap& get(const QString& key, QSize pixels, qreal devicePixelRatio);
    // Keeps a pixmap made from a picture (a variant of it) under its own key.
    const QPixmap& put(const QString& key, QSize pixels, QPixmap pixmap);
    // Makes every missing one of these at once.
    void fill(const std::vector<std::pair<QString, QSize>>& wanted, qreal devicePixelRatio);
    void clear() { pixmaps_.clear(); }
    int count() const { return int(pixmaps_.size()); }

private:
    static QString id(const QString& key, QSize pixels);
    QHash<QString, QPixmap> pixmaps_;
};

} // namespace ui
