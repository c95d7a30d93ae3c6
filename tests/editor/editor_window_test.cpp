/*
 * Drives a real EditorWindow over an empty temporary folder, with scripted dialogs and a recording
 * launcher in place of the desktop, and checks what it shows. Input goes through
 * QApplication::sendEvent or the window's Picture handlers. Pending events are then processed, so
 * repaints land before pixels are read from a canvas grab or from the mini-map picture. The
 * numbers rest on a 64-pixel canvas cell and a 6-pixel mini-map cell: cell (3, 3) is canvas pixel
 * 3 × 64 + 32 = 224 and mini-map pixel 18.
 */
#include "common/tiles.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "editor/cell_colours.h"
#include "editor/editor_window.h"
#include "editor/mini_map.h"
#include "editor/palette_column.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot::editor::testing {
namespace {

using kelmot::testing::TempDir;

// A window over an empty folder: no level, no tile sheet, no palette pictures.
struct WindowRig {
    TempDir dir;
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    // Declared after the members it is given, so those are constructed before the window and
    // destroyed after it.
    EditorWindow window{dialogs, launcher, dir.path(), dir.path()};

    WindowRig() {
        window.Form_Load();
        // Lets queued layout and paint events run, so each test starts from settled geometry and
        // pixels.
        QApplication::processEvents();
    }
    QColor CanvasPixel(int x, int y) const {
        // Grabs a 1 × 1 rendering of the canvas in widget coordinates, so the colour is what was
        // painted, not what the document holds.
        return window.canvas()->grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0);
    }
    QColor MiniMapPixel(int x, int y) const { return window.miniMap()->picture().pixelColor(x, y); }
    void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
        // The global position is mapped from the target's own coordinates; sendEvent delivers the
        // event at once, so the handler has run when Mouse returns.
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST(EditorWindow, StartsWithANewMapThePlainSheetAndTheHelp) {
    WindowRig rig;
    // The help box is the only box shown at start-up.
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].title, "Nápověda");
    EXPECT_FALSE(rig.window.sheetLoaded());
    EXPECT_EQ(rig.window.paletteColumn()->picturesFound(), 0);
    EXPECT_EQ(rig.window.windowTitle(), "KELMOTMAN LEVEL EDITOR[*]");
    EXPECT_FALSE(rig.window.isWindowModified());
    // A new 20 × 20 map: a 120-pixel mini-map with the ring one dot in, a 1280-pixel canvas
    // at the top-left corner, a left column 120 pixels wide.
    EXPECT_EQ(rig.window.miniMap()->size(), QSize(120, 120));
    EXPECT_EQ(rig.window.canvas()->geometry(), QRect(0, 0, 1280, 1280));
    EXPECT_EQ(rig.window.viewWindow()->x(), 140);
    // Pixel (6, 6) is cell (1, 1), the ring corner, and (108, 60) is cell 18 on the east ring
    // side; (114, 60) is the margin cell 19 and (60, 60) is floor at cell 10.
    EXPECT_EQ(rig.MiniMapPixel(6, 6), QColor(0, 0, 0));
    EXPECT_EQ(rig.MiniMapPixel(108, 60), QColor(0, 0, 0));
    EXPECT_EQ(rig.MiniMapPixel(114, 60), kMiniMapBackground);
    EXPECT_EQ(rig.MiniMapPixel(60, 60), kMiniMapBackground);
    // Loading is over once Form_Load returns: the label is hidden and the canvas shown.
    EXPECT_FALSE(rig.window.loadingLabel()->isVisible());
    EXPECT_TRUE(rig.window.canvas()->isVisible());
    // Plain cells stand in for the pictures: a ring wall is black, floor light grey.
    EXPECT_EQ(rig.CanvasPixel(64 + 32, 64 + 32), QColor(0, 0, 0));
    EXPECT_EQ(rig.CanvasPixel(3 * 64 + 32, 3 * 64 + 32), QColor(204, 204, 204));
}

// A pipe under the tile sheet's name is never waited on: the editor starts with plain cells.
TEST(EditorWindow, ATileSheetThatIsAPipeLeavesThePlainSheet) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "EditPic.jpg").c_str(), 0600), 0);
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    EditorWindow window{dialogs, launcher, dir.path(), dir.path()};
    window.Form_Load();
    EXPECT_FALSE(window.sheetLoaded());
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_EQ(dialogs.boxes.back().title, "Nápověda");
}

