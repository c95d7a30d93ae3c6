// The sprite, sound and keyboard device the game draws, plays and polls through. The game
// sees only this interface; the SDL2 implementation lives in game/sdl/, a recording one for
// tests in game/fake/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmot {

// Virtual-key codes the game polls.
enum VirtualKey : int {
    VkReturn = 13,
    VkShift = 16,
    VkEscape = 27,
    VkSpace = 32,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkPause = 'P',
};

// How a notice shows: the pause's big one in the middle, or a smaller one of play low on the
// scene, clear of the hero, while the game goes on.
enum class NoticeKind : int { Pause = 0, Play = 1 };

// Number of sound slots (0..8).
inline constexpr int kSoundSlots = 9;

class SpriteDevice {
public:
    virtual ~SpriteDevice() = default;

    // Ties the device to the game window (the window's handle); set before InitGraphics.
    virtual void SetWindowHandle(std::uintptr_t hWnd) = 0;

    // Takes the screen: width × height with a back buffer. Returns 0 on success.
    virtual int32_t InitGraphics(int32_t width, int32_t height, int32_t colourBits, int32_t flags) = 0;
    // Gives the display back; sheet and sprites are released.
    virtual void EndGraphics() = 0;
    // Fills the back buffer with a colour in the sheet's colour terms (an RGB565 value in
    // 16-bit mode, a palette index in 256-colour mode).
    virtual void ClearBuffer(double colour) = 0;
    // Shows the back buffer; ends every frame and takes that pass's slot of the pace.
    virtual void Flip() = 0;
    // A pass of the game loop without a frame: the last picture stays on screen and the pass
    // takes its slot of the pace, so every pass costs the same time whether it draws or not.
    virtual void WaitPass() = 0;

    // Loads the sprite sheet; pixels of `keyColour` are transparent. A missing or unreadable
    // file leaves no sheet: sprites then draw nothing.
    virtual void LoadSheet(std::string_view fileName, int16_t mode, int32_t keyColour) = 0;
    // True when the last LoadSheet gave a sheet (the game cannot be played without one).
    virtual bool SheetLoaded() const = 0;
    // Frame n of `sprite` is the rectangle at (srcX + (n mod perRow)·w, srcY + (n div perRow)·h).
    virtual void DefineSprite(int32_t sprite, int32_t a, int32_t b, int32_t srcX, int32_t srcY,
                              int32_t frameW, int32_t frameH, int32_t frameCount, int32_t perRow,
                              int32_t flag, int16_t c) = 0;
    // Draws the sprite's current frame at its position, clipped to the screen.
    virtual void DrawSprite(int32_t sprite) = 0;
    virtual void SetSpriteFrame(int32_t sprite, int16_t frame) = 0;
    // Screen position of the frame's top-left corner; any value, also off-screen.
    virtual void PositionSprite(int32_t sprite, int32_t x, int32_t y) = 0;

    // The map's cells of a frame are drawn between BeginMap and EndMap, the view at (viewX,
    // viewY): a cell at column c and row r lies at (64c + viewX, 64r + viewY). A device may keep
    // the map from frame to frame and draw only what the view brings in; the picture is the
    // same as drawing every cell.
    virtual void BeginMap(int32_t /*viewX*/, int32_t /*viewY*/) {}
    virtual void EndMap() {}

    // True while the key is held, read at call time.
    virtual bool KeyDown(int32_t virtualKey) = 0;
    // False while the game's window has lost the keyboard focus or is minimised.
    virtual bool WindowActive() = 0;
    // Draws a short notice (UTF-8) over everything in the frame being built.
    virtual void DrawNotice(std::string_view text, NoticeKind kind) = 0;

    // Why the last InitGraphics or InitSound failed, in the words of the system below (may be
    // empty when it gave none).
    virtual std::string FailureReason() const = 0;

    // Starts sound output. Returns 0 on success.
    virtual int32_t InitSound() = 0;
    virtual void EndSound() = 0;
    // Loads a sound into a slot 0..8; a missing file leaves the slot silent.
    virtual void LoadSound(int32_t slot, std::string_view fileName) = 0;
    // Plays the slot once; a slot started again restarts.
    virtual void PlaySound(int32_t slot) = 0;
    virtual void PlayLooped(int32_t slot) = 0;
    virtual void StopSound(int32_t slot) = 0;
    // Holds every playing sound where it is, or lets them go on.
    virtual void PauseSounds(bool paused) = 0;
};

} // namespace kelmot
