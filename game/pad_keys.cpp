/*
 * Lets a controller stand in for the keyboard. PadHoldsKey answers "is this key held" from one
 * snapshot of the pad. VirtualKeysOfPadButton turns one button press into the key events it stands
 * for.
 */
#include "game/pad_keys.h"

#include "game/sprite_device.h"

namespace kelmot {

bool PadHoldsKey(const PadState& pad, int32_t virtualKey) {
    switch (virtualKey) {
    case VkLeft:
        // Either the d-pad or the stick is enough. A stickX of −16000 counts as left, −15999 does
        // not.
        return pad.left || pad.stickX <= -kStickDeadZone;
    case VkRight:
        return pad.right || pad.stickX >= kStickDeadZone;
    case VkUp:
        return pad.up || pad.stickY <= -kStickDeadZone;
    case VkDown:
        return pad.down || pad.stickY >= kStickDeadZone;
    case VkSpace:
        return pad.a;
    case VkReturn:
        return pad.b;
    case VkShift:
        // Three separate buttons all count as SHIFT.
        return pad.x || pad.leftShoulder || pad.rightShoulder;
    case VkPause:
        return pad.start;
    case VkEscape:
        return pad.back;
    default:
        return false;
    }
}

std::vector<int32_t> VirtualKeysOfPadButton(PadButton button) {
    switch (button) {
    case PadButton::A:
        return {VkSpace};
    case PadButton::B:
        return {VkReturn};
    case PadButton::X:
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder:
        return {VkShift};
    case PadButton::Start:
        return {VkPause};
    case PadButton::Back:
        return {VkEscape};
    case PadButton::Up:
        return {VkUp};
    case PadButton::Down:
        return {VkDown};
    case PadButton::Left:
        return {VkLeft};
    case PadButton::Right:
        return {VkRight};
    // These two buttons produce no key at all.
    case PadButton::Y:
    case PadButton::Other:
        return {};
    }
    // Reached only for a value outside the enum's named members.
    return {};
}

} // namespace kelmot
