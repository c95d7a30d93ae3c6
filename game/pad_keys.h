// A game controller played as the keyboard: the pad's buttons and left stick stand for the keys
// the game reads, so no rule of the game knows about pads.
#pragma once

#include <cstdint>
#include <vector>

namespace kelmot {

// The buttons that mean something to the game (a controller's standard layout).
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right, Other };

// What one controller holds at a moment.
struct PadState {
    bool a = false, b = false, x = false; // face buttons (bottom, right, left)
    bool back = false, start = false;     // the small buttons in the middle
    bool leftShoulder = false, rightShoulder = false;
    bool up = false, down = false, left = false, right = false; // the d-pad
    int16_t stickX = 0;                                         // left stick, -32768 (left) .. 32767 (right)
    int16_t stickY = 0;                                         // left stick, -32768 (up) .. 32767 (down)
};

// How far the stick must lean before it walks (of 32767): a resting stick never drifts.
inline constexpr int kStickDeadZone = 16000;

// True when the pad holds the game's virtual key: d-pad or stick the arrows, A SPACE, B ENTER,
// X or a shoulder SHIFT, Start P (pause), Back ESC.
bool PadHoldsKey(const PadState& pad, int32_t virtualKey);

// The virtual keys a press of the button stands for (empty for a button the game ignores).
std::vector<int32_t> VirtualKeysOfPadButton(PadButton button);

} // namespace kelmot
