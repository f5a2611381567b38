/*
 * Draws a screen's painted controls in device pixels, working from their twip coordinates through
 * a Mapping. Design fonts and colours become toolkit ones, and captions are laid out by
 * CaptionLayout. Pictures come from a RasterCache. prepare() fills that cache in one batch for
 * every picture and size the paint paths will ask for. Those paths then read the cache and render
 * a missing size on demand. paintScreen fills the client area and draws the background, then the
 * control tree from the root, then any drag. Picture boxes paint their children inside their own
 * clip.
 */
#include "painter.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace ui {

QFont toQFont(const rt::Font& font, double scale) {
    QString family = font.family;
    if (family.compare("Arial", Qt::CaseInsensitive) == 0 ||
        family.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        family = "Liberation Sans";
    QFont f;
    // The design family comes first; the other families are fallbacks for glyphs it lacks.
    f.setFamilies({family, "Noto Naskh Arabic", "Amiri", "DejaVu Sans"});
    // A point is 20 twips.
    f.setPixelSize(std::max(1, int(std::lround(font.points * 20 * scale))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QFont arabicFont(const QFont& font) {
    QFont f = font;
    f.setFamilies({"Noto Naskh Arabic", "Amiri"});
    return f;
}

namespace {

bool isArabic(QChar c) {
    return c.script() == QChar::Script_Arabic;
}

// Arabic runs, with the spaces and marks between two Arabic letters, so
// that a phrase is shaped in one font.
QList<QTextLayout::FormatRange> arabicRuns(const QString& text, const QFont& font) {
    QList<QTextLayout::FormatRange> runs;
    QTextCharFormat arabic;
    arabic.setFont(arabicFont(font), QTextCharFormat::FontPropertiesAll);
    // A run starts at an Arabic letter. It grows to the last Arabic letter before any character
    // that is not a space, a non-spacing mark or of inherited script. Spaces after the last letter
    // stay outside, because end only moves on a letter.
    for (int i = 0; i < text.size();) {
        if (!isArabic(text[i])) {
            ++i;
            continue;
        }
        int start = i, end = i + 1;
        for (int j = end; j < text.size(); ++j) {
            if (isArabic(text[j]))
                end = j + 1;
            else if (text[j] != ' ' && text[j].category() != QChar::Mark_NonSpacing &&
                     text[j].script() != QChar::Script_Inherited)
                break;
        }
        runs.append({start, end - start, arabic});
        // Scanning resumes just after the run, so trailing spaces are met again and skipped as
        // non-Arabic.
        i = end;
    }
    return runs;
}

} // namespace

CaptionLayout::CaptionLayout(const QString& caption, const QFont& font, const QRectF& box,
                             Qt::Alignment align, QPaintDevice* device) {
    QString text = caption;
    // CRLF is folded first so that each pair becomes one line break, not two.
    text.replace("\r\n", "\n");
    // A line separator breaks lines in QTextLayout while the caption stays one paragraph.
    text.replace('\n', QChar::LineSeparator);
    layout_ = std::make_unique<QTextLayout>(text, font, device);
    layout_->setFormats(arabicRuns(text, font));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    // Absolute left alignment stops Qt from placing lines by direction; x is set explicitly below.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout_->setTextOption(option);
    layout_->beginLayout();
    std::vector<QTextLine> lines;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // Each line exactly as wide as its text: placing it is then ours.
        line.setLineWidth(1e6);
        line.setLineWidth(line.naturalTextWidth());
        lines.push_back(line);
    }
    layout_->endLayout();

    QFontMetricsF design(font, device);
    // The block height is one spacing per line minus the last leading. Example: 3 lines, spacing
    // 18, leading 2 gives 52.
    const qreal block = lines.size() * design.lineSpacing() - design.leading();
    qreal top = box.top();
    // With neither flag set, the block sits at the top of the box.
    if (align & Qt::AlignVCenter)
        top = box.top() + (box.height() - block) / 2;
    else if (align & Qt::AlignBottom)
        top = box.bottom() - block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QTextLine& line = lines[i];
        const qreal width = line.naturalTextWidth();
        bool rightToLeft =
            line.textLength() > 0 && text.mid(line.textStart(), line.textLength()).isRightToLeft();
        qreal x = box.left();
        // An overflowing line ignores alignment. Right-to-left text is pinned to the right edge
        // and other text to the left, so the clip keeps its beginning.
        if (width > box.width())
            x = rightToLeft ? box.right() - width : box.left();
        else if (align & Qt::AlignHCenter)
            x = box.left() + (box.width() - width) / 2;
        else if (align & Qt::AlignRight)
            x = box.right() - width;
        const qreal baseline = top + i * design.lineSpacing() + design.ascent();
        line.setPosition(QPointF(x, baseline - line.ascent()));
    }
}

CaptionLayout::~CaptionLayout() = default;

void CaptionLayout::draw(QPainter& p) const {
    // Line positions are already in painter coordinates, so the origin is zero.
    layout_->draw(&p, QPointF());
}

QList<QGlyphRun> CaptionLayout::glyphRuns() const {
    return layout_->glyphRuns();
}

int CaptionLayout::lineCount() const {
    return layout_->lineCount();
}

QColor toQColor(rt::Colour colour) {
    return QColor::fromRgba(colour);
}

QRect ScreenPainter::deviceRect(const rt::Control& c) const {
    const auto& d = c.design();
    // Line endpoints are relative to the control's box and are shifted to its origin. The
    // rectangle spans each axis from min to max, padded by the pen width in device pixels plus one
    // so an antialiased stroke fits.
    if (c.kind() == rt::Kind::Line) {
        rt::Point o = c.origin();
        int pad = int(std::ceil(d.lineWidth * rt::kTwipsPerPixel * mapping_.scale)) + 1;
        QRect r = QRect(QPoint(mapping_.x(o.x + std::min(d.x1, d.x2) - c.box().left),
                               mapping_.y(o.y + std::min(d.y1, d.y2) - c.box().top)),
                        QPoint(mapping_.x(o.x + std::max(d.x1, d.x2) - c.box().left),
                               mapping_.y(o.y + std::max(d.y1, d.y2) - c.box().top)));
        return r.adjusted(-pad, -pad, pad, pad);
    }
    return mapping_.rect(c.absoluteBox());
}

QRect ScreenPainter::pictureRect(const rt::Control& c, const QString& key) const {
    rt::Rect box = c.absoluteBox();
    const auto& d = c.design();
    // Buttons and stretched controls fill their box. Others show the picture at its natural size,
    // converted to twips, from the box's top-left.
    bool stretched = d.stretch || c.kind() == rt::Kind::Button;
    QPoint topLeft(mapping_.x(box.left), mapping_.y(box.top));
    if (stretched) return QRect(topLeft, mapping_.size(box.width, box.height));
    // A missing picture has an empty natural size, so the rectangle is empty and nothing is drawn.
    QSize natural = PictureLibrary::instance().naturalSize(key);
    return QRect(topLeft, mapping_.size(natural.width() * rt::kTwipsPerPixel,
                                        natural.height() * rt::kTwipsPerPixel));
}

void ScreenPainter::prepare(const rt::Screen& screen) {
    // Sizes are worked out the same way the paint paths work them out, so the cache ids match.
    // Background and drag pictures use natural size; picture and hover picture use pictureRect.
    // Dimmed variants are made on first paint.
    std::vector<std::pair<QString, QSize>> wanted;
    auto natural = [this](const QString& key) {
        QSize n = PictureLibrary::instance().naturalSize(key);
        return mapping_.size(n.width() * rt::kTwipsPerPixel, n.height() * rt::kTwipsPerPixel);
    };
    const auto& design = screen.design();
    if (!design.background().isEmpty())
        wanted.emplace_back(design.background(), natural(design.background()));
    for (const auto& c : screen.controls()) {
        const auto& d = c->design();
        for (const QString* key : {&d.picture, &d.hoverPicture})
            if (!key->isEmpty()) wanted.emplace_back(*key, pictureRect(*c, *key).size());
        if (!d.dragPicture.isEmpty()) wanted.emplace_back(d.dragPicture, natural(d.dragPicture));
    }
    // fill skips pairs already cached and duplicates within the list.
    cache_.fill(wanted, dpr_);
}

void ScreenPainter::paintPicture(QPainter& p, const QString& key, const QRect& target) {
    if (key.isEmpty() || target.isEmpty()) return;
    // A size that prepare did not cover is rendered here; a missing file gives a null pixmap.
    const QPixmap& pixmap = cache_.get(key, target.size(), dpr_);
    if (!pixmap.isNull()) p.drawPixmap(target.topLeft(), pixmap);
}

void ScreenPainter::paintDimmedPicture(QPainter& p, const QString& key, const QRect& target) {
    if (key.isEmpty() || target.isEmpty()) return;
    // Washed out but opaque: a translucent picture would let whatever the
    // page prints beneath it show through.
    const QString dimmedKey = key + QStringLiteral("#dimmed");
    // The variant is keyed by target size as well, so each size is washed once.
    const QPixmap* dimmed = cache_.find(dimmedKey, target.size());
    if (!dimmed) {
        // Painting on this copy detaches it, so the cached original stays unwashed.
        QPixmap pixmap = cache_.get(key, target.size(), dpr_);
        if (pixmap.isNull()) return;
        QPainter wash(&pixmap);
        // SourceAtop whitens only where the picture has ink; transparent areas stay transparent.
        wash.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        wash.fillRect(QRect(QPoint(), pixmap.size()), QColor(255, 255, 255, 150));
        wash.end();
        dimmed = &cache_.put(dimmedKey, target.size(), std::move(pixmap));
    }
    p.drawPixmap(target.topLeft(), *dimmed);
}

void ScreenPainter::paintScreen(QPainter& p, const rt::Screen& screen) {
    const auto& design = screen.design();
    // The client area starts at twip origin (0,0) of the screen.
    QRect client = mapping_.rect({0, 0, design.client().width, design.client().height});
    p.fillRect(client, toQColor(design.backColour()));
    if (!design.background().isEmpty()) {
        QSize natural = PictureLibrary::instance().naturalSize(design.background());
        // The background is drawn at natural size from the client's top-left and clipped to the
        // client.
        QRect target(client.topLeft(), mapping_.size(natural.width() * rt::kTwipsPerPixel,
                                                     natural.height() * rt::kTwipsPerPixel));
        p.save();
        p.setClipRect(client, Qt::IntersectClip);
        paintPicture(p, design.background(), target);
        p.restore();
    }
    // -1 names the root container.
    paintChildren(p, screen, -1);
    paintDrag(p, screen);
}

void ScreenPainter::paintChildren(QPainter& p, const rt::Screen& screen, int container) {
    const auto& kids = screen.cls().childrenOf(container);
    // Lower-layer kinds are painted in a first pass and upper-layer kinds in a second. So upper
    // always covers lower, whatever the child order. Native kinds are skipped because they are
    // real widgets.
    for (bool upper : {false, true}) {
        for (int index : kids) {
            const rt::Control* c = screen.control(index);
            if (!c || rt::isUpperLayer(c->kind()) != upper || !c->visible()) continue;
            if (rt::isNativeKind(c->kind())) continue;
            paintControl(p, *c);
        }
    }
}

void ScreenPainter::paintControl(QPainter& p, const rt::Control& c) {
    const auto& d = c.design();
    QRect r = deviceRect(c);
    // Hover is decided by identity with the runtime's hovered control.
    bool hovered = runtime_.hovered() == &c;
    switch (c.kind()) {
    case rt::Kind::Image: {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        paintPicture(p, d.picture, pictureRect(c, d.picture));
        p.restore();
        break;
    }
    case rt::Kind::Label: {
        if (!d.transparent) p.fillRect(r, toQColor(d.backColour));
        if (c.caption().isEmpty()) break;
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.setFont(toQFont(d.font, mapping_.scale));
        p.setPen(toQColor(d.foreColour));
        // Any other setting falls back to left and top.
        Qt::Alignment align = d.align == rt::Align::Centre  ? Qt::AlignHCenter
                              : d.align == rt::Align::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        Qt::Alignment valign = d.valign == rt::VAlign::Centre   ? Qt::AlignVCenter
                               : d.valign == rt::VAlign::Bottom ? Qt::AlignBottom
                                                                : Qt::AlignTop;
        CaptionLayout(c.caption(), p.font(), r, align | valign, p.device()).draw(p);
        p.restore();
        break;
    }
    case rt::Kind::Line: {
        rt::Point o = c.origin();
        // Design endpoints are box-relative, so the origin's offset from the box is added.
        int dx = o.x - c.box().left, dy = o.y - c.box().top;
        QPen pen(toQColor(d.foreColour));
        pen.setWidthF(std::max(1.0, d.lineWidth * rt::kTwipsPerPixel * mapping_.scale));
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen);
        // Ends are computed in floating point from offset and scale rather than through the
        // integer mapping, which keeps antialiased ends exact.
        p.drawLine(QPointF(mapping_.offset.x() + (d.x1 + dx) * mapping_.scale,
                           mapping_.offset.y() + (d.y1 + dy) * mapping_.scale),
                   QPointF(mapping_.offset.x() + (d.x2 + dx) * mapping_.scale,
                           mapping_.offset.y() + (d.y2 + dy) * mapping_.scale));
        p.restore();
        break;
    }
    case rt::Kind::Button: {
        p.save();
        const bool enabled = c.effectivelyEnabled();
        if (!d.picture.isEmpty()) {
            // The hover picture is used only when one is set.
            const QString& key = hovered && !d.hoverPicture.isEmpty() ? d.hoverPicture : d.picture;
            if (enabled)
                paintPicture(p, key, pictureRect(c, key));
            else
                paintDimmedPicture(p, key, pictureRect(c, key));
        } else {
            // A colour button fades by opacity. A picture button uses an opaque washed picture
            // instead.
            if (!enabled) p.setOpacity(0.5);
            bool hoverColours = hovered && d.hasHoverColours;
            p.fillRect(r, toQColor(hoverColours ? d.hoverBackColour : d.backColour));
            QColor edge = d.border ? toQColor(d.borderColour) : QColor(0x80, 0x80, 0x80);
            // Hovering without hover colours shows a fixed blue edge.
            if (hovered && !d.hasHoverColours) edge = QColor(0x1c, 0x6e, 0xd6);
            // The edge is 15 twips scaled, at least one pixel.
            p.setPen(QPen(edge, std::max(1.0, 15 * mapping_.scale)));
            // The half-pixel inset keeps the stroke inside r.
            p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (!c.caption().isEmpty()) {
            p.setFont(toQFont(d.font, mapping_.scale));
            p.setPen(toQColor(hovered && d.hasHoverColours ? d.hoverForeColour : d.foreColour));
            // Button captions are always centred on both axes.
            CaptionLayout(c.caption(), p.font(), r, Qt::AlignCenter, p.device()).draw(p);
        }
        p.restore();
        break;
    }
    case rt::Kind::PictureBox: {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        // The face is filled unless a picture is set and the box is transparent.
        if (d.picture.isEmpty() || !d.transparent) p.fillRect(r, toQColor(d.backColour));
        paintPicture(p, d.picture, pictureRect(c, d.picture));
        // Children are drawn inside the box's clip, and before the border so the border lies on
        // top.
        paintChildren(p, c.screen(), c.index());
        if (d.border) {
            p.setPen(QPen(toQColor(d.borderColour), 1));
            p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        p.restore();
        break;
    }
    default:
        break;
    }
}

QRect ScreenPainter::dragRect(const rt::Screen& screen) const {
    const auto& drag = runtime_.drag();
    rt::Control* source = drag.source.get();
    // The result is empty unless the drag source is alive and the drag is over this screen.
    if (!source || drag.screen != &screen) return {};
    const auto& d = source->design();
    if (!d.dragPicture.isEmpty()) {
        QSize n = PictureLibrary::instance().naturalSize(d.dragPicture);
        QSize size = mapping_.size(n.width() * rt::kTwipsPerPixel, n.height() * rt::kTwipsPerPixel);
        QPoint centre(mapping_.x(drag.at.x), mapping_.y(drag.at.y));
        // A drag picture is centred on the pointer. A 40x30 picture at (100,100) starts at
        // (80,85).
        return QRect(centre - QPoint(size.width() / 2, size.height() / 2), size);
    }
    rt::Rect box = source->absoluteBox();
    // Without a drag picture, the source box moves so that its grab point stays under the pointer.
    return mapping_.rect({drag.at.x - drag.grab.x, drag.at.y - drag.grab.y, box.width, box.height});
}

void ScreenPainter::paintDrag(QPainter& p, const rt::Screen& screen) {
    QRect r = dragRect(screen);
    if (r.isEmpty()) return;
    // A non-empty rectangle means dragRect found the source alive.
    const auto& d = runtime_.drag().source.get()->design();
    if (!d.dragPicture.isEmpty()) {
        paintPicture(p, d.dragPicture, r);
        return;
    }
    // No drag picture: the outline of the piece follows the pointer.
    p.save();
    QPen pen(Qt::black, 2, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The one-pixel inset keeps the 2-pixel dotted pen near r; the surface invalidates r with a
    // 2-pixel margin.
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.restore();
}

} // namespace ui
