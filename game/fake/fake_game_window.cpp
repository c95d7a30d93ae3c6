/*
 * A scripted window for tests: each operation stores what it was given in the public fields and
 * appends its name to log, so a test can check both the final state and the order of calls. Key
 * presses come from two queues, the waiting queue first.
 */
#include "game/fake/fake_game_window.h"

namespace kelmot {

void FakeGameWindow::Show() {
    shown = true;
    log.push_back("Show");
}

void FakeGameWindow::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    messages.push_back(WindowMessage{std::string(text), std::string(title), icon});
    log.push_back("ShowMessage");
}

void FakeGameWindow::ShowCursor(bool show) {
    log.push_back(show ? "ShowCursor(1)" : "ShowCursor(0)");
}

void FakeGameWindow::SetPicture(std::string_view fileName) {
    picture = std::string(fileName);
    log.push_back("SetPicture(" + picture + ")");
}

void FakeGameWindow::PlaceLabel(int left, int top, int width, int height) {
    labelLeft = left;
    labelTop = top;
    labelWidth = width;
    labelHeight = height;
    log.push_back("PlaceLabel");
}

void FakeGameWindow::SetLabelText(std::string_view text) {
    labelText = std::string(text);
    log.push_back("SetLabelText");
}

void FakeGameWindow::SetLabelVisible(bool visible) {
    labelVisible = visible;
    log.push_back(visible ? "SetLabelVisible(1)" : "SetLabelVisible(0)");
}

// Throws away every queued key without reporting it, so a key put in waitingKeys before this call
// never reaches NextKeyPress.
void FakeGameWindow::ServeMessages() {
    waitingKeys.clear();
    log.push_back("ServeMessages");
}

// For example, waitingKeys {13} and keyPresses {80} give 13, then 80, then -1.
int FakeGameWindow::NextKeyPress() {
    if (!waitingKeys.empty()) {
        const int key = waitingKeys.front();
        waitingKeys.pop_front();
        return key;
    }
    if (keyPresses.empty())
        return -1;
    const int key = keyPresses.front();
    keyPresses.pop_front();
    return key;
}

void FakeGameWindow::Close() {
    closed = true;
    log.push_back("Close");
}

} // namespace kelmot
