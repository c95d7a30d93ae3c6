// The sprite device on SDL2: the sheet copied by the device itself into the software scene
// (or, where a graphics processor draws, a texture drawn through the shared renderer), keys from SDL's
// keyboard state with taps latched until the next frame, effects on SDL2_mixer channels and the music
// streamed from its file, and a 60 Hz pace.
#pragma once

#include "common/media_files.h"
#include "game/sdl/map_layer.h"
#include "game/sdl/sdl_notice.h"
#include "game/sdl/sheet_decoding.h"
#include "game/sdl/sheet_pixels.h"
#include "game/sdl/software_scene.h"
#include "game/sprite_device.h"

#include <array>
#include <chrono>
#include <cstdint>

struct SDL_Texture;
struct Mix_Chunk;
struct _Mix_Music;

namespace kelmot {

class SdlScreen;

class SdlSpriteDevice : public SpriteDevice {
public:
    explicit SdlSpriteDevice(SdlScreen& screen);
    ~SdlSpriteDevice() override;
    SdlSpriteDevice(const SdlSpriteDevice&) = delete;
    SdlSpriteDevice& operator=(const SdlSpriteDevice&) = delete;

    void SetWindowHandle(std::uintptr_t hWnd) override;
    int32_t InitGraphics(int32_t width, int32_t height, int32_t colourBits, int32_t flags) override;
    void EndGraphics() override;
    void ClearBuffer(double colour) override;
    void Flip() override;
    void WaitPass() override;
    void LoadSheet(std::string_view fileName, int16_t mode, int32_t keyColour) override;
    bool SheetLoaded() const override { return sheet_ != nullptr || !sheetPixels_.empty(); }
    void DefineSprite(int32_t sprite, int32_t a, int32_t b, int32_t srcX, int32_t srcY, int32_t frameW,
                      int32_t frameH, int32_t frameCount, int32_t perRow, int32_t flag, int16_t c) override;
    void DrawSprite(int32_t sprite) override;
    void SetSpriteFrame(int32_t sprite, int16_t frame) override;
    void PositionSprite(int32_t sprite, int32_t x, int32_t y) override;
    void BeginMap(int32_t viewX, int32_t viewY) override;
    void EndMap() override;
    bool KeyDown(int32_t virtualKey) override;
    bool WindowActive() override;
    void DrawNotice(std::string_view text, NoticeKind kind) override;
    std::string FailureReason() const override { return failureReason_; }
    int32_t InitSound() override;
    void EndSound() override;
    void LoadSound(int32_t slot, std::string_view fileName) override;
    void PlaySound(int32_t slot) override;
    void PlayLooped(int32_t slot) override;
    void StopSound(int32_t slot) override;
    void PauseSounds(bool paused) override;

    // Slots per second of the pace kept by Flip and WaitPass.
    static constexpr int kFrameRate = 60;
    // Without the pace Flip and WaitPass return at once (measurements of the frame's own cost).
    void SetPaced(bool paced) { paced_ = paced; }

private:
    struct Sprite {
        bool defined = false;
        int32_t srcX = 0, srcY = 0, frameW = 0, frameH = 0, perRow = 0;
        int32_t frame = 0;
        int32_t x = 0, y = 0;
    };
    static constexpr int kMaxSprites = 64;

    // Keeps SDL's words for a failed start of graphics or sound; returns -1.
    int32_t Fail(const char* fallback);
    // Sleeps until the next slot of the 60 Hz schedule (at once when not paced).
    void WaitForSlot();
    void FreeSheet();
    void FreeSounds();

    SdlScreen& screen_;
    std::uintptr_t windowHandle_ = 0;
    bool graphicsOn_ = false;
    int32_t colourBits_ = 16;
    // The renderer the sprites are drawn with: the software scene's, else the window's.
    SDL_Renderer* DrawRenderer() const;

    // The 640 × 480 scene is drawn at its own size and scaled to the window once per frame:
    // on a processor-only renderer through a surface of its own, else through a texture.
    SoftwareScene softwareScene_;
    MapLayer mapLayer_;         // the map kept from frame to frame (software scene only)
    bool clearPending_ = false; // the scene is to be filled with clearValue_ before anything else
    uint32_t clearValue_ = 0;   // a pixel of the scene's layout
    bool mapOverClear_ = false; // nothing was drawn between the clear and the map's start
    // Fills the scene now if a clear is still pending.
    void ApplyClear();
    SDL_Texture* scene_ = nullptr;
    int outputW_ = 0, outputH_ = 0;
    int framesSinceClear_ = 0;
    SDL_Texture* sheet_ = nullptr; // the sheet for the renderer's copies
    SheetPixels sheetPixels_;      // the sheet for the device's own copies into the software scene
    int sheetW_ = 0, sheetH_ = 0;
    SheetPalette palette_; // of a 256-colour sheet
    std::array<Sprite, kMaxSprites> sprites_{};
    bool soundOn_ = false;
    std::array<Mix_Chunk*, kSoundSlots> sounds_{}; // the effects, held in memory
    // The music's slot is played from its file (SDL_mixer's one music stream).
    static constexpr int kStreamedSlot = SoundMusic;
    _Mix_Music* music_ = nullptr;
    bool paced_ = true;
    SdlNotice notice_;          // draws DrawNotice's panel
    std::string failureReason_; // SDL's words for the last failed InitGraphics or InitSound
    std::chrono::steady_clock::time_point nextTick_{};
    std::chrono::steady_clock::time_point lastPump_{}; // when KeyDown last took in the events
};

} // namespace kelmot
