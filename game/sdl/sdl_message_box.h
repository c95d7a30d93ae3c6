// A message box drawn by the game itself with SDL2 and SDL2_ttf, for systems where SDL's
// own message box cannot be shown (no dialog helper, no X fonts).
#pragma once

#include <string>

namespace kelmot {

enum class DrawnBoxOutcome {
    NotShown,  // no window could be made
    Closed,    // answered, or its own window closed
    QuitAsked, // the program was told to end (SIGTERM, SIGINT) or the game's window was closed
};

// Shows `text` (lines split by CR LF or LF) in a small window titled `title` with an OK
// button, sized for the display (message_box_look.h), and returns when it is dismissed (ENTER,
// SPACE, ESC, a click on OK, closing its window) or the program is told to end. The box takes
// the keyboard once it is on the screen.
DrawnBoxOutcome ShowDrawnMessageBox(const std::string& title, const std::string& text, bool critical);

// The file of the font that stands in for `family` (e.g. "Arial:bold"), or "" when
// fontconfig knows none.
std::string FindFontFile(const char* pattern);

} // namespace kelmot
