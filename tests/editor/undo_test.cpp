/*
 * Tests MapDocument's undo stack: a stroke or a single placement is one step, and so is a replaced
 * map. The modified flag follows the saved point through undo and redo. Cell arrays are copied at
 * chosen moments so whole maps can be compared.
 */
#include "common/tiles.h"
#include "editor/map_model.h"
#include "map_picture.h"

#include <gtest/gtest.h>

namespace kelmot::editor::testing {
namespace {

// Undoing the hero sets the cell to floor and its start back to 0, and undoing the stroke restores
// the blank cells and clears modified. Redo brings back the stored wall pieces rather than
// recomputing them. A later hero placement clears the cell the redone hero holds.
TEST(Undo, AStrokeIsOneStepAndRedoBringsBackTheSameLooks) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(12, 12), std::nullopt);
    EXPECT_FALSE(doc.modified());
    const auto fresh = doc.EditMap().cells;

    doc.selectedObject = kObjectWall;
    doc.BeginStroke();
    for (int x = 2; x <= 9; ++x)
        doc.PlaceObject(x, 5); // joins the ring at both ends
    doc.EndStroke();
    doc.selectedObject = TileHeroStart;
    doc.PlaceObject(4, 7);
    ASSERT_EQ(doc.undoStack().count(), 2);
    EXPECT_TRUE(doc.modified());
    const auto drawn = doc.EditMap().cells;

    int reported = 0;
    QObject::connect(&doc, &MapDocument::cellChanged, [&](int, int, int) { ++reported; });
    doc.undoStack().undo();
    EXPECT_EQ(doc.CellAt(4, 7), TileFloor);
    EXPECT_EQ(doc.heroStartX(), 0);
    doc.undoStack().undo();
    EXPECT_EQ(doc.EditMap().cells, fresh);
    EXPECT_FALSE(doc.modified());
    EXPECT_GT(reported, 10) << "undone cells are reported for repainting";

    doc.undoStack().redo();
    doc.undoStack().redo();
    EXPECT_EQ(doc.EditMap().cells, drawn) << "the stored looks come back, none drawn anew";
    EXPECT_EQ(doc.heroStartX(), 4);
    EXPECT_EQ(doc.heroStartY(), 7);
    // The hero placed after an undone move clears the cell the redo put it on.
    doc.PlaceObject(6, 8);
    EXPECT_EQ(doc.CellAt(4, 7), TileFloor);
}

// ReplaceMap pushes one step, selects the wall object and emits mapReplaced, again on undo. The
// new 30 × 20 map already holds piece 19 at (28, 18). Undo restores the 8 × 8 cells and redo the
// new ones.
TEST(Undo, ANewMapIsOneStepThatBringsTheOldMapBack) {
    MapDocument doc;
    EditorMap start(8, 8);
    start.at(3, 3) = TileHeroStart;
    doc.StartWithMap(start, std::make_pair(3, 3));
    doc.selectedObject = TileMoney;
    doc.PlaceObject(4, 4);
    const auto before = doc.EditMap().cells;

    int replaced = 0;
    QObject::connect(&doc, &MapDocument::mapReplaced, [&] { ++replaced; });
    doc.selectedObject = TileCrate;
    doc.ReplaceMap(EditorMap(30, 20), std::nullopt, "Nový");
    EXPECT_EQ(doc.mapWidth(), 30);
    EXPECT_EQ(doc.mapHeight(), 20);
    EXPECT_EQ(doc.selectedObject, kObjectWall) << "a new map presses the wall button";
    EXPECT_EQ(doc.CellAt(28, 18), 19);
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_EQ(replaced, 1);
    const auto fresh = doc.EditMap().cells;

    doc.undoStack().undo();
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(doc.mapWidth(), 8);
    EXPECT_EQ(doc.EditMap().cells, before);
    doc.undoStack().redo();
    EXPECT_EQ(doc.mapWidth(), 30);
    EXPECT_EQ(doc.EditMap().cells, fresh);
}

// Floor on floor changes no cell, so no step is pushed. modifiedChanged fires on each flip: the
// crate sets it, MarkSaved clears it, undo sets it and redo clears it.
TEST(Undo, SavedStateIsTrackedAcrossUndoAndNothingChangedMakesNoStep) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(8, 8), std::nullopt);
    std::vector<bool> changes;
    QObject::connect(&doc, &MapDocument::modifiedChanged, [&](bool m) { changes.push_back(m); });
    doc.selectedObject = TileFloor;
    doc.PlaceObject(3, 3); // floor on floor
    EXPECT_EQ(doc.undoStack().count(), 0);
    doc.selectedObject = TileCrate;
    doc.PlaceObject(3, 3);
    doc.MarkSaved();
    EXPECT_FALSE(doc.modified());
    doc.undoStack().undo();
    EXPECT_TRUE(doc.modified());
    doc.undoStack().redo();
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

} // namespace
} // namespace kelmot::editor::testing
