// The sprite sheet kept in the window's own 32-bit pixel format, ready to be copied: a pixel
// of the key colour is 0, every other pixel carries a flag bit in the byte that red, green
// and blue leave free. Frames without a key-colour pixel are copied row by row; the others
// pixel by pixel, skipping those without the flag. The pixels start as zero pages that take no
// memory until written, so whole pages of the key colour cost nothing while the game runs.
#pragma once

#include "common/sprite_sheet.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace kelmot {

// Where red, green and blue lie in a 32-bit pixel, 8 bits each.
struct PixelLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;

    uint32_t Pack(uint32_t rgb) const {
        return (((rgb >> 16) & 0xFF) << redShift) | (((rgb >> 8) & 0xFF) << greenShift) |
               ((rgb & 0xFF) << blueShift);
    }
    // The byte no colour uses: set on every drawn pixel of the sheet.
    uint32_t Flag() const { return ~((0xFFu << redShift) | (0xFFu << greenShift) | (0xFFu << blueShift)); }
};

// A 32-bit picture the sheet is copied into (the 640 × 480 scene).
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0; // pixels from one row to the next
    int w = 0, h = 0;
};

// How the map went into the scene: the rows asked for, all rows as before, or all rows
// moved with the view (so that hardly a row of the scene is as it was).
enum class MapCopy { Rows, Whole, Scrolled };

class SheetPixels {
public:
    // A sheet of w × h pixels, all transparent (empty when it cannot be had). Only the
    // pixels that are not transparent need writing.
    void Reset(int w, int h, PixelLayout layout);
    void Clear();
    bool empty() const { return !pixels_; }
    int width() const { return w_; }
    int height() const { return h_; }
    const PixelLayout& layout() const { return layout_; }

    // Row y, to be filled with Pack(rgb) | Flag() or 0 (key colour).
    uint32_t* Row(int y) { return pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(w_); }

    // Copies the rectangle of the sheet to (x, y) of the target, clipped to the target. The
    // rectangle must lie wholly on the sheet.
    void Blit(const SheetRect& src, int x, int y, const PixelTarget& target);

private:
    // True when the rectangle holds no key-colour pixel (worked out once per rectangle).
    bool Opaque(const SheetRect& src);

    int w_ = 0, h_ = 0;
    PixelLayout layout_;
    struct Free {
        void operator()(uint32_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint32_t[], Free> pixels_;  // from calloc, whose large blocks are untouched zero pages
    std::unordered_map<uint64_t, bool> opaque_; // by rectangle
};

} // namespace kelmot
