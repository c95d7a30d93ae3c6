/*
 * Cuts the tile sheet into one picture per cell and paints the canvas from the map document on
 * demand. MapCanvas never paints the whole map in one go: CellChanged and SetPointer mark small
 * dirty areas, and paintEvent draws only the cells under the dirty area, then the pointer outline
 * on top.
 */
#include "editor/map_canvas.h"

#include "common/file_io.h"
#include "editor/cell_colours.h"
#include "editor/map_model.h"
#include "editor/mouse_input.h"

#include <QByteArray>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kelmot::editor {

namespace {
constexpr int kSheetColumns = 10;
constexpr int kSheetRows = 14;
const QColor kPointerColour(0, 0, 255);
// The largest tile sheet read (the shipped one has about 0.2 MB).
constexpr std::uintmax_t kMaxSheetBytes = 32 * 1024 * 1024;
} // namespace

bool TileSheet::Load(const std::filesystem::path& file) {
    // Cleared first, so a failed reload leaves the sheet drawing plain colours.
    loaded_ = false;
    // Only a regular file of a sane size is read: a pipe under the sheet's name would block
    // the editor before its window appears.
    const FileReadResult bytes = ReadRegularFile(file, kMaxSheetBytes);
    if (!bytes.ok())
        return false;
    const QImage sheet = QImage::fromData(QByteArray::fromStdString(bytes.bytes));
    // A smaller picture would leave the lower or right cells cut outside it; a larger one is
    // accepted, and its extra pixels are ignored.
    if (sheet.width() < kSheetColumns * kCellPixels || sheet.height() < kSheetRows * kCellPixels)
        return false;
    // Cell c lies at column c % 10 and row c / 10, so c = 23 is cut from pixel (192, 128).
    for (int c = 0; c < kSheetColumns * kSheetRows; ++c)
        cells_[static_cast<size_t>(c)] = QPixmap::fromImage(sheet.copy(
            (c % kSheetColumns) * kCellPixels, (c / kSheetColumns) * kCellPixels, kCellPixels, kCellPixels));
    loaded_ = true;
    return true;
}

void TileSheet::Draw(QPainter& painter, int x, int y, int code) const {
    // cells_ holds 140 pictures, but only codes 0..138 are drawn as themselves; any other code
    // shows the picture of code 0.
    if (code < 0 || code > 138)
        code = 0;
    if (loaded_)
        painter.drawPixmap(x, y, cells_[static_cast<size_t>(code)]);
    else
        painter.fillRect(x, y, kCellPixels, kCellPixels, PlainCellColour(code));
}

MapCanvas::MapCanvas(const MapDocument& doc, const TileSheet& sheet, QWidget* parent)
    : MouseSurface(parent), doc_(doc), sheet_(sheet) {
    setObjectName("Picture2");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::SetPointer(const QRect& pointer) {
    if (pointer == pointer_)
        return;
    // Only the outlines change; the inside shows the cells, which stay.
    const QRegion outline = QRegion(pointer_) - QRegion(pointer_.adjusted(1, 1, -1, -1));
    update(outline);
    pointer_ = pointer;
    update(QRegion(pointer_) - QRegion(pointer_.adjusted(1, 1, -1, -1)));
}

void MapCanvas::CellChanged(int x, int y) {
    update(x * kCellPixels, y * kCellPixels, kCellPixels, kCellPixels);
}

void MapCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect() & rect();
    if (area.isEmpty())
        return;
    const int x0 = area.left() / kCellPixels;
    // Clamped to the last map cell, so a dirty area past the map's right or bottom edge draws no
    // cells.
    const int x1 = std::min(area.right() / kCellPixels, doc_.mapWidth() - 1);
    const int y0 = area.top() / kCellPixels;
    const int y1 = std::min(area.bottom() / kCellPixels, doc_.mapHeight() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            sheet_.Draw(p, x * kCellPixels, y * kCellPixels, doc_.CellAt(x, y));
    p.setPen(QPen(kPointerColour, 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so that the 1-pixel outline of a 64-pixel pointer stays inside its 64
    // pixels.
    p.drawRect(pointer_.adjusted(0, 0, -1, -1));
}

} // namespace kelmot::editor
