/*
 * Checks how a game pad's state and its single button presses turn into the game's virtual keys.
 * HeldKeys asks PadHoldsKey about each key the game reads and gathers the held ones into a set.
 * The first test compares that set for buttons, d-pad and stick positions. The second checks that
 * VirtualKeysOfPadButton yields the same key that holding the button does.
 */
#include "game/pad_keys.h"
#include "game/sprite_device.h"

#include <gtest/gtest.h>
#include <set>

namespace kelmot {
namespace {

// The keys a pad state holds, out of every key the game reads.
std::set<int32_t> HeldKeys(const PadState& pad) {
    std::set<int32_t> held;
    // Only these nine keys are asked about, so a key outside this list never appears in the set.
    for (int32_t vk : {VkLeft, VkRight, VkUp, VkDown, VkSpace, VkReturn, VkShift, VkPause, VkEscape})
        if (PadHoldsKey(pad, vk))
            held.insert(vk);
    return held;
}

TEST(PadKeys, ButtonsDpadAndStickHoldTheGamesKeys) {
    struct Case {
        const char* name;
        PadState pad;
        std::set<int32_t> keys;
    };
    // Starts from a default PadState and lets the lambda set fields, so each case names only what
    // it changes.
    const auto with = [](auto set) {
        PadState p;
        set(p);
        return p;
    };
    // A stick value of 20000 counts as pushed while 9000 and -15999 do not, so the dead zone lies
    // between those magnitudes. A negative Y means up and a positive Y means down. Both shoulders
    // and X stand for Shift.
    const Case cases[] = {
        {"nothing", PadState{}, {}},
        {"A places a bottle", with([](PadState& p) { p.a = true; }), {VkSpace}},
        {"B teleports", with([](PadState& p) { p.b = true; }), {VkReturn}},
        {"X looks around", with([](PadState& p) { p.x = true; }), {VkShift}},
        {"a shoulder looks around", with([](PadState& p) { p.rightShoulder = true; }), {VkShift}},
        {"Start pauses", with([](PadState& p) { p.start = true; }), {VkPause}},
        {"Back quits", with([](PadState& p) { p.back = true; }), {VkEscape}},
        {"d-pad up and left", with([](PadState& p) { p.up = p.left = true; }), {VkUp, VkLeft}},
        {"stick right", with([](PadState& p) { p.stickX = 20000; }), {VkRight}},
        {"stick up-left", with([](PadState& p) { p.stickX = p.stickY = -32768; }), {VkLeft, VkUp}},
        {"stick down", with([](PadState& p) { p.stickY = 32767; }), {VkDown}},
        {"a resting stick drifts", with([](PadState& p) { p.stickX = 9000, p.stickY = -15999; }), {}},
        {"look while walking", with([](PadState& p) { p.leftShoulder = p.down = true; }), {VkShift, VkDown}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeldKeys(c.pad), c.keys) << c.name;
}

TEST(PadKeys, APressStandsForTheSameKeyAsHoldingTheButton) {
    const std::pair<PadButton, std::vector<int32_t>> cases[] = {
        {PadButton::A, {VkSpace}},
        {PadButton::B, {VkReturn}},
        {PadButton::X, {VkShift}},
        {PadButton::LeftShoulder, {VkShift}},
        {PadButton::Start, {VkPause}},
        {PadButton::Back, {VkEscape}},
        {PadButton::Left, {VkLeft}},
        {PadButton::Down, {VkDown}},
        {PadButton::Y, {}},
        {PadButton::Other, {}},
    };
    // On failure the button is printed as its underlying integer.
    for (const auto& [button, keys] : cases)
        EXPECT_EQ(VirtualKeysOfPadButton(button), keys) << static_cast<int>(button);
}

} // namespace
} // namespace kelmot
