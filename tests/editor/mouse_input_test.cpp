/*
 * Tests the editor's mouse handling: MouseMath's conversions from pointer positions to cells and
 * from mini-map to canvas, the edge scroll, and the MouseInput handlers for the canvas (Picture2),
 * the mini-map (Picture3) and the palette column (Picture5). MouseRig pairs a MapDocument holding
 * a blank map with a MouseInput bound to it, in a fixed 640 × 480 view. Cell values and undo
 * counts show what an event placed. canvas.left/top, paletteTop, lastCellX and pointer show what
 * it moved. A second block samples the mini-map colour classes.
 */
#include "common/tiles.h"
#include "editor/cell_colours.h"
#include "editor/map_model.h"
#include "editor/mouse_input.h"

#include <gtest/gtest.h>

namespace kelmot::editor::testing {
namespace {

// Exact halves go to the even neighbour (2.5 → 2, −1.5 → −2). CellOf rounds this way and then
// divides by 64 towards zero, so 62.5 → 62 → cell 0 while 63.5 → 64 → cell 1, and −10 → cell 0 but
// −70 → cell −1.
TEST(MouseMath, RoundsHalvesToEvenAndDividesTowardsZero) {
    const std::pair<double, int> rounding[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},
                                               {-0.5, 0}, {-1.5, -2}, {63.49, 63}};
    for (const auto& [in, out] : rounding)
        EXPECT_EQ(MouseMath::RoundHalfEven(in), out) << in;
    const std::pair<double, int> cells[] = {{0, 0},     {63, 0},    {63.5, 1}, {62.5, 0}, {64, 1},
                                            {127.4, 1}, {127.5, 2}, {-10, 0},  {-64, -1}, {-70, -1}};
    for (const auto& [in, out] : cells)
        EXPECT_EQ(MouseMath::CellOf(in), out) << in;
}

// Mini-map points scale by 64/6 in float: 11 → 117.33, still cell 1, and 12 → exactly 128, cell 2.
// ViewFrame goes the other way: offset −640, −96 gives a frame at 640/64 × 6 = 60 and 96/64 × 6 =
// 9.
TEST(MouseMath, MiniMapPointsAndViewFrameInSinglePrecision) {
    EXPECT_EQ(MouseMath::MiniMapToCanvas(3), 32.0f);
    EXPECT_EQ(MouseMath::MiniMapToCanvas(7), 7.0f / 6.0f * 64.0f);
    EXPECT_EQ(MouseMath::CellOf(MouseMath::MiniMapToCanvas(11)), 1); // 117.33
    EXPECT_EQ(MouseMath::CellOf(MouseMath::MiniMapToCanvas(12)), 2); // 128
    const QRectF frame = MouseMath::ViewFrame(-640, -96, 700, 500);
    EXPECT_FLOAT_EQ(frame.x(), 60.0f);
    EXPECT_FLOAT_EQ(frame.y(), 9.0f);
    EXPECT_FLOAT_EQ(frame.width(), 700.0f / 64.0f * 6.0f);
    EXPECT_FLOAT_EQ(frame.height(), 500.0f / 64.0f * 6.0f);
}

// The points are canvas coordinates: with left −640, x 1230 lies 590 pixels into the view. A point
// whose view position passes 576 across or 416 down (64 short of the view's far edges) slides the
// canvas 32 that way. One close to the left or top edge (8 or 36 here) slides it 32 back. There is
// no step when that side of the canvas is already fully shown, and 576 and 416 themselves do not
// count.
TEST(MouseMath, EdgeScrollSlidesHalfACellNeverBeyondTheCanvas) {
    struct Case {
        int left, top;
        float x, y;
        int newLeft, newTop;
    };
    // View 640 × 480 on a canvas of 1280 × 1280.
    const Case cases[] = {
        {0, 0, 300, 200, 0, 0},         // well inside
        {0, 0, 600, 200, -32, 0},       // near the right edge
        {-640, 0, 1230, 200, -640, 0},  // right edge of the canvas already shown
        {0, 0, 20, 200, 0, 0},          // left edge of the canvas shown
        {-32, 0, 40, 200, 0, 0},        // near the left edge
        {0, 0, 300, 430, 0, -32},       // near the bottom
        {0, -800, 300, 1250, 0, -800},  // bottom of the canvas shown
        {-64, -64, 100, 100, -32, -32}, // near the top-left corner
        {0, 0, 577, 417, -32, -32},     // just past both limits
        {0, 0, 576, 416, 0, 0},         // exactly on them
    };
    for (const Case& c : cases) {
        CanvasPlace place{c.left, c.top, 640, 480, 1280, 1280};
        EdgeScroll(place, c.x, c.y);
        EXPECT_EQ(place.left, c.newLeft) << c.x << "," << c.y;
        EXPECT_EQ(place.top, c.newTop) << c.x << "," << c.y;
    }
}

// doc is declared before mouse, so the document exists when MouseInput is given it. The view size
// is set after ResetCanvas, and the tests expect left and top to start at 0.
struct MouseRig {
    MapDocument doc;
    MouseInput mouse{doc};
    MouseRig(int w = 20, int h = 20) {
        doc.StartWithMap(EditorMap(w, h), std::nullopt);
        mouse.ResetCanvas();
        mouse.canvas.viewW = 640;
        mouse.canvas.viewH = 480;
    }
};

// x from 140 to 400 crosses cells 2 to 6 of row 3, several moves per cell. Inside one
// BeginStroke/EndStroke pair the whole drag is one undo step, and the pointer ends on cell 6: 6 ×
// 64, 3 × 64.
TEST(MouseInput, LeftDragFillsEveryCellEnteredOnceAndStaysInsideTheRing) {
    MouseRig rig;
    rig.doc.selectedObject = TileCrate;
    rig.doc.BeginStroke();
    for (float x = 140; x < 420; x += 20)
        rig.mouse.Picture2_MouseMove(ButtonLeft, x, 200);
    rig.doc.EndStroke();
    for (int cx = 2; cx <= 6; ++cx)
        EXPECT_EQ(rig.doc.CellAt(cx, 3), TileCrate) << cx;
    EXPECT_EQ(rig.doc.undoStack().count(), 1) << "one stroke is one step";
    EXPECT_EQ(rig.mouse.lastCellX, 6);
    EXPECT_EQ(rig.mouse.pointer, QRect(384, 192, 64, 64));

    // The margin and the ring: nothing placed, the pointer rectangle stays.
    rig.mouse.Picture2_MouseMove(ButtonLeft, 100, 200);
    rig.mouse.Picture2_MouseMove(ButtonLeft, 18 * 64 + 5, 200);
    rig.mouse.Picture2_MouseMove(ButtonLeft, 300, 60);
    // Column 1 (x 100) and column 18 (x 1157) are the ring of a 20-wide map, and y 60 is row 0.
    // None of them places anything or moves the pointer.
    EXPECT_EQ(rig.doc.CellAt(1, 3) == TileCrate || rig.doc.CellAt(18, 3) == TileCrate, false);
    EXPECT_EQ(rig.mouse.pointer, QRect(384, 192, 64, 64));
}

// A press on the cell placed last is ignored even with another object chosen, until a press lands
// on a different cell.
TEST(MouseInput, LastCellIsNeverResetSoTheSameCellNeedsAnotherCellFirst) {
    MouseRig rig;
    rig.doc.selectedObject = TileCrate;
    rig.mouse.Picture2_MouseDown(ButtonLeft, 200, 200); // cell (3, 3)
    rig.doc.selectedObject = TileMoney;
    rig.mouse.Picture2_MouseDown(ButtonLeft, 210, 210);
    EXPECT_EQ(rig.doc.CellAt(3, 3), TileCrate);
    rig.mouse.Picture2_MouseDown(ButtonLeft, 300, 210); // cell (4, 3)
    rig.mouse.Picture2_MouseDown(ButtonLeft, 210, 210);
    EXPECT_EQ(rig.doc.CellAt(3, 3), TileMoney);
    // Both start at (0, 0), a cell no left click can reach, and a new map keeps them.
    rig.doc.ReplaceMap(EditorMap(10, 10), std::nullopt, "Nový");
    EXPECT_EQ(rig.mouse.lastCellX, 3);
}

// Edge scrolling happens only with a placement. A ring cell or a repeat of the same cell leaves
// the canvas where it is, so view x 600 slides it once.
TEST(MouseInput, PlacementNearTheViewEdgeScrollsOnceAndMovesThePointer) {
    MouseRig rig;
    rig.doc.selectedObject = TileCrate;
    rig.mouse.Picture2_MouseMove(ButtonLeft, 600, 100); // cell (9, 1): the ring, nothing happens
    EXPECT_EQ(rig.mouse.canvas.left, 0);
    rig.mouse.Picture2_MouseMove(ButtonLeft, 600, 150); // cell (9, 2), near the right edge
    EXPECT_EQ(rig.mouse.canvas.left, -32);
    rig.mouse.Picture2_MouseMove(ButtonLeft, 610, 150); // same cell: no second step
    EXPECT_EQ(rig.mouse.canvas.left, -32);
    EXPECT_EQ(rig.mouse.pointer.topLeft(), QPoint(576, 128));
}

// Each right-drag move adds the move point minus the press point, both canvas coordinates, to the
// offset, with no clamping: 100 − 500 = −400, then −400 + (−3000 − 500) = −3900. −3000 / 64
// truncates to −46, so the pointer sits at −2944.
TEST(MouseInput, RightDragHasNoLimitsAndOtherButtonsOnlyMoveThePointer) {
    MouseRig rig;
    rig.mouse.Picture2_MouseDown(ButtonRight, 500, 400);
    rig.mouse.Picture2_MouseMove(ButtonRight, 100, 100);
    EXPECT_EQ(rig.mouse.canvas.left, -400);
    EXPECT_EQ(rig.mouse.canvas.top, -300);
    rig.mouse.Picture2_MouseMove(ButtonRight, -3000, 100);
    EXPECT_EQ(rig.mouse.canvas.left, -3900) << "the canvas may leave the view entirely";
    EXPECT_EQ(rig.mouse.pointer.topLeft(), QPoint(-2944, 64));
    rig.mouse.Picture2_MouseMove(ButtonOther, 130, 70);
    EXPECT_EQ(rig.mouse.pointer.topLeft(), QPoint(128, 64));
    EXPECT_EQ(rig.mouse.canvas.left, -3900);
    EXPECT_EQ(rig.doc.undoStack().count(), 0);
}

// A left press at mini-map (60, 30) draws on cell (10, 5), and the edge rule alone slides left,
// because canvas x 640 is past 576. A right press draws nothing. Moves with a button held centre
// the view on the scaled point (1280 − 320, 960 − 240), and left moves also draw.
TEST(MouseInput, MiniMapClickDrawsWithoutCentringAndDragCentres) {
    MouseRig rig(40, 40);
    rig.doc.selectedObject = TileMoney;
    rig.mouse.Picture3_MouseDown(ButtonLeft, 60, 30); // canvas (640, 320): cell (10, 5)
    EXPECT_EQ(rig.doc.CellAt(10, 5), TileMoney);
    EXPECT_EQ(rig.mouse.canvas.left, -32) << "only the edge rule moves it";
    rig.mouse.Picture3_MouseDown(ButtonRight, 90, 90);
    EXPECT_EQ(rig.doc.CellAt(15, 15), TileFloor);

    rig.mouse.Picture3_MouseMove(ButtonRight, 120, 90); // canvas (1280, 960)
    EXPECT_EQ(rig.mouse.canvas.left, -1280 + 320);
    EXPECT_EQ(rig.mouse.canvas.top, -960 + 240);
    EXPECT_EQ(rig.doc.CellAt(20, 15), TileFloor);
    rig.mouse.Picture3_MouseMove(ButtonLeft, 121, 91); // draws there as well
    EXPECT_EQ(rig.doc.CellAt(20, 15), TileMoney);
    rig.mouse.Picture3_MouseMove(ButtonNone, 10, 10);
    // The move without a button keeps the centring of the last left move: 91 / 6 × 64 = 970.67,
    // rounded to 971.
    EXPECT_EQ(rig.mouse.canvas.top, -MouseMath::RoundHalfEven(91.0f / 6 * 64) + 240);
}

// Each held move adds the move y minus the press y: 100 − 300 = −200, then −100 twenty times to
// −2200. A move without a button changes nothing, and no bound applies.
TEST(MouseInput, PaletteColumnFollowsThePointerWithoutLimits) {
    MouseRig rig;
    rig.mouse.Picture5_MouseDown(ButtonLeft, 5, 300);
    rig.mouse.Picture5_MouseMove(ButtonLeft, 5, 100);
    EXPECT_EQ(rig.mouse.paletteTop, -200);
    rig.mouse.Picture5_MouseMove(ButtonNone, 5, 0);
    EXPECT_EQ(rig.mouse.paletteTop, -200);
    for (int i = 0; i < 20; ++i)
        rig.mouse.Picture5_MouseMove(ButtonLeft, 5, 200);
    EXPECT_EQ(rig.mouse.paletteTop, -2200);
}

// Objects 1 and 135 take one cell, 2 and 5 a rectangle 3 cells wide and 4 high, 6 and 9 one 4 wide
// and 3 high.
TEST(MouseInput, PointerRectangleFitsTheChosenObject) {
    MouseRig rig;
    const std::pair<int, QSize> sizes[] = {{1, {64, 64}},   {2, {192, 256}}, {5, {192, 256}},
                                           {6, {256, 192}}, {9, {256, 192}}, {135, {64, 64}}};
    for (const auto& [object, size] : sizes) {
        rig.mouse.SizePointerFor(object);
        EXPECT_EQ(rig.mouse.pointer.size(), size) << object;
    }
}

} // namespace
} // namespace kelmot::editor::testing

