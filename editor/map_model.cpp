/*
 * Keeps the map state and turns changes into undo steps on a QUndoStack. Edits are bracketed by
 * BeginEdit and EndEdit, which nest by a depth count, and only the outermost EndEdit pushes a
 * step. Inside a bracket, cell writes are collected once per cell, while a ReplaceMap saves the
 * whole prior state instead. Both step types skip their first redo because the change is already
 * made when they are pushed.
 */
#include "editor/map_model.h"

#include "common/tiles.h"

#include <QUndoCommand>

namespace kelmot::editor {

namespace {

// Once this many steps are kept, the oldest are dropped from the stack.
constexpr int kUndoLimit = 200;

// A step of single cells: their codes before and after, and the hero start around it.
class CellsStep : public QUndoCommand {
public:
    CellsStep(MapDocument& doc, const QString& name, std::vector<std::pair<int, int>> cells,
              std::vector<int> before, std::vector<int> after, std::pair<int, int> heroBefore,
              std::pair<int, int> heroAfter)
        : QUndoCommand(name), doc_(doc), cells_(std::move(cells)), before_(std::move(before)),
          after_(std::move(after)), heroBefore_(heroBefore), heroAfter_(heroAfter) {}

    void undo() override { doc_.RestoreCells(cells_, before_, heroBefore_.first, heroBefore_.second); }
    void redo() override {
        // The first redo comes from push(), when the cells are already written.
        if (done_)
            doc_.RestoreCells(cells_, after_, heroAfter_.first, heroAfter_.second);
        done_ = true;
    }

private:
    MapDocument& doc_;
    std::vector<std::pair<int, int>> cells_;
    std::vector<int> before_;
    std::vector<int> after_;
    std::pair<int, int> heroBefore_;
    std::pair<int, int> heroAfter_;
    bool done_ = false;
};

// A step that replaced the whole map.
class MapStep : public QUndoCommand {
public:
    MapStep(MapDocument& doc, const QString& name, MapState before, MapState after)
        : QUndoCommand(name), doc_(doc), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { doc_.RestoreState(before_); }
    void redo() override {
        if (done_)
            doc_.RestoreState(after_);
        done_ = true;
    }

private:
    MapDocument& doc_;
    MapState before_;
    MapState after_;
    bool done_ = false;
};

} // namespace

MapDocument::MapDocument(QObject* parent) : QObject(parent) {
    undo_.setUndoLimit(kUndoLimit);
    // cleanChanged reports the clean state, so the signal inverts it; listeners therefore also
    // hear of MarkSaved and MarkUnsaved.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

MapDocument::~MapDocument() = default;

int MapDocument::CellAt(int x, int y) const {
    const EditorMap& m = state_.editMap;
    // Tests against EditMap's own size, so the extra column and row can be read here.
    if (x < 0 || y < 0 || x >= m.width || y >= m.height)
        return TileFloor;
    return m.at(x, y);
}

EditorMap MapDocument::SavedMap() const {
    // Copies mapWidth × mapHeight cells and leaves out EditMap's extra column and row.
    EditorMap out(state_.mapWidth, state_.mapHeight);
    for (int y = 0; y < state_.mapHeight; ++y)
        for (int x = 0; x < state_.mapWidth; ++x)
            out.at(x, y) = state_.editMap.at(x, y);
    return out;
}

void MapDocument::Write(int x, int y, int code) {
    state_.editMap.at(x, y) = code;
    Q_EMIT cellChanged(x, y, code);
}

void MapDocument::SetCell(int x, int y, int code) {
    // The bounds admit x == mapWidth and y == mapHeight, which are the extra column and row.
    if (x < 0 || y < 0 || x > state_.mapWidth || y > state_.mapHeight)
        return;
    // Opens its own bracket, so a SetCell outside a stroke still becomes a one-cell step; inside a
    // stroke it only adds to the open step.
    BeginEdit(QStringLiteral("Kreslení"));
    const int before = state_.editMap.at(x, y);
    const int index = y * state_.editMap.width + x;
    const auto found = editIndex_.find(index);
    // Only the first write to a cell records its before value; later writes update only the after
    // value, so painting A→B→C is kept as A→C.
    if (found == editIndex_.end()) {
        editIndex_.emplace(index, edits_.size());
        edits_.push_back({x, y, before, code});
    } else {
        edits_[found->second].after = code;
    }
    Write(x, y, code);
    EndEdit();
}

bool MapDocument::IsWallAt(int x, int y) const {
    return EditorWallAt(state_.editMap, x, y, state_.mapWidth, state_.mapHeight);
}

void MapDocument::ChooseWallPiece(int x, int y) {
    SetCell(x, y, kelmot::ChooseWallPiece(state_.editMap, x, y, state_.mapWidth, state_.mapHeight, looks_));
}

void MapDocument::PlaceObject(int x, int y) {
    BeginEdit(QStringLiteral("Kreslení"));
    const int object = selectedObject;
    if (object == kObjectFloor) {
        SetCell(x, y, TileFloor);
    } else if (object == kObjectWall) {
        ChooseWallPiece(x, y);
    } else if (object == TileHeroStart) {
        // The remembered cell is cleared only while it still holds the hero: a cell drawn
        // over since (or a cell of an earlier map) keeps what it holds now.
        if (CellAt(state_.heroStartX, state_.heroStartY) == TileHeroStart)
            SetCell(state_.heroStartX, state_.heroStartY, TileFloor);
        SetCell(x, y, TileHeroStart);
        state_.heroStartX = x;
        state_.heroStartY = y;
    } else if (object == TileToilet || (object >= TileMoney && object <= TileExit) ||
               (object >= TileChair && object <= TilePuddle) ||
               (object >= TileBoss && object <= TileSecret)) {
        SetCell(x, y, object);
    } else if (object >= kObjectRoomFirst && object <= kObjectRoomLast) {
        StampRoom(x, y, object - kObjectRoomFirst);
    }
    // Any neighbour already holding wall gets a new piece, because its joins may depend on the
    // cell just changed.
    const int nx[4] = {x - 1, x, x + 1, x};
    const int ny[4] = {y, y + 1, y, y - 1};
    for (int i = 0; i < 4; ++i)
        if (IsWallAt(nx[i], ny[i]))
            ChooseWallPiece(nx[i], ny[i]);
    EndEdit();
}

void MapDocument::StampRoom(int x, int y, int room) {
    if (room < 0 || room >= kRoomCount)
        return;
    const RoomStamp& stamp = kRoomStamps[static_cast<size_t>(room)];
    for (int r = 0; r < stamp.height; ++r)
        for (int c = 0; c < stamp.width; ++c)
            SetCell(x + c, y + r, RoomStampCode(room, c, r));
}

void MapDocument::CloseWallRing() {
    const int w = state_.mapWidth;
    const int h = state_.mapHeight;
    // Walks the ring one cell in from the edge, at x = 1 and w-2 and at y = 1 and h-2, placing
    // wall because ReplaceMap has just selected it; on a 5 × 5 map that covers cells 1..3.
    for (int x = 1; x <= w - 2; ++x) {
        PlaceObject(x, 1);
        PlaceObject(x, h - 2);
    }
    for (int y = 1; y <= h - 2; ++y) {
        PlaceObject(1, y);
        PlaceObject(w - 2, y);
    }
}

void MapDocument::ReplaceMap(const EditorMap& inner, std::optional<std::pair<int, int>> hero,
                             const QString& stepName) {
    BeginEdit(stepName);
    editName_ = stepName;
    // Only the first replace in an open step keeps the prior state, so undo goes back to the map
    // from before the whole step.
    if (!before_)
        before_ = state_;
    MapState next;
    next.mapWidth = inner.width;
    next.mapHeight = inner.height;
    // Only the inner cells are copied from `inner` below; the extra column and row are not.
    next.editMap = EditorMap(inner.width + 1, inner.height + 1);
    for (int y = 0; y < inner.height; ++y)
        for (int x = 0; x < inner.width; ++x)
            next.editMap.at(x, y) = inner.at(x, y);
    // Without `hero`, the previous start stays remembered even when it lies outside the new map.
    next.heroStartX = hero ? hero->first : state_.heroStartX;
    next.heroStartY = hero ? hero->second : state_.heroStartY;
    state_ = std::move(next);
    // Cell edits collected so far belong to the old map; the whole state in before_ already covers
    // them.
    edits_.clear();
    editIndex_.clear();
    Q_EMIT mapReplaced();
    selectedObject = kObjectWall;
    CloseWallRing();
    EndEdit();
}

void MapDocument::StartWithMap(const EditorMap& inner, std::optional<std::pair<int, int>> hero) {
    // The step this pushes has an empty name and is discarded at once by clear().
    ReplaceMap(inner, hero, QString());
    undo_.clear();
    undo_.setClean();
}

void MapDocument::BeginStroke() {
    BeginEdit(QStringLiteral("Kreslení"));
}

void MapDocument::EndStroke() {
    // Ignores an EndStroke that has no open bracket, so the depth never drops below zero.
    if (editDepth_ > 0)
        EndEdit();
}

void MapDocument::BeginEdit(const QString& name) {
    // Nested calls only raise the depth, and the name and recording stay those of the outermost
    // call.
    if (editDepth_++ > 0)
        return;
    editName_ = name;
    edits_.clear();
    editIndex_.clear();
    before_.reset();
    heroBeforeX_ = state_.heroStartX;
    heroBeforeY_ = state_.heroStartY;
}

void MapDocument::EndEdit() {
    if (--editDepth_ > 0)
        return;
    // A whole-map step takes precedence over cell edits made in the same bracket, since before_
    // already holds those cells.
    if (before_) {
        undo_.push(new MapStep(*this, editName_, std::move(*before_), state_));
    } else {
        std::vector<std::pair<int, int>> cells;
        std::vector<int> before, after;
        for (const CellEdit& e : edits_) {
            // Cells painted back to their first value, as in A→B→A, are left out, and a bracket
            // with no changed cell and an unmoved hero pushes nothing.
            if (e.before == e.after)
                continue;
            cells.emplace_back(e.x, e.y);
            before.push_back(e.before);
            after.push_back(e.after);
        }
        const std::pair<int, int> heroBefore{heroBeforeX_, heroBeforeY_};
        const std::pair<int, int> heroAfter{state_.heroStartX, state_.heroStartY};
        if (!cells.empty() || heroBefore != heroAfter)
            undo_.push(new CellsStep(*this, editName_, std::move(cells), std::move(before), std::move(after),
                                     heroBefore, heroAfter));
    }
    edits_.clear();
    editIndex_.clear();
    before_.reset();
}

void MapDocument::RestoreState(const MapState& state) {
    state_ = state;
    Q_EMIT mapReplaced();
}

void MapDocument::RestoreCells(const std::vector<std::pair<int, int>>& cells, const std::vector<int>& codes,
                               int heroX, int heroY) {
    for (size_t i = 0; i < cells.size(); ++i)
        Write(cells[i].first, cells[i].second, codes[i]);
    state_.heroStartX = heroX;
    state_.heroStartY = heroY;
}

} // namespace kelmot::editor
