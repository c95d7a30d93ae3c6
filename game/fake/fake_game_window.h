// A game window for tests: records messages, pointer, picture and label; key presses come
// from a script.
#pragma once

#include "game/game_window.h"

#include <deque>
#include <string>
#include <vector>

namespace kelmot {

struct WindowMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;

    bool operator==(const WindowMessage&) const = default;
};

class FakeGameWindow : public GameWindow {
public:
    static constexpr std::uintptr_t kHandle = 0x4b4d;

    std::vector<WindowMessage> messages;
    // Every window operation by name, in order ("ShowCursor(0)", "SetPicture(x.bmp)", ...).
    std::vector<std::string> log;
    std::string picture;
    std::string labelText;
    bool labelVisible = true;
    int labelLeft = 0, labelTop = 0, labelWidth = 0, labelHeight = 0;
    bool shown = false;
    bool closed = false;
    // Key presses still to come; NextKeyPress answers -1 (window closed) when it is empty.
    std::deque<int> keyPresses;
    // Key presses waiting in the queue; ServeMessages consumes them.
    std::deque<int> waitingKeys;

    std::uintptr_t Handle() override { return kHandle; }
    void Show() override;
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    void ShowCursor(bool show) override;
    void SetPicture(std::string_view fileName) override;
    void PlaceLabel(int left, int top, int width, int height) override;
    void SetLabelText(std::string_view text) override;
    void SetLabelVisible(bool visible) override;
    void ServeMessages() override;
    int NextKeyPress() override;
    void Close() override;
};

} // namespace kelmot
