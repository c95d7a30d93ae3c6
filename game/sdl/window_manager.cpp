/*
 * Answers whether an X11 window manager is running, by looking for the _NET_SUPPORTING_WM_CHECK
 * property on the root window. WindowManagerPresent asks through the game window's own X
 * connection. WindowManagerPresentOnDisplay asks through a connection it opens and closes itself.
 * Both answer true whenever they are not on X11 or cannot ask.
 */
#include "game/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace kelmot {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool WindowManagerNamedOn(Display* display) {
    // A window manager of our time names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // With only_if_exists set, None means the atom was never interned on this server, so no window
    // manager can have set the property.
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most one value and counts a manager as named only when the property is exactly one
    // window; the returned buffer is freed either way.
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return named;
}

} // namespace
#endif

bool WindowManagerPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    return WindowManagerNamedOn(info.info.x11.display);
#else
    (void)window;
    return true;
#endif
}

bool WindowManagerPresentOnDisplay() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0)
        return true;
    // A connection of our own: the game's window may not exist yet.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return true;
    const bool named = WindowManagerNamedOn(display);
    XCloseDisplay(display);
    return named;
#else
    return true;
#endif
}

} // namespace kelmot
