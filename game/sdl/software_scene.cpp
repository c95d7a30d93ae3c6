#include "game/sdl/software_scene.h"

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
    if (!surface || surface->format->BytesPerPixel != 4)
        return false;
    scene_ = SDL_CreateRGBSurfaceWithFormat(0, kSceneW, kSceneH, 32, surface->format->format);
    if (!scene_)
        return false;
    renderer_ = SDL_CreateSoftwareRenderer(scene_);
    if (!renderer_) {
        Free();
        return false;
    }
    window_ = window;
    return true;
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

void SoftwareScene::Present() {
    if (!renderer_)
        return;
    SDL_RenderFlush(renderer_);
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out || out->format->BytesPerPixel != 4 || out->format->format != scene_->format->format)
        return;
    // A new or resized window surface: lay the scene out again and black the bars.
    bool full = false;
    if (out != target_ || out->w != targetW_ || out->h != targetH_ || ++framesSinceFull_ >= 60) {
        framesSinceFull_ = 0;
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
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        full = true;
    }
    if (SDL_MUSTLOCK(out))
        SDL_LockSurface(out);
    const auto* scene = static_cast<const uint8_t*>(scene_->pixels);
    auto* pixels = static_cast<uint8_t*>(out->pixels);
    const size_t rowBytes = static_cast<size_t>(outW_) * 4;
    int previousY = -1;
    uint32_t* previousRow = nullptr;
    for (int y = 0; y < outH_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(outY_ + y) * out->pitch) + outX_;
        const int sy = std::min(kSceneH - 1, y * kSceneH / outH_);
        if (sy == previousY) {
            std::memcpy(row, previousRow, rowBytes);
        } else {
            const auto* src =
                reinterpret_cast<const uint32_t*>(scene + static_cast<size_t>(sy) * scene_->pitch);
            if (outW_ == kSceneW) {
                std::memcpy(row, src, rowBytes);
            } else if (outW_ == 2 * kSceneW) {
                for (int x = 0; x < kSceneW; ++x)
                    row[2 * x] = row[2 * x + 1] = src[x];
            } else {
                // Each scene pixel repeated as often as output columns fall on it.
                uint32_t* dst = row;
                for (int x = 0; x < kSceneW; ++x) {
                    const uint32_t v = src[x];
                    for (int n = repeat_[static_cast<size_t>(x)]; n > 0; --n)
                        *dst++ = v;
                }
            }
        }
        previousY = sy;
        previousRow = row;
    }
    if (SDL_MUSTLOCK(out))
        SDL_UnlockSurface(out);
    if (full) {
        SDL_UpdateWindowSurface(window_);
    } else {
        const SDL_Rect shown{outX_, outY_, outW_, outH_};
        SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
    }
}

} // namespace kelmot
