// A message box drawn by the game itself with SDL2 and SDL2_ttf, for systems where SDL's
// own message box cannot be shown (no dialog helper, no X fonts).
#pragma once

#include <string>

namespace kelmot {

// Shows `text` (lines split by CR LF or LF) in a small window titled `title` with an OK
// button, and returns when it is dismissed (ENTER, SPACE, ESC, a click on OK, closing the
// window). False when no window could be made.
bool ShowDrawnMessageBox(const std::string& title, const std::string& text, bool critical);

// The file of the font that stands in for `family` (e.g. "Arial:bold"), or "" when
// fontconfig knows none.
std::string FindFontFile(const char* pattern);

} // namespace kelmot
