// The mini-map (Picture3): 6 pixels a cell, a dot of the class colour per cell, which it keeps
// as a picture of its own, and the red rectangle of the visible part of the canvas (Shape1).
#pragma once

#include "editor/mouse_surface.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QMouseEvent;
class QPaintEvent;

namespace kelmot::editor {

class MiniMap : public MouseSurface {
    Q_OBJECT

public:
    explicit MiniMap(QWidget* parent);

    // A clear picture for a map of w × h cells; the widget takes its size.
    void Clear(int mapWidth, int mapHeight);
    // Sets the pen by the code's class and draws the 6-pixel dot centred on (6x, 6y).
    void PlotMiniMapCell(int x, int y, int code);
    // Shape1, in mini-map pixels.
    void SetViewFrame(const QRectF& frame);
    QRect ViewFrameRect() const;
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;      // the dots, kept between repaints
    QColor pen_{0, 0, 0}; // the pen colour, kept from dot to dot
    QRectF frame_;        // Shape1
};

} // namespace kelmot::editor
