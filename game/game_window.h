// The one game window: message boxes, the mouse pointer, the end picture with its label and
// the keys that close it. SDL2 implementation in game/sdl/, a recording one in game/fake/.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelmot {

enum class MessageIcon {
    None,
    Critical,
    Exclamation,
    Question,
    Information,
};

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The handle the sprite device is tied to.
    virtual std::uintptr_t Handle() = 0;
    // Shows the window (before the game is activated).
    virtual void Show() = 0;
    // A message box with an OK button; returns when it is dismissed.
    virtual void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
    // Shows or hides the mouse pointer over the window.
    virtual void ShowCursor(bool show) = 0;

    // The window's background picture, drawn from its top-left corner. A file that cannot be
    // read leaves the background empty.
    virtual void SetPicture(std::string_view fileName) = 0;
    // The score label on the end screen (text in UTF-8, lines split by CR LF).
    virtual void PlaceLabel(int left, int top, int width, int height) = 0;
    virtual void SetLabelText(std::string_view text) = 0;
    virtual void SetLabelVisible(bool visible) = 0;

    // Serves every window message waiting now; waiting key presses are consumed unseen.
    virtual void ServeMessages() = 0;
    // Waits for the next key that types a character and returns its character code, or -1
    // once the window has been closed by the user.
    virtual int NextKeyPress() = 0;
    // Closes the window; the program ends.
    virtual void Close() = 0;
};

} // namespace kelmot
