#include "game/sdl/software_scene.h"

#include "game/sdl/pixel_rows.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace kelmot {

namespace {
constexpr int kSceneW = 640;
constexpr int kSceneH = 480;
} // namespace

bool SoftwareScene::Init(SDL_Window* window) {
    Free();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rloss != 0 ||
        surface->format->Gloss != 0 || surface->format->Bloss != 0)
        return false;
    layout_ = {surface->format->Rshift, surface->format->Gshift, surface->format->Bshift};
    scene_ = SDL_CreateRGBSurfaceWithFormat(0, kSceneW, kSceneH, 32, surface->format->format);
    if (!scene_)
        return false;
    renderer_ = SDL_CreateSoftwareRenderer(scene_);
    if (!renderer_) {
        Free();
        return false;
    }
    window_ = window;
    overMap_.assign(kSceneH, 0);
    unshown_.assign(kSceneH, 0);
    shownKept_.assign(kSceneH, 0);
    TouchAll();
    return true;
}

void SoftwareScene::Touch(int y, int h) {
    const int top = std::max(y, 0), bottom = std::min(y + std::max(h, 0), kSceneH);
    for (int row = top; row < bottom; ++row)
        overMap_[static_cast<size_t>(row)] = unshown_[static_cast<size_t>(row)] = 1;
}

std::span<const uint8_t> SoftwareScene::RowsOverMap() const {
    if (allOverMap_)
        return {};
    return overMap_;
}

void SoftwareScene::MapCopied(MapCopy copy) {
    scrolled_ = copy == MapCopy::Scrolled;
    if (copy != MapCopy::Rows) {
        allUnshown_ = true;
    } else {
        for (size_t row = 0; row < overMap_.size(); ++row)
            unshown_[row] |= overMap_[row];
    }
    std::fill(overMap_.begin(), overMap_.end(), 0);
    allOverMap_ = false;
}

void SoftwareScene::Free() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (scene_)
        SDL_FreeSurface(scene_);
    renderer_ = nullptr;
    scene_ = nullptr;
    window_ = nullptr;
    target_ = nullptr;
    targetW_ = targetH_ = 0;
}

PixelTarget SoftwareScene::target() const {
    if (!scene_)
        return {};
    return {static_cast<uint32_t*>(scene_->pixels), scene_->pitch / 4, scene_->w, scene_->h};
}

void SoftwareScene::FillValue(uint32_t value) {
    if (!scene_)
        return;
    const PixelTarget t = target();
    TouchAll();
    // One row filled, the others copied from it (the library's copy is the fastest loop).
    FillRow(t.pixels, t.w, value);
    for (int y = 1; y < t.h; ++y)
        std::memcpy(t.pixels + static_cast<ptrdiff_t>(y) * t.pitch, t.pixels, static_cast<size_t>(t.w) * 4);
}

