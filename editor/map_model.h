// The editor's map document: the map with its extra column and row, the remembered hero
// start and the chosen palette object. Every cell is written through SetCell, which reports
// the cell it wrote (cellChanged); a new or opened map is reported as mapReplaced. Every
// change is kept as an undo step: a drawing stroke, a new map or an opened file is one step.
#pragma once

#include "common/level_file.h"
#include "common/wall_tiling.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelmot::editor {

// The map sizes the editor accepts, in the boxes and in a file.
inline constexpr int kMinMapSide = 5;
inline constexpr int kMaxMapSide = 250;
// Palette objects that are not plain codes.
inline constexpr int kObjectFloor = 0;
inline constexpr int kObjectWall = 1;
inline constexpr int kObjectRoomFirst = 2; // 2..9: room blocks A..H
inline constexpr int kObjectRoomLast = 9;

// Everything one undo step may have to put back.
struct MapState {
    EditorMap editMap; // (mapWidth + 1) × (mapHeight + 1)
    int mapWidth = 0;
    int mapHeight = 0;
    int heroStartX = 0;
    int heroStartY = 0;
};

class MapDocument : public QObject {
    Q_OBJECT

public:
    explicit MapDocument(QObject* parent = nullptr);
    ~MapDocument() override;

    int mapWidth() const { return state_.mapWidth; }
    int mapHeight() const { return state_.mapHeight; }
    int heroStartX() const { return state_.heroStartX; }
    int heroStartY() const { return state_.heroStartY; }
    // The map with its extra column x = mapWidth and row y = mapHeight.
    const EditorMap& EditMap() const { return state_.editMap; }
    // Code of a cell of EditMap; 0 outside it.
    int CellAt(int x, int y) const;
    // The shown and saved part, mapWidth × mapHeight.
    EditorMap SavedMap() const;

    // The object drawing places: a palette button's index (Option1_Click sets it).
    int selectedObject = kObjectWall;

    // The one gateway of every change: stores `code` at (x, y) and reports it. Cells outside
    // EditMap are ignored.
    void SetCell(int x, int y, int code);
    // 1 when 0 < x < mapWidth, 0 < y < mapHeight and the cell holds a wall piece.
    bool IsWallAt(int x, int y) const;
    // Gives cell (x, y) the wall piece that joins its wall neighbours.
    void ChooseWallPiece(int x, int y);
    int RandomHorizontalWall() { return looks_.HorizontalWall(); }
    int RandomVerticalWall() { return looks_.VerticalWall(); }
    // Places selectedObject at (x, y) and re-tiles the wall neighbours west, south, east, north.
    void PlaceObject(int x, int y);
    // Writes room block `room` (0..7) with its top-left cell at (x, y).
    void StampRoom(int x, int y, int room);

    // Makes `inner` (its own width × height, which must lie in 5..250) the map, remembers
    // `hero` when given, presses the wall and closes the wall ring, all as one undo step.
    void ReplaceMap(const EditorMap& inner, std::optional<std::pair<int, int>> hero, const QString& stepName);
    // The same without an undo step and with the map counted as saved (start-up).
    void StartWithMap(const EditorMap& inner, std::optional<std::pair<int, int>> hero);

    // A drawing stroke: everything placed until EndStroke is one undo step.
    void BeginStroke();
    void EndStroke();
    bool InStroke() const { return editDepth_ > 0; }

    QUndoStack& undoStack() { return undo_; }
    bool modified() const { return !undo_.isClean(); }
    // The map as it stands is what the file holds.
    void MarkSaved() { undo_.setClean(); }
    // The map as it stands differs from the file although no undo step says so (a damaged
    // file read with its faults mended): modified until the next save.
    void MarkUnsaved() { undo_.resetClean(); }

    // Used by the undo steps: puts a recorded state or cells back, reporting them.
    void RestoreState(const MapState& state);
    void RestoreCells(const std::vector<std::pair<int, int>>& cells, const std::vector<int>& codes, int heroX,
                      int heroY);

Q_SIGNALS:
    void cellChanged(int x, int y, int code);
    // Size and every cell may have changed: the whole view is rebuilt.
    void mapReplaced();
    void modifiedChanged(bool modified);

private:
    struct CellEdit {
        int x;
        int y;
        int before;
        int after;
    };
    void BeginEdit(const QString& name);
    void EndEdit();
    void Write(int x, int y, int code); // stores and reports, records nothing
    void CloseWallRing();

    MapState state_;
    WallLookSource looks_{kEditorWallSeed};
    QUndoStack undo_;
    // The step being recorded.
    int editDepth_ = 0;                         // open BeginEdit calls
    QString editName_;                          // name of the step
    std::vector<CellEdit> edits_;               // cells written, first value before
    std::unordered_map<int, size_t> editIndex_; // cell index → position in edits_
    std::optional<MapState> before_;            // whole state before, once the map was replaced
    int heroBeforeX_ = 0;                       // hero start before the step
    int heroBeforeY_ = 0;
};

} // namespace kelmot::editor
