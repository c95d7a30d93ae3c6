#include "game/sdl/map_layer.h"

#include "game/sdl/pixel_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace kelmot {

namespace {
constexpr int kW = 640;
constexpr int kH = 480;

bool Touches(const SheetRect& src, int32_t x, int32_t y, int ax, int ay, int aw, int ah) {
    return int64_t(x) < ax + aw && int64_t(x) + src.w > ax && int64_t(y) < ay + ah && int64_t(y) + src.h > ay;
}
} // namespace

void MapLayer::Free() {
    std::vector<uint32_t>().swap(pixels_);
    draws_.clear();
    lastDraws_.clear();
    valid_ = recording_ = false;
}

void MapLayer::Begin(int32_t viewX, int32_t viewY, uint32_t fill) {
    recording_ = true;
    viewX_ = viewX;
    viewY_ = viewY;
    fill_ = fill;
    draws_.clear();
}

bool MapLayer::MovesBy(int dx, int dy) const {
    // The kept area, in the new frame's places.
    const int keptX = std::max(0, dx), keptY = std::max(0, dy);
    const int keptW = kW - std::abs(dx), keptH = kH - std::abs(dy);
    size_t last = 0;
    for (const Draw& d : draws_) {
        if (!Touches(d.src, d.x, d.y, keptX, keptY, keptW, keptH))
            continue;
        // The next of the last frame's draws that touches the kept area must be this one.
        while (last < lastDraws_.size() && !Touches(lastDraws_[last].src, lastDraws_[last].x + dx,
                                                    lastDraws_[last].y + dy, keptX, keptY, keptW, keptH))
            ++last;
        if (last == lastDraws_.size())
            return false;
        const Draw& before = lastDraws_[last++];
        if (!(before.src == d.src) || before.x + dx != d.x || before.y + dy != d.y)
            return false;
    }
    for (; last < lastDraws_.size(); ++last)
        if (Touches(lastDraws_[last].src, lastDraws_[last].x + dx, lastDraws_[last].y + dy, keptX, keptY,
                    keptW, keptH))
            return false;
    return true;
}

void MapLayer::Move(int dx, int dy) {
    // The pixels stay where they are; the layer's first pixel moves the other way.
    originX_ = ((originX_ - dx) % kW + kW) % kW;
    originY_ = ((originY_ - dy) % kH + kH) % kH;
}

void MapLayer::Redraw(SheetPixels& sheet, const Rect& area) {
    if (area.w <= 0 || area.h <= 0)
        return;
    // The area falls into up to four pieces of the wrapped-round pixels.
    const int startX = (area.x + originX_) % kW, startY = (area.y + originY_) % kH;
    const int firstW = std::min(area.w, kW - startX), firstH = std::min(area.h, kH - startY);
    const Rect pieces[4] = {{area.x, area.y, firstW, firstH},
                            {area.x + firstW, area.y, area.w - firstW, firstH},
                            {area.x, area.y + firstH, firstW, area.h - firstH},
                            {area.x + firstW, area.y + firstH, area.w - firstW, area.h - firstH}};
    for (const Rect& piece : pieces) {
        if (piece.w <= 0 || piece.h <= 0)
            continue;
        uint32_t* first = pixels_.data() + static_cast<size_t>((piece.y + originY_) % kH) * kW +
                          static_cast<size_t>((piece.x + originX_) % kW);
        for (int y = 0; y < piece.h; ++y)
            FillRow(first + static_cast<size_t>(y) * kW, piece.w, fill_);
        // The piece as a target of its own: draws are clipped to it.
        const PixelTarget clipped{first, kW, piece.w, piece.h};
        for (const Draw& d : draws_)
            if (Touches(d.src, d.x, d.y, piece.x, piece.y, piece.w, piece.h))
                sheet.Blit(d.src, d.x - piece.x, d.y - piece.y, clipped);
    }
}

MapCopy MapLayer::Finish(SheetPixels& sheet, const PixelTarget& scene, std::span<const uint8_t> rowsOverMap) {
    recording_ = false;
    pixels_.resize(static_cast<size_t>(kW) * kH);
    const int dx = viewX_ - lastViewX_, dy = viewY_ - lastViewY_;
    bool unchanged = false, scrolled = false;
    if (valid_ && fill_ == lastFill_ && std::abs(dx) < kW && std::abs(dy) < kH && MovesBy(dx, dy)) {
        unchanged = dx == 0 && dy == 0;
        if (!unchanged) {
            Move(dx, dy);
            // What came into view: a band of columns at one side, a band of rows at the top
            // or the bottom.
            const int bandX = dx > 0 ? 0 : kW + dx, bandY = dy > 0 ? 0 : kH + dy;
            Redraw(sheet, {bandX, 0, std::abs(dx), kH});
            Redraw(sheet, {dx > 0 ? dx : 0, bandY, kW - std::abs(dx), std::abs(dy)});
            ++moves_;
            scrolled = true;
        }
    } else {
        originX_ = originY_ = 0;
        Redraw(sheet, {0, 0, kW, kH});
        ++fullDraws_;
    }
    valid_ = true;
    lastViewX_ = viewX_;
    lastViewY_ = viewY_;
    lastFill_ = fill_;
    lastDraws_.swap(draws_);
    // Into the scene, each row in its two wrapped-round pieces; when the layer is as the scene
    // last had it, only the rows written over it since.
    const bool all = !unchanged || rowsOverMap.empty();
    const int w = std::min(kW, scene.w);
    const int firstW = std::min(w, kW - originX_);
    for (int y = 0; y < std::min(kH, scene.h); ++y) {
        if (!all && (static_cast<size_t>(y) >= rowsOverMap.size() || !rowsOverMap[static_cast<size_t>(y)]))
            continue;
        uint32_t* to = scene.pixels + static_cast<std::ptrdiff_t>(y) * scene.pitch;
        const uint32_t* from = pixels_.data() + static_cast<size_t>((y + originY_) % kH) * kW;
        std::memcpy(to, from + originX_, static_cast<size_t>(firstW) * 4);
        if (w > firstW)
            std::memcpy(to + firstW, from, static_cast<size_t>(w - firstW) * 4);
    }
    return !all ? MapCopy::Rows : scrolled ? MapCopy::Scrolled : MapCopy::Whole;
}

void MapLayer::FinishOnto(SheetPixels& sheet, const PixelTarget& scene) {
    recording_ = false;
    for (const Draw& d : draws_)
        sheet.Blit(d.src, d.x, d.y, scene);
    draws_.clear();
    valid_ = false;
}

} // namespace kelmot
