/*
 * Handles the mouse on the canvas (Picture2), the mini-map (Picture3) and the palette (Picture5)
 * as arithmetic on a CanvasPlace and the pointer rectangle. Left drags on the canvas place objects
 * cell by cell, and right drags pan the canvas. The mini-map turns its points into canvas points
 * and then reuses the canvas handlers.
 */
#include "editor/mouse_input.h"

#include "editor/map_model.h"

#include <cmath>

namespace kelmot::editor {

int MouseMath::RoundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

float MouseMath::MiniMapToCanvas(double miniMapCoordinate) {
    // Scales between the two cell sizes: at 6 mini-map pixels and 64 canvas pixels a cell, x = 9
    // becomes 96.
    return static_cast<float>(miniMapCoordinate) / static_cast<float>(kMiniMapCellPixels) *
           static_cast<float>(kCellPixels);
}

QRectF MouseMath::ViewFrame(int canvasLeft, int canvasTop, int viewW, int viewH) {
    const float cell = static_cast<float>(kCellPixels);
    const float dot = static_cast<float>(kMiniMapCellPixels);
    // canvas.left is zero or negative once scrolled, so its negation is the visible left edge;
    // left = -640 gives a frame left of 60.
    return QRectF(-static_cast<float>(canvasLeft) / cell * dot, -static_cast<float>(canvasTop) / cell * dot,
                  static_cast<float>(viewW) / cell * dot, static_cast<float>(viewH) / cell * dot);
}

void EdgeScroll(CanvasPlace& p, float x, float y) {
    // Each side is tested separately: near an edge, within one cell, and with map still beyond
    // that edge, the canvas moves by kEdgeScrollStep.
    if (x > static_cast<float>(-p.left + p.viewW - kCellPixels) && p.left > p.viewW - p.canvasW)
        p.left -= kEdgeScrollStep;
    if (x < static_cast<float>(-p.left + kCellPixels) && p.left < 0)
        p.left += kEdgeScrollStep;
    if (y > static_cast<float>(-p.top + p.viewH - kCellPixels) && p.top > p.viewH - p.canvasH)
        p.top -= kEdgeScrollStep;
    if (y < static_cast<float>(-p.top + kCellPixels) && p.top < 0)
        p.top += kEdgeScrollStep;
}

void MouseInput::ResetCanvas() {
    canvas.left = 0;
    canvas.top = 0;
    canvas.canvasW = kCellPixels * doc_.mapWidth();
    canvas.canvasH = kCellPixels * doc_.mapHeight();
}

void MouseInput::SizePointerFor(int object) {
    // Room blocks 0..3 (objects 2..5) take 3 × 4 cells and blocks 4..7 take 4 × 3; every other
    // object takes one cell.
    if (object >= kObjectRoomFirst && object <= kObjectRoomFirst + 3)
        pointer.setSize(QSize(3 * kCellPixels, 4 * kCellPixels));
    else if (object >= kObjectRoomFirst + 4 && object <= kObjectRoomLast)
        pointer.setSize(QSize(4 * kCellPixels, 3 * kCellPixels));
    else
        pointer.setSize(QSize(kCellPixels, kCellPixels));
}

void MouseInput::MovePointerToCellOf(float x, float y) {
    pointer.moveTo(kCellPixels * MouseMath::CellOf(x), kCellPixels * MouseMath::CellOf(y));
}

void MouseInput::Picture2_MouseDown(int button, float x, float y) {
    if (button == ButtonRight) {
        dragStartX = x;
        dragStartY = y;
    } else if (button == ButtonLeft) {
        Picture2_MouseMove(button, x, y);
    }
}

void MouseInput::Picture2_MouseMove(int button, float x, float y) {
    if (button == ButtonLeft) {
        const int cx = MouseMath::CellOf(x);
        const int cy = MouseMath::CellOf(y);
        // Cells within two of the border are never drawn on, which keeps the ring laid by
        // ReplaceMap; on a 5 × 5 map only cell (2, 2) can be drawn.
        if (cx < 2 || cy < 2 || cx >= doc_.mapWidth() - 2 || cy >= doc_.mapHeight() - 2)
            return;
        // A move inside the same cell places nothing, so neither the cell nor the scroll repeats
        // while the mouse stays within one cell.
        if (cx != lastCellX || cy != lastCellY) {
            doc_.PlaceObject(cx, cy);
            lastCellX = cx;
            lastCellY = cy;
            EdgeScroll(canvas, x, y);
        }
        pointer.moveTo(kCellPixels * cx, kCellPixels * cy);
    } else if (button == ButtonRight) {
        // Adds the point's offset from the press position to the canvas position.
        canvas.left = MouseMath::RoundHalfEven(static_cast<float>(canvas.left) + x - dragStartX);
        canvas.top = MouseMath::RoundHalfEven(static_cast<float>(canvas.top) + y - dragStartY);
        MovePointerToCellOf(x, y);
    } else {
        MovePointerToCellOf(x, y);
    }
}

void MouseInput::Picture3_MouseDown(int button, float x, float y) {
    if (button == ButtonLeft)
        Picture2_MouseDown(button, MouseMath::MiniMapToCanvas(x), MouseMath::MiniMapToCanvas(y));
}

void MouseInput::Picture3_MouseMove(int button, float x, float y) {
    if (button == ButtonNone)
        return;
    // Any pressed button centres the view on the canvas point under the mini-map point.
    canvas.left =
        MouseMath::RoundHalfEven(-MouseMath::MiniMapToCanvas(x) + static_cast<float>(canvas.viewW) / 2);
    canvas.top =
        MouseMath::RoundHalfEven(-MouseMath::MiniMapToCanvas(y) + static_cast<float>(canvas.viewH) / 2);
    if (button == ButtonLeft)
        Picture2_MouseMove(button, MouseMath::MiniMapToCanvas(x), MouseMath::MiniMapToCanvas(y));
}

void MouseInput::Picture5_MouseDown(int /*button*/, float /*x*/, float y) {
    paletteDragY = y;
}

void MouseInput::Picture5_MouseMove(int button, float /*x*/, float y) {
    if (button != ButtonNone)
        paletteTop = MouseMath::RoundHalfEven(static_cast<float>(paletteTop) + y - paletteDragY);
}

} // namespace kelmot::editor