TEST(EditorWindow, MouseEventsDrawRepaintAndMarkTheTitle) {
    WindowRig rig;
    MapCanvas* canvas = rig.window.canvas();
    rig.window.Option1_Click(TileCrate);
    // The press at pixel 200 and the move to 270 fall in cells 3 and 4 of row 3 (200 / 64 = 3, 270
    // / 64 = 4); the whole press-move-release stroke makes one undo entry.
    rig.Mouse(canvas, QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    rig.Mouse(canvas, QEvent::MouseMove, {270, 200}, Qt::NoButton, Qt::LeftButton);
    rig.Mouse(canvas, QEvent::MouseButtonRelease, {270, 200}, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    MapDocument& doc = rig.window.document();
    EXPECT_EQ(doc.CellAt(3, 3), TileCrate);
    EXPECT_EQ(doc.CellAt(4, 3), TileCrate);
    EXPECT_EQ(doc.undoStack().count(), 1);
    EXPECT_FALSE(doc.InStroke());
    EXPECT_TRUE(rig.window.isWindowModified());
    EXPECT_EQ(rig.CanvasPixel(3 * 64 + 32, 3 * 64 + 32), PlainCellColour(TileCrate));
    EXPECT_EQ(rig.MiniMapPixel(18, 18), QColor(128, 0, 0));

    // Right drag moves the canvas in the view; the mini-map's frame follows.
    rig.Mouse(canvas, QEvent::MouseButtonPress, {500, 400}, Qt::RightButton, Qt::RightButton);
    rig.Mouse(canvas, QEvent::MouseMove, {436, 336}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(canvas->pos(), QPoint(-64, -64));
    EXPECT_EQ(rig.window.miniMap()->ViewFrameRect().topLeft(), QPoint(6, 6));

    // Undoing the only entry returns the map to its start-up state, so the window is no longer
    // marked modified.
    doc.undoStack().undo();
    QApplication::processEvents();
    EXPECT_EQ(rig.CanvasPixel(3 * 64 + 32, 3 * 64 + 32), QColor(204, 204, 204));
    EXPECT_EQ(rig.MiniMapPixel(18, 18), kMiniMapBackground);
    EXPECT_FALSE(rig.window.isWindowModified());
}

TEST(EditorWindow, UnknownCodesDrawAsEmptyCellsAndKeepTheMiniMapPen) {
    WindowRig rig;
    MapDocument& doc = rig.window.document();
    // A code the plain colours do not know is painted as floor grey, yet the document keeps it as
    // written.
    doc.SetCell(5, 5, 25);
    doc.SetCell(6, 5, 182);
    QApplication::processEvents();
    EXPECT_EQ(doc.CellAt(6, 5), 182);
    EXPECT_EQ(rig.CanvasPixel(6 * 64 + 32, 5 * 64 + 32), QColor(204, 204, 204));
    // Cell (6, 5) is mini-map pixel (36, 30).
    EXPECT_EQ(rig.MiniMapPixel(36, 30), QColor(128, 0, 0)) << "the colour of the dot drawn before";
}

TEST(EditorWindow, ArrangeControlsClampsSizesInATinyWindowAndKeepsTheScroll) {
    WindowRig rig;
    // A right drag from (100, 100) to (36, 4) scrolls the canvas by (−64, −96); that scroll must
    // survive both resizes below.
    rig.window.mouse().Picture2_MouseDown(ButtonRight, 100, 100);
    rig.window.Picture2_MouseMove(ButtonRight, 36, 4);
    rig.window.resize(60, 40);
    QApplication::processEvents();
    // In a 60 × 40 window the view would be 60 − 150 wide and 40 − 27 = 13 high; the negative
    // width is clamped to 0.
    EXPECT_EQ(rig.window.viewWindow()->width(), 0);
    EXPECT_EQ(rig.window.viewWindow()->height(), 13);
    rig.window.resize(1200, 900);
    QApplication::processEvents();
    // The view sits at (140, 17) and leaves 150 pixels of width and 27 of height to the rest of
    // the window.
    EXPECT_EQ(rig.window.viewWindow()->geometry(), QRect(140, 17, 1200 - 150, 900 - 27));
    EXPECT_EQ(rig.window.canvas()->pos(), QPoint(-64, -96));
}

TEST(EditorWindow, LargeMapsShowTheMiniMapPartRoundTheView) {
    WindowRig rig;
    rig.window.widthBox()->setText("250");
    rig.window.heightBox()->setText("250");
    rig.window.Command1_Click();
    rig.window.resize(1280, 960);
    QApplication::processEvents();
    // 250 cells give a 1500-pixel mini-map (250 × 6) and a 16000-pixel canvas (250 × 64), both
    // larger than the window.
    EXPECT_EQ(rig.window.miniMap()->size(), QSize(1500, 1500));
    EXPECT_EQ(rig.window.canvas()->size(), QSize(16000, 16000));
    EXPECT_LE(rig.window.viewWindow()->x(), 340) << "the view keeps most of the window";
    // Centre the view on the middle of the map through the mini-map.
    rig.window.Picture3_MouseDown(ButtonRight, 750, 750);
    rig.window.Picture3_MouseMove(ButtonRight, 750, 750);
    rig.window.Picture3_MouseUp(ButtonNone);
    // The mini-map's offset moves the frame into window coordinates, so the check asks whether the
    // frame is visible in the left column, not just inside the picture.
    const QRect frame = rig.window.miniMap()->ViewFrameRect().translated(rig.window.miniMap()->pos());
    EXPECT_GE(frame.left(), 0);
    EXPECT_LE(frame.right(), 320);
}

TEST(EditorWindow, ClosingWithUnsavedChangesAsksFirst) {
    WindowRig rig;
    rig.window.document().SetCell(4, 4, TileMoney);
    // With no answer scripted, the unsaved-changes question is refused and the close is cancelled.
    EXPECT_FALSE(rig.window.close());
    EXPECT_EQ(rig.dialogs.boxes.back().title, "Neuložené změny");
    EXPECT_TRUE(rig.window.isVisible());
    rig.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_TRUE(rig.window.close());
}

} // namespace
} // namespace kelmot::editor::testing
