/*
 * Shared drawing helpers: checks against the sheet's key colour, painter and pen setup, the house
 * font, lit gradients, and shape and text painters built on them. LooksLikeKey treats a colour as
 * the key if either of two RGB565 conversions gives the key's 565 value. AvoidKey and
 * ScrubKeyColour use that test to lower green in such colours. The shape, shadow, bevel, gloss and
 * text painters each save and restore the painter, so their pen and brush changes never reach the
 * caller.
 */
#include "assets/art/style.h"

#include <QImage>
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

namespace kelmot::art {

// For example, red 128 becomes (3968 + 127) / 255 = 16 by rounding, where a plain shift of 128 >>
// 3 also gives 16. The two routes can differ by one for other values.
bool LooksLikeKey(QRgb c) {
    if (Rgb565(c) == kKeyRgb565)
        return true;
    // Rounded conversion: channel * 31 / 255 (or * 63 / 255) to the nearest whole number.
    const int r = (qRed(c) * 31 + 127) / 255;
    const int g = (qGreen(c) * 63 + 127) / 255;
    const int b = (qBlue(c) * 31 + 127) / 255;
    return quint16((r << 11) | (g << 5) | b) == kKeyRgb565;
}

// Only green is capped; red, blue and alpha are returned as they were.
QRgb AvoidKey(QRgb c) {
    if (!LooksLikeKey(c))
        return c;
    // Push green down below both conversions' reach; the shift is too small to see.
    return qRgba(qRed(c), qGreen(c) > 199 ? 199 : qGreen(c), qBlue(c), qAlpha(c));
}

void PrepareAntialiased(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QPen OutlinePen(qreal width) {
    QPen pen(pal::outline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QFont ArtFont(int pixelSize, bool bold) {
    // Hinting is off and antialiasing preferred, so glyph shapes stay smooth when they become
    // paths.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A diagonal gradient where contrast is a percentage: contrast 30 gives lighter(130) at the
// top-left and darker(130) at the bottom-right.
QLinearGradient LitGradient(const QRectF& r, const QColor& base, int contrast) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, base.lighter(100 + contrast));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(100 + contrast));
    return g;
}

// The focal point is moved up and left by 22% of each side, and the radius is 62% of the longer
// side. The highlight uses twice the contrast of the shadow side.
QRadialGradient LitRadial(const QRectF& r, const QColor& base, int contrast) {
    const QPointF focal(r.center().x() - r.width() * 0.22, r.center().y() - r.height() * 0.22);
    QRadialGradient g(r.center(), qMax(r.width(), r.height()) * 0.62, focal);
    g.setColorAt(0.0, base.lighter(100 + contrast * 2));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(100 + contrast));
    return g;
}

void CastShadow(QPainter& p, const QPainterPath& shape, QPointF offset) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::shadow);
    p.drawPath(shape.translated(offset));
    p.restore();
}

// The gradient is fitted to the shape's bounding box.
void ShadedShape(QPainter& p, const QPainterPath& shape, const QColor& base, int contrast) {
    p.save();
    p.setPen(OutlinePen());
    p.setBrush(LitGradient(shape.boundingRect(), base, contrast));
    p.drawPath(shape);
    p.restore();
}

void ShadedRect(QPainter& p, const QRectF& r, const QColor& base, qreal radius, int contrast) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    ShadedShape(p, path, base, contrast);
}

void ShadedEllipse(QPainter& p, const QRectF& r, const QColor& base, int contrast) {
    p.save();
    p.setPen(OutlinePen());
    p.setBrush(LitRadial(r, base, contrast));
    p.drawEllipse(r);
    p.restore();
}

void Bevel(QPainter& p, const QPainterPath& shape, qreal width, const QColor& light, const QColor& dark) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    // The shape minus a copy moved down-right leaves its top-left rim in light; the opposite
    // subtraction leaves the bottom-right rim in dark.
    p.drawPath(shape.subtracted(shape.translated(width, width)));
    p.setBrush(dark);
    p.drawPath(shape.subtracted(shape.translated(-width, -width)));
    p.restore();
}

void Gloss(QPainter& p, const QRectF& r, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    // White fades to transparent from the centre, with radius half the longer side.
    QRadialGradient g(r.center(), qMax(r.width(), r.height()) / 2);
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(g);
    p.drawEllipse(r);
    p.restore();
}

void OutlinedText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& fill,
                  const QColor& edge, qreal edgeWidth) {
    const QFont font = ArtFont(pixelSize, true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(r.center() - box.center());
    p.save();
    // The pen is doubled because the fill covers the inner half of the stroke, leaving edgeWidth
    // visible outside the glyphs.
    QPen pen(edge, edgeWidth * 2);
    pen.setJoinStyle(Qt::RoundJoin);
    p.strokePath(path, pen);
    p.fillPath(path, fill);
    p.restore();
}

void ScrubKeyColour(QImage& image) {
    // Other formats are replaced in place with an ARGB32 copy, so each scanline can be read as
    // QRgb.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = AvoidKey(line[x]);
    }
}

} // namespace kelmot::art
