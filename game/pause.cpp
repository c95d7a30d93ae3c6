#include "game/game.h"

namespace kelmot {

namespace {
constexpr std::string_view kPauseNotice = "PAUZA";
// While paused the keys are read and the picture is shown again on every sixth pass (ten
// times a second): quick enough for P, cheap enough to leave a core idle.
constexpr int kPausePollPasses = 6;
} // namespace

bool Game::PauseWanted() {
    const bool held = device.KeyDown(VkPause);
    const bool pressed = held && !pauseKeyHeld;
    pauseKeyHeld = held;
    return pressed || !device.WindowActive();
}

void Game::RunPause() {
    const double pausedAt = clock.Now();
    const bool byKey = device.WindowActive();
    device.PauseSounds(true);
    device.DrawNotice(kPauseNotice, NoticeKind::Pause);
    device.Flip();
    for (int pass = 1;; ++pass) {
        if (pass % kPausePollPasses != 0) {
            device.WaitPass();
            continue;
        }
        // As in a frame: the keys first, then the picture.
        if (device.KeyDown(VkEscape)) {
            endState = EndQuit;
            gameOver = true;
            break;
        }
        const bool held = device.KeyDown(VkPause);
        const bool pressed = held && !pauseKeyHeld;
        pauseKeyHeld = held;
        const bool active = device.WindowActive();
        // P resumes only in an active window; a pause the window caused ends with the focus.
        if (active && (pressed || !byKey))
            break;
        device.Flip();
    }
    device.PauseSounds(false);
    // The time spent paused is taken out of the score's time.
    const double paused = clock.Now() - pausedAt;
    if (paused > 0)
        startTime += paused;
}

} // namespace kelmot
