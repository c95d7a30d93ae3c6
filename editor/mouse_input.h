// The mouse on the map canvas, the mini-map and the palette column, without widgets: the
// arithmetic of points, cells and scrolling (MouseMath) and the state kept between events
// (MouseInput). The window hands every mouse event over in one line and then moves its
// widgets to where MouseInput says they are.
#pragma once

#include <QRect>
#include <QRectF>

namespace kelmot::editor {

class MapDocument;

// Which buttons are held: 1 left alone, 2 right alone, anything else is Other.
enum MouseButton : int { ButtonNone = 0, ButtonLeft = 1, ButtonRight = 2, ButtonOther = 4 };

inline constexpr int kCellPixels = 64;
inline constexpr int kMiniMapCellPixels = 6;
// Half a cell: one step of the edge scrolling.
inline constexpr int kEdgeScrollStep = 32;

struct MouseMath {
    // Rounds half to even, as conversions of floating values to whole numbers do.
    static int RoundHalfEven(double value);
    // Whole-number division that drops the fraction (towards zero).
    static int WholeDiv(int value, int divisor) { return value / divisor; }
    // The cell of a canvas point: both coordinates rounded, then divided by 64.
    static int CellOf(double canvasCoordinate) {
        return WholeDiv(RoundHalfEven(canvasCoordinate), kCellPixels);
    }
    // The canvas point a mini-map coordinate stands for: X / 6 · 64 in single precision.
    static float MiniMapToCanvas(double miniMapCoordinate);
    // The visible part of the canvas on the mini-map (Shape1), in single precision.
    static QRectF ViewFrame(int canvasLeft, int canvasTop, int viewW, int viewH);
};

// Where the canvas sits in the view and what it measures.
struct CanvasPlace {
    int left = 0;  // Left of the canvas in the view window, 0 or negative when scrolled
    int top = 0;   // Top of the canvas in the view window
    int viewW = 0; // the view window's inner size
    int viewH = 0;
    int canvasW = 0; // the canvas: 64 · mapWidth × 64 · mapHeight
    int canvasH = 0;
};

// Moves the canvas by half a cell towards an edge the point (X, Y) is within 64 pixels of,
// never beyond the canvas's own edge. Left and Top are read afresh for every test.
void EdgeScroll(CanvasPlace& place, float x, float y);

class MouseInput {
public:
    explicit MouseInput(MapDocument& doc) : doc_(doc) {}

    CanvasPlace canvas; // the canvas in the view window
    int lastCellX = 0;  // cell where the left button last placed an object; never reset
    int lastCellY = 0;
    float dragStartX = 0; // canvas point where the right button last went down
    float dragStartY = 0;
    float paletteDragY = 0; // Y in the palette column where a press on its background began
    int paletteTop = 0;     // top of the palette column in the palette window
    QRect pointer{0, 0, kCellPixels, kCellPixels}; // the pointer rectangle Shape2 on the canvas

    // The canvas measures the map's current size; the view shows its top-left corner.
    void ResetCanvas();
    // Option1_Click: sizes the pointer rectangle for the chosen object.
    void SizePointerFor(int object);

    void Picture2_MouseDown(int button, float x, float y);
    void Picture2_MouseMove(int button, float x, float y);
    void Picture3_MouseDown(int button, float x, float y);
    void Picture3_MouseMove(int button, float x, float y);
    void Picture5_MouseDown(int button, float x, float y);
    void Picture5_MouseMove(int button, float x, float y);

    // Shape1 on the mini-map for the current canvas place.
    QRectF ViewFrame() const {
        return MouseMath::ViewFrame(canvas.left, canvas.top, canvas.viewW, canvas.viewH);
    }

private:
    void MovePointerToCellOf(float x, float y);

    MapDocument& doc_;
};

} // namespace kelmot::editor
