/*
 * Owns the sheet's pixel buffer: Reset allocates it zeroed, the decoder writes rows through Row,
 * and Blit copies clipped rectangles into a PixelTarget. Blit copies whole rows when Opaque finds
 * no transparent pixel in a rectangle. Opaque results are cached per rectangle and dropped by
 * Clear, which Reset calls, so they never outlive the pixels they describe.
 */
#include "game/sdl/sheet_pixels.h"

#include "game/sdl/pixel_rows.h"

#include <algorithm>
#include <cstring>

namespace kelmot {

void SheetPixels::Reset(int w, int h, PixelLayout layout) {
    Clear();
    // Negative sizes count as zero; if calloc fails, width and height stay 0 and empty() is true.
    const size_t count = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
    if (count == 0)
        return;
    pixels_.reset(static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t))));
    if (!pixels_)
        return;
    w_ = w;
    h_ = h;
    layout_ = layout;
}

void SheetPixels::Clear() {
    w_ = h_ = 0;
    pixels_.reset();
    opaque_.clear();
}

bool SheetPixels::Opaque(const SheetRect& src) {
    // Each field is cut to 16 bits and the four are packed into one map key.
    const uint64_t key = (uint64_t(uint16_t(src.x)) << 48) | (uint64_t(uint16_t(src.y)) << 32) |
                         (uint64_t(uint16_t(src.w)) << 16) | uint16_t(src.h);
    const auto found = opaque_.find(key);
    if (found != opaque_.end())
        return found->second;
    const uint32_t flag = layout_.Flag();
    bool opaque = true;
    for (int y = 0; y < src.h && opaque; ++y) {
        const uint32_t* row = Row(src.y + y) + src.x;
        for (int x = 0; x < src.w; ++x)
            opaque &= (row[x] & flag) != 0;
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

void SheetPixels::Blit(const SheetRect& src, int x, int y, const PixelTarget& target) {
    // Clip in 64 bits: positions may be anywhere.
    const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t(x) + src.w, target.w);
    const int64_t bottom = std::min<int64_t>(int64_t(y) + src.h, target.h);
    if (left >= right || top >= bottom)
        return;
    const int w = static_cast<int>(right - left);
    // The source start moves by as much as the left edge was clipped: x = -10 and width 64 on a
    // 640-wide target give left 0, right 54, w 54 and sx = src.x + 10.
    const int sx = src.x + static_cast<int>(left - x);
    const int sy = src.y + static_cast<int>(top - y);
    uint32_t* out = target.pixels + top * target.pitch + left;
    // Opacity is judged on the whole rectangle, not on the clipped part.
    if (Opaque(src)) {
        for (int row = 0; row < bottom - top; ++row, out += target.pitch)
            std::memcpy(out, Row(sy + row) + sx, static_cast<size_t>(w) * 4);
        return;
    }
    const uint32_t flag = layout_.Flag();
    for (int row = 0; row < bottom - top; ++row, out += target.pitch)
        CopyFlaggedRow(out, Row(sy + row) + sx, w, flag);
}

} // namespace kelmot
