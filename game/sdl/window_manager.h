// Whether a window manager looks after the game's window. On a bare X server nobody honours a
// full-screen request (SDL would wait for an answer that never comes), nobody hands a new
// window the keyboard (keys go to the window under the pointer), and SDL's own message box is
// a bare window the game cannot give the keyboard to; the game does those things itself there.
#pragma once

struct SDL_Window;

namespace kelmot {

// False only on X11 without a window manager that says it is there; true elsewhere.
bool WindowManagerPresent(SDL_Window* window);
// The same for the display SDL's video runs on, before any window of the game exists.
bool WindowManagerPresentOnDisplay();

} // namespace kelmot
