/*
 * Keeps the mini-map as its own RGB image, into which PlotMiniMapCell paints one dot per cell,
 * together with a floating view frame that SetViewFrame moves. paintEvent copies only the dirty
 * part of the image, then draws the frame rounded to whole pixels.
 */
#include "editor/mini_map.h"

#include "editor/cell_colours.h"
#include "editor/map_canvas.h"
#include "editor/mouse_input.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <stdexcept>

namespace kelmot::editor {

namespace {
const QColor kFrameColour(255, 0, 0);
constexpr int kPenWidth = 6;
} // namespace

MiniMap::MiniMap(QWidget* parent) : MouseSurface(parent) {
    setObjectName("Picture3");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MiniMap::Clear(int mapWidth, int mapHeight) {
    picture_ = QImage(kMiniMapCellPixels * mapWidth, kMiniMapCellPixels * mapHeight, QImage::Format_RGB32);
    // When no image of that size can be made, the result is a null image, which is turned into an
    // exception.
    if (picture_.isNull())
        throw std::runtime_error("no memory for the mini-map");
    picture_.fill(kMiniMapBackground);
    resize(picture_.size());
    update();
}

void MiniMap::PlotMiniMapCell(int x, int y, int code) {
    // A code without a class colour is drawn in the colour of the previous dot.
    if (const auto colour = MiniMapColour(code))
        pen_ = *colour;
    // A zero-length line with the 6-pixel pen: a 6 × 6 square centred on the cell's corner.
    const QRect dot(kMiniMapCellPixels * x - kPenWidth / 2, kMiniMapCellPixels * y - kPenWidth / 2, kPenWidth,
                    kPenWidth);
    // Dots on the top and left edges are clipped: for cell (0, 0) the dot spans (-3, -3) to (2,
    // 2), and only (0, 0) to (2, 2) is painted.
    const QRect clipped = dot & picture_.rect();
    if (clipped.isEmpty())
        return;
    const QRgb rgb = pen_.rgb();
    for (int py = clipped.top(); py <= clipped.bottom(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(picture_.scanLine(py));
        for (int px = clipped.left(); px <= clipped.right(); ++px)
            line[px] = rgb;
    }
    update(clipped);
}

QRect MiniMap::ViewFrameRect() const {
    return QRect(MouseMath::RoundHalfEven(frame_.x()), MouseMath::RoundHalfEven(frame_.y()),
                 MouseMath::RoundHalfEven(frame_.width()), MouseMath::RoundHalfEven(frame_.height()));
}

void MiniMap::SetViewFrame(const QRectF& frame) {
    if (frame == frame_)
        return;
    // Both the old and the new frame are repainted, each grown by one pixel to cover rounding.
    update(ViewFrameRect().adjusted(-1, -1, 1, 1));
    frame_ = frame;
    update(ViewFrameRect().adjusted(-1, -1, 1, 1));
}

void MiniMap::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
    p.setPen(QPen(kFrameColour, 1));
    p.setBrush(Qt::NoBrush);
    const QRect frame = ViewFrameRect();
    if (frame.width() > 0 && frame.height() > 0)
        p.drawRect(frame.adjusted(0, 0, -1, -1));
}

} // namespace kelmot::editor