void SoftwareScene::Present() {
    if (!renderer_)
        return;
    SDL_RenderFlush(renderer_);
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out || out->format->BytesPerPixel != 4 || out->format->format != scene_->format->format)
        return;
    // A new or resized window surface: lay the scene out again and black the bars.
    bool full = false;
    // Once a second the whole window is sent again as it stands (a part another window
    // covered for a while is then right again); the picture itself is not redrawn for it.
    const bool resend = ++framesSinceFull_ >= 60;
    if (resend)
        framesSinceFull_ = 0;
    if (out != target_ || out->w != targetW_ || out->h != targetH_) {
        target_ = out;
        targetW_ = out->w;
        targetH_ = out->h;
        const double scale =
            std::min(static_cast<double>(out->w) / kSceneW, static_cast<double>(out->h) / kSceneH);
        outW_ = std::max(1, static_cast<int>(kSceneW * scale));
        outH_ = std::max(1, static_cast<int>(kSceneH * scale));
        outX_ = (out->w - outW_) / 2;
        outY_ = (out->h - outH_) / 2;
        repeat_.assign(kSceneW, 0);
        for (int x = 0; x < outW_; ++x)
            ++repeat_[static_cast<size_t>(std::min(kSceneW - 1, x * kSceneW / outW_))];
        columnStart_.assign(kSceneW, 0);
        for (int x = 1; x < kSceneW; ++x)
            columnStart_[static_cast<size_t>(x)] = columnStart_[static_cast<size_t>(x - 1)] + repeat_[x - 1];
        const auto [fewest, most] = std::minmax_element(repeat_.begin(), repeat_.end());
        narrowRepeats_ = *fewest >= 1 && *most <= 3;
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        full = true;
    }
    if (SDL_MUSTLOCK(out))
        SDL_LockSurface(out);
    // Only scene rows that changed since the last frame are scaled and shown again.
    const auto* scene = static_cast<const uint8_t*>(scene_->pixels);
    auto* pixels = static_cast<uint8_t*>(out->pixels);
    // Taken from the surface, not the constant: the library's copy and compare are faster
    // than the inline loops a constant size would be compiled to.
    const size_t sceneRowBytes = static_cast<size_t>(scene_->w) * 4;
    const size_t rowBytes = static_cast<size_t>(outW_) * 4;
    shown_.resize(static_cast<size_t>(kSceneH) * sceneRowBytes);
    int firstY = -1, lastY = -1;
    for (int sy = 0; sy < kSceneH; ++sy) {
        // A row nothing was written to since it was last shown is as it was.
        if (!full && !allUnshown_ && !unshown_[static_cast<size_t>(sy)])
            continue;
        const auto* src = reinterpret_cast<const uint32_t*>(scene + static_cast<size_t>(sy) * scene_->pitch);
        uint8_t* before = shown_.data() + static_cast<size_t>(sy) * sceneRowBytes;
        // After a scroll every row is new: it is neither compared nor kept for comparing.
        uint8_t& kept = shownKept_[static_cast<size_t>(sy)];
        if (!full && kept && std::memcmp(before, src, sceneRowBytes) == 0)
            continue;
        kept = !scrolled_;
        if (kept)
            std::memcpy(before, src, sceneRowBytes);
        // Output rows y with y·480 / outH = sy.
        const int y0 = (sy * outH_ + kSceneH - 1) / kSceneH;
        const int y1 = ((sy + 1) * outH_ + kSceneH - 1) / kSceneH;
        if (y0 >= y1)
            continue;
        auto* row =
            reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(outY_ + y0) * out->pitch) + outX_;
        int written = y0 + 1; // output rows done
        if (outW_ == kSceneW) {
            std::memcpy(row, src, rowBytes);
        } else if (outW_ == 2 * kSceneW) {
            // Both output rows at once when the scene row takes two.
            uint32_t* next =
                y1 - y0 == 2
                    ? reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(outY_ + y0 + 1) * out->pitch) +
                          outX_
                    : nullptr;
            DoubleRow(row, next, src, kSceneW);
            if (next)
                written = y0 + 2;
        } else if (4 * outW_ == 9 * kSceneW) {
            NineForFourRow(row, src, kSceneW);
        } else if (narrowRepeats_) {
            // Every pixel written three times from its first column; the next pixel
            // overwrites what lies past its own run.
            for (int x = 0; x < kSceneW - 1; ++x) {
                uint32_t* d = row + columnStart_[static_cast<size_t>(x)];
                d[0] = d[1] = d[2] = src[x];
            }
            for (int n = 0; n < repeat_[kSceneW - 1]; ++n)
                row[columnStart_[kSceneW - 1] + n] = src[kSceneW - 1];
        } else {
            // Each scene pixel repeated as often as output columns fall on it.
            uint32_t* dst = row;
            for (int x = 0; x < kSceneW; ++x) {
                const uint32_t v = src[x];
                for (int n = repeat_[static_cast<size_t>(x)]; n > 0; --n)
                    *dst++ = v;
            }
        }
        for (int y = written; y < y1; ++y)
            std::memcpy(pixels + static_cast<size_t>(outY_ + y) * out->pitch + static_cast<size_t>(outX_) * 4,
                        row, rowBytes);
        if (firstY < 0)
            firstY = y0;
        lastY = y1 - 1;
    }
    if (SDL_MUSTLOCK(out))
        SDL_UnlockSurface(out);
    std::fill(unshown_.begin(), unshown_.end(), 0);
    allUnshown_ = false;
    scrolled_ = false;
    if (full || resend) {
        SDL_UpdateWindowSurface(window_);
    } else if (firstY >= 0) {
        const SDL_Rect changed{outX_, outY_ + firstY, outW_, lastY - firstY + 1};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
}

} // namespace kelmot
