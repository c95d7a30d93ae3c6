// The map kept from frame to frame. The map's cells of a frame are recorded instead of drawn;
// at the end they are compared with the last frame's, moved by how far the view moved. Where
// they agree the layer is moved along with the view and only what came into view is drawn;
// otherwise (a cell changed, the view jumped, the colour under it changed) the whole layer is
// drawn again. Either way the layer then holds exactly what drawing the cells afresh would
// give, and is copied into the scene.
#pragma once

#include "game/sdl/sheet_pixels.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kelmot {

class MapLayer {
public:
    // Forgets what the layer holds (a new sheet, new graphics).
    void Invalidate() { valid_ = false; }
    // Frees the layer's memory.
    void Free();

    // Starts recording the map's draws for a view at (viewX, viewY), over `fill` (a pixel
    // value of the scene's layout): what shows where no cell is drawn.
    void Begin(int32_t viewX, int32_t viewY, uint32_t fill);
    bool recording() const { return recording_; }
    void Record(const SheetRect& src, int32_t x, int32_t y) { draws_.push_back({src, x, y}); }
    // Brings the layer up to date with the recorded draws and copies it into the scene: only
    // the rows flagged in `rowsOverMap` when the layer is as the scene last had it, else all
    // rows (also when `rowsOverMap` is empty).
    MapCopy Finish(SheetPixels& sheet, const PixelTarget& scene, std::span<const uint8_t> rowsOverMap);
    // Stops recording and draws the recorded draws straight into the scene (when the scene
    // already holds something under the map that the layer does not have).
    void FinishOnto(SheetPixels& sheet, const PixelTarget& scene);

    // Frames that redrew the whole layer and frames that moved it (for measurements).
    int64_t fullDraws() const { return fullDraws_; }
    int64_t moves() const { return moves_; }

private:
    struct Draw {
        SheetRect src;
        int32_t x, y;
        bool operator==(const Draw&) const = default;
    };
    struct Rect {
        int x, y, w, h;
    };

    // True when every draw touching the area kept by a move of (dx, dy) is the last frame's
    // draw moved by (dx, dy), in the same order.
    bool MovesBy(int dx, int dy) const;
    // Moves the layer's content by (dx, dy): only where it starts in pixels_ changes.
    void Move(int dx, int dy);
    // Fills the rectangle (in the scene's places) and draws every recorded draw that touches
    // it, clipped to it.
    void Redraw(SheetPixels& sheet, const Rect& area);

    std::vector<uint32_t> pixels_;  // the layer, 640 × 480 in the scene's layout, wrapped round:
    int originX_ = 0, originY_ = 0; // where the layer's top left pixel lies in pixels_
    bool valid_ = false;            // pixels_ hold the last frame's draws
    bool recording_ = false;
    int32_t viewX_ = 0, viewY_ = 0;         // the view being recorded
    int32_t lastViewX_ = 0, lastViewY_ = 0; // the view pixels_ show
    uint32_t fill_ = 0, lastFill_ = 0;
    std::vector<Draw> draws_, lastDraws_;
    int64_t fullDraws_ = 0, moves_ = 0;
};

} // namespace kelmot
