// The map canvas (Picture2): 64 pixels a cell, as large as the map, scrolled inside the view
// window by moving it. It keeps no drawing of its own: it paints the cells in view from the
// map document, cut from the tile sheet, and the blue pointer rectangle (Shape2) on top.
#pragma once

#include "editor/mouse_surface.h"

#include <QPixmap>
#include <QRect>
#include <array>
#include <filesystem>

class QMouseEvent;
class QPaintEvent;
class QPainter;

namespace kelmot::editor {

class MapDocument;

// The editor's tile sheet (EditPic.jpg, 10 × 14 cells of 64 pixels) cut into one picture per
// cell. Without the sheet every cell is a plain colour.
class TileSheet {
public:
    // False when the picture is missing or too small; the sheet then stays plain.
    bool Load(const std::filesystem::path& file);
    bool loaded() const { return loaded_; }
    // Draws the cell of `code` at (x, y); codes outside 0..138 draw as an empty cell.
    void Draw(QPainter& painter, int x, int y, int code) const;

private:
    std::array<QPixmap, 140> cells_;
    bool loaded_ = false;
};

class MapCanvas : public MouseSurface {
    Q_OBJECT

public:
    MapCanvas(const MapDocument& doc, const TileSheet& sheet, QWidget* parent);

    // Moves the pointer rectangle, repainting only its old and new outline.
    void SetPointer(const QRect& pointer);
    // Repaints one cell.
    void CellChanged(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MapDocument& doc_;
    const TileSheet& sheet_;
    QRect pointer_{0, 0, 64, 64}; // Shape2
};

} // namespace kelmot::editor
