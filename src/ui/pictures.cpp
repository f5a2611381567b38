/*
 * Loads SVG pictures from compiled-in resources and rasterizes them. PictureLibrary is a
 * process-wide singleton. It parses each key's file at most once and keeps both the bytes and a
 * renderer. RasterCache maps a key and size to a pixmap. fill sends its misses in one batch to
 * renderAll, which draws bands in parallel. get renders one picture on the calling thread.
 */
#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentMap>
#include <cstdio>
#include <cstring>

namespace ui {

PictureLibrary& PictureLibrary::instance() {
    static PictureLibrary library;
    return library;
}

QString PictureLibrary::fileOf(const QString& key) {
    return ":/assets/" + key + ".svg";
}

bool PictureLibrary::exists(const QString& key) const {
    return QFile::exists(fileOf(key));
}

QSvgRenderer* PictureLibrary::renderer(const QString& key) {
    if (key.isEmpty()) return nullptr;
    auto it = renderers_.find(key);
    if (it != renderers_.end()) return it->get();
    std::shared_ptr<QSvgRenderer> r;
    if (QFile file(fileOf(key)); file.open(QIODevice::ReadOnly)) {
        // The bytes are kept so renderAll's workers can build their own renderers.
        sources_.insert(key, file.readAll());
        r = std::make_shared<QSvgRenderer>(sources_.value(key));
        if (!r->isValid()) {
            std::fprintf(stderr, "picture %s cannot be read\n", qPrintable(fileOf(key)));
            r.reset();
        }
    } else {
        std::fprintf(stderr, "picture %s is missing\n", qPrintable(fileOf(key)));
    }
    // A null renderer is stored too, so a bad key is reported once and never retried.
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
    // pixels is the logical size; the image is scaled by the ratio and the pixmap carries it.
    // Example: 100x50 at ratio 2 is a 200x100 image.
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

namespace {

// Pictures larger than this are drawn in bands, one per core.
constexpr qint64 kBandArea = 400 * 400;

struct Band {
    int request;
    int top;
    int height;
    QImage image;
};

} // namespace

void PictureLibrary::renderAll(std::vector<Request>& requests, qreal devicePixelRatio) {
    std::vector<Band> bands;
    std::vector<QSize> sizes(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Request& r = requests[i];
        // Parsed here, on this thread, so that missing files are reported once.
        if (!renderer(r.key) || r.pixels.isEmpty()) continue;
        QSize size = r.pixels * devicePixelRatio;
        sizes[i] = size;
        // Example: 800x600 is 480000, above 160000, so 4 bands of 150 rows at tops 0, 150, 300 and
        // 450. At 601 rows the step is 151 and the last band has 148.
        int count = qint64(size.width()) * size.height() > kBandArea ? 4 : 1;
        int step = (size.height() + count - 1) / count;
        for (int top = 0; top < size.height(); top += step)
            bands.push_back({int(i), top, std::min(step, size.height() - top), {}});
    }
    // Each worker parses its own copy: a renderer is not shared between threads.
    QHash<QString, QByteArray> sources = sources_;
    QtConcurrent::blockingMap(bands, [&](Band& band) {
        const Request& r = requests[band.request];
        QSvgRenderer renderer(sources.value(r.key));
        QSize size = sizes[band.request];
        band.image = QImage(size.width(), band.height, QImage::Format_ARGB32_Premultiplied);
        band.image.fill(Qt::transparent);
        QPainter p(&band.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Shifting up by the band's top draws that band's slice of the full-size picture.
        p.translate(0, -band.top);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    });
    std::vector<QImage> images(requests.size());
    for (Band& band : bands) {
        QImage& whole = images[band.request];
        // A single band is the whole picture and is moved in as it is.
        if (band.top == 0 && band.height == sizes[band.request].height()) {
            whole = std::move(band.image);
            continue;
        }
        if (whole.isNull())
            whole = QImage(sizes[band.request], QImage::Format_ARGB32_Premultiplied);
        // A band has the whole picture's width and format, so each row copies with the band's line
        // length.
        for (int y = 0; y < band.height; ++y)
            std::memcpy(whole.scanLine(band.top + y), band.image.constScanLine(y),
                        band.image.bytesPerLine());
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (images[i].isNull()) continue;
        requests[i].result = QPixmap::fromImage(std::move(images[i]));
        requests[i].result.setDevicePixelRatio(devicePixelRatio);
    }
}

void RasterCache::fill(const std::vector<std::pair<QString, QSize>>& wanted,
                       qreal devicePixelRatio) {
    std::vector<PictureLibrary::Request> requests;
    QSet<QString> seen;
    for (const auto& [key, pixels] : wanted) {
        QString k = id(key, pixels);
        // Ids join key and size, so repeats in wanted and entries already cached are skipped.
        if (key.isEmpty() || pixels.isEmpty() || pixmaps_.contains(k) || seen.contains(k)) continue;
        seen.insert(k);
        requests.push_back({key, pixels, {}});
    }
    if (requests.empty()) return;
    PictureLibrary::instance().renderAll(requests, devicePixelRatio);
    for (auto& r : requests)
        pixmaps_.insert(id(r.key, r.pixels), r.result);
}

QString RasterCache::id(const QString& key, QSize pixels) {
    // Example: key "a/b" at 120x40 gives "a/b@120x40".
    return key + '@' + QString::number(pixels.width()) + 'x' + QString::number(pixels.height());
}

const QPixmap* RasterCache::find(const QString& key, QSize pixels) const {
    auto it = pixmaps_.find(id(key, pixels));
    // The pointer points into the hash, so it should not be kept across an insert or clear.
    return it == pixmaps_.end() ? nullptr : &*it;
}

const QPixmap& RasterCache::get(const QString& key, QSize pixels, qreal devicePixelRatio) {
    QString k = id(key, pixels);
    auto it = pixmaps_.find(k);
    if (it == pixmaps_.end())
        it = pixmaps_.insert(k, PictureLibrary::instance().render(key, pixels, devicePixelRatio));
    return *it;
}

const QPixmap& RasterCache::put(const QString& key, QSize pixels, QPixmap pixmap) {
    // An existing entry under the same id is replaced.
    return *pixmaps_.insert(id(key, pixels), std::move(pixmap));
}

} // namespace ui
