// Whether a window manager looks after the game's window. On a bare X server nobody honours a
// full-screen request (SDL would wait for an answer that never comes); the borderless window
// at the display's size covers the display by itself there.
#pragma once

struct SDL_Window;

namespace kelmot {

// False only on X11 without a window manager that says it is there; true elsewhere.
bool WindowManagerPresent(SDL_Window* window);

} // namespace kelmot
