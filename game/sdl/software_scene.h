// The 640 × 480 scene drawn by SDL's software renderer into a surface of its own, and
// shown by a nearest-pixel upscale straight into the window's surface (aspect kept, black
// bars); only the rows that changed since the last frame are scaled and sent again. On a
// processor-only display this costs far less than SDL's general scaled copy.
#pragma once

#include "game/sdl/sheet_pixels.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace kelmot {

class SoftwareScene {
public:
    SoftwareScene() = default;
    ~SoftwareScene() { Free(); }
    SoftwareScene(const SoftwareScene&) = delete;
    SoftwareScene& operator=(const SoftwareScene&) = delete;

    // Prepares the scene for the window; false when the window's surface is not 32-bit with
    // 8 bits for each colour.
    bool Init(SDL_Window* window);
    void Free();
    bool ready() const { return renderer_ != nullptr; }
    // The renderer that draws into the scene (the notices); what it draws is in the scene
    // once it has been flushed.
    SDL_Renderer* renderer() const { return renderer_; }
    // The scene's pixels, for sprites copied straight in, and their layout.
    PixelTarget target() const;
    const PixelLayout& layout() const { return layout_; }
    // Fills the whole scene with a colour (0xRRGGBB), or with a pixel value of its layout.
    void Fill(uint32_t rgb) { FillValue(layout_.Pack(rgb) | layout_.Flag()); }
    void FillValue(uint32_t value);
    // Scales the scene into the window and shows it.
    void Present();

    // What has been written into the scene, so that only those rows are compared when shown
    // and put back from the map. Every write must be told: rows y to y + h - 1, or all.
    void Touch(int y, int h);
    void TouchAll() { allOverMap_ = allUnshown_ = true; }
    // Per row, written over the map since it was last copied in; empty when all are.
    std::span<const uint8_t> RowsOverMap() const;
    // The map has been copied in; after a scroll the scene's rows are not worth comparing
    // with the last shown.
    void MapCopied(MapCopy copy);

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* scene_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelLayout layout_; // where the colours lie in the scene's pixels
    // The layout for the window surface last drawn to.
    SDL_Surface* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    int outX_ = 0, outY_ = 0, outW_ = 0, outH_ = 0;
    std::vector<int> repeat_;        // output columns per scene column
    std::vector<int> columnStart_;   // first output column of each scene column
    bool narrowRepeats_ = false;     // every scene column takes 1 to 3 output columns
    std::vector<uint8_t> shown_;     // the scene as last shown, to find the rows that changed
    std::vector<uint8_t> shownKept_; // per row: shown_ holds the row as last shown
    bool scrolled_ = false;          // this frame's map moved with the view: nothing to compare
    std::vector<uint8_t> overMap_;   // per row: written over the map since it was copied in
    std::vector<uint8_t> unshown_;   // per row: written since the scene was last shown
    bool allOverMap_ = true;         // every row is written over the map
    bool allUnshown_ = true;         // every row may differ from what was shown
    int framesSinceFull_ = 0;
};

} // namespace kelmot