namespace kelmot::editor::testing {
namespace {

// The pairs sample the ends of each colour class, and 133 is green though it comes after the blue
// 124 to 127. Codes outside every class, such as −1, 139 and 182, give an empty optional.
TEST(MiniMapColours, ClassesAreTestedInTheirOrder) {
    const std::pair<int, QColor> table[] = {
        {0, kMiniMapBackground},  {1, QColor(0, 0, 0)},       {22, QColor(0, 0, 0)},
        {23, QColor(128, 0, 0)},  {29, QColor(128, 0, 0)},    {30, QColor(0, 128, 0)},
        {114, QColor(0, 128, 0)}, {124, QColor(0, 0, 255)},   {127, QColor(0, 0, 255)},
        {133, QColor(0, 128, 0)}, {134, QColor(0, 128, 128)}, {135, QColor(255, 0, 0)},
        {138, QColor(255, 0, 0)}};
    for (const auto& [code, colour] : table) {
        ASSERT_TRUE(MiniMapColour(code).has_value()) << code;
        EXPECT_EQ(*MiniMapColour(code), colour) << code;
    }
    for (int code : {-1, 139, 182})
        EXPECT_FALSE(MiniMapColour(code).has_value()) << "the pen keeps its colour for " << code;
}

} // namespace
} // namespace kelmot::editor::testing
