// A small writer of vector SWF movies: every frame is a list of filled or
// stroked paths, each placed with a transform and an opacity. Paths that
// repeat from frame to frame become one shape definition that is only moved,
// so a movie made of moving parts stays small.
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QSizeF>
#include <QTransform>
#include <vector>

// One drawn element of a frame. The path is in its own coordinates (pixels);
// the transform places it on the stage.
struct Item {
    QPainterPath path;
    QBrush fill = Qt::NoBrush; // solid, linear or radial gradient
    QColor line;               // invalid: no outline
    double lineWidth = 0;      // pixels, before the transform
    QTransform transform;
    double opacity = 1;
};

using Frame = std::vector<Item>;

class SwfMovie {
public:
    SwfMovie(QSizeF stagePixels, int framesPerSecond, QColor background);

    // Appends one frame. Items are stacked in list order, the first at the back.
    void addFrame(const Frame& frame);

    // The finished movie, zlib-compressed ("CWS").
    QByteArray bytes() const;

    int frameCount() const { return frames_; }

private:
    struct Placed {
        int shape = 0;
        QByteArray matrix;
        QByteArray colour;
    };

    int shapeFor(const Item& item);

    QSizeF stage_;
    int fps_;
    int frames_ = 0;
    QByteArray tags_;
    QHash<QByteArray, int> shapes_;   // shape body -> character id
    std::vector<Placed> displayList_; // by depth - 1
};
