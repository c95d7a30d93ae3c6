// The SDL side shared by the sprite device and the game window: the library, the one
// window with its renderer, and the events (window closed, full-screen switch, typed keys).
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace kelmot {

class SdlScreen {
public:
    SdlScreen();
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // Starts SDL's video once; false when there is no display.
    bool EnsureVideo();
    // Creates the (hidden) window and its renderer once; false when there is no display.
    bool EnsureWindow();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The window's id, 0 before it exists.
    uint32_t WindowId() const;
    // Shows the window full screen (desktop size, the 640 × 480 scene scaled with its
    // aspect kept).
    void ShowFullscreen();
    // Full screen <-> a 640 × 480 window.
    void ToggleFullscreen();
    void DestroyWindow();

    // Serves waiting events: closing the window, F11 and Alt+Enter, typed keys.
    void HandleEvents();
    // True once the user closed the window or the program was told to end (SIGTERM, SIGINT).
    bool quitRequested() const { return quitRequested_; }
    // The program was told to end while something else read the events (a message box).
    void RequestQuit() { quitRequested_ = true; }
    // False while the window has lost the keyboard focus or is minimised.
    bool active() const { return focused_ && !minimised_; }
    // Characters typed and not yet taken (Unicode code points; 13 Enter, 27 Escape, 8, 9).
    std::deque<int>& keyPresses() { return keyPresses_; }
    // True when the key (an SDL scancode) went down since the latches were last cleared, even
    // if it is up again: a tap between two polls of the keyboard is not lost.
    bool Latched(int scancode) const;
    // Starts a new poll: presses seen from here on latch again.
    void ClearLatches() {
        latched_.reset();
        padLatched_.clear();
    }
    // True when a game controller holds the game's virtual key now, or pressed the button
    // that stands for it since the latches were last cleared.
    bool PadHoldsKey(int32_t virtualKey) const;

private:
    void QueueKeyPress(int character);
    // Game controllers: opened when plugged (also those plugged before the start).
    void OpenPad(int deviceIndex);
    void ClosePad(int32_t instanceId);

    bool videoReady_ = false;
    bool quitRequested_ = false;
    bool focused_ = true;    // the window has the keyboard focus (until told otherwise)
    bool minimised_ = false; // the window is minimised or hidden
    bool fullscreen_ = true; // the window covers the display (else a 640 × 480 window)
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::deque<int> keyPresses_;
    std::bitset<512> latched_;               // scancodes pressed since the last ClearLatches
    std::set<int32_t> padLatched_;           // virtual keys pressed on a pad since then
    std::vector<_SDL_GameController*> pads_; // the controllers plugged in
};

// Waits a moment for events to come. Used instead of SDL's waiting for an event: on X11 SDL
// wakes a waiting thread by sending an event to a window through a second connection, which
// can arrive after the window is gone, and Xlib then ends the program.
void PauseForEvents();

} // namespace kelmot
