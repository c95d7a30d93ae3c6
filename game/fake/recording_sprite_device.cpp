/*
 * Every operation except WaitPass is appended to the call log through Record. The sprite calls
 * also keep each sprite's frame and position, so DrawSprite can add a SpriteDraw to the frame
 * being built. Flip makes that the last frame, counts it and calls onFlip. Key and activity polls
 * see the flip count, so a test can script input frame by frame.
 */
#include "game/fake/recording_sprite_device.h"

namespace kelmot {

// When recordCalls is false only calls_ stops growing; the draws and the flip and wait counters
// still change.
void RecordingSpriteDevice::Record(std::string name, std::vector<int64_t> args, std::string text) {
    if (recordCalls)
        calls_.push_back(DeviceCall{std::move(name), std::move(args), std::move(text)});
}

// Copies the matching calls in log order; a name never called gives an empty vector.
std::vector<DeviceCall> RecordingSpriteDevice::CallsNamed(const std::string& name) const {
    std::vector<DeviceCall> out;
    for (const DeviceCall& call : calls_)
        if (call.name == name)
            out.push_back(call);
    return out;
}

std::vector<std::string> RecordingSpriteDevice::CallNames() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const DeviceCall& call : calls_)
        out.push_back(call.name);
    return out;
}

void RecordingSpriteDevice::SetWindowHandle(std::uintptr_t hWnd) {
    Record("hWnd", {static_cast<int64_t>(hWnd)});
}

int32_t RecordingSpriteDevice::InitGraphics(int32_t width, int32_t height, int32_t colourBits,
                                            int32_t flags) {
    Record("InitGraphics", {width, height, colourBits, flags});
    return initGraphicsResult;
}

void RecordingSpriteDevice::EndGraphics() {
    Record("EndGraphics", {});
}

// Also discards the draws of the frame being built, so draws made before a ClearBuffer never reach
// lastFrameDraws.
void RecordingSpriteDevice::ClearBuffer(double colour) {
    Record("ClearBuffer", {static_cast<int64_t>(colour)});
    pending_.clear();
}

// The swap hands the pending draws to lastFrame_ and drops the previous frame, leaving pending_
// empty. onFlip gets the count including this flip, so it gets 1 on the first Flip.
void RecordingSpriteDevice::Flip() {
    Record("Flip", {});
    lastFrame_.swap(pending_);
    pending_.clear();
    ++flips_;
    if (onFlip)
        onFlip(flips_);
}

void RecordingSpriteDevice::WaitPass() {
    // Not in the call log: a frame's calls stay together whatever the speed.
    ++waits_;
}

void RecordingSpriteDevice::LoadSheet(std::string_view fileName, int16_t mode, int32_t keyColour) {
    Record("LoadSheet", {mode, keyColour}, std::string(fileName));
}

void RecordingSpriteDevice::DefineSprite(int32_t sprite, int32_t a, int32_t b, int32_t srcX, int32_t srcY,
                                         int32_t frameW, int32_t frameH, int32_t frameCount, int32_t perRow,
                                         int32_t flag, int16_t c) {
    Record("DefineSprite", {sprite, a, b, srcX, srcY, frameW, frameH, frameCount, perRow, flag, c});
}

void RecordingSpriteDevice::DrawSprite(int32_t sprite) {
    Record("DrawSprite", {sprite});
    // An index outside 0..15 is logged but leaves no draw. A draw takes the frame and position
    // last set for the sprite, so SetSpriteFrame and PositionSprite must come before DrawSprite.
    if (sprite >= 0 && sprite < kSprites) {
        const SpriteState& s = sprites_[sprite];
        pending_.push_back(SpriteDraw{sprite, s.frame, s.x, s.y});
    }
}

void RecordingSpriteDevice::SetSpriteFrame(int32_t sprite, int16_t frame) {
    Record("SetSpriteFrame", {sprite, frame});
    if (sprite >= 0 && sprite < kSprites)
        sprites_[sprite].frame = frame;
}

void RecordingSpriteDevice::PositionSprite(int32_t sprite, int32_t x, int32_t y) {
    Record("PositionSprite", {sprite, x, y});
    if (sprite >= 0 && sprite < kSprites) {
        sprites_[sprite].x = x;
        sprites_[sprite].y = y;
    }
}

bool RecordingSpriteDevice::KeyDown(int32_t virtualKey) {
    Record("KeyDown", {virtualKey});
    // A set keyScript replaces heldKeys entirely. Because it gets the flip count, it can hold a
    // key during flips 10 to 20 only.
    if (keyScript)
        return keyScript(virtualKey, flips_);
    return heldKeys.count(virtualKey) != 0;
}

bool RecordingSpriteDevice::WindowActive() {
    Record("WindowActive", {});
    return activeScript ? activeScript(flips_) : windowActive;
}

void RecordingSpriteDevice::DrawNotice(std::string_view text, NoticeKind kind) {
    Record("DrawNotice", {static_cast<int64_t>(kind)}, std::string(text));
}

void RecordingSpriteDevice::PauseSounds(bool paused) {
    Record("PauseSounds", {paused ? 1 : 0});
}

int32_t RecordingSpriteDevice::InitSound() {
    Record("InitSound", {});
    return initSoundResult;
}

void RecordingSpriteDevice::EndSound() {
    Record("EndSound", {});
}

void RecordingSpriteDevice::LoadSound(int32_t slot, std::string_view fileName) {
    Record("LoadSound", {slot}, std::string(fileName));
}

void RecordingSpriteDevice::PlaySound(int32_t slot) {
    Record("PlaySound", {slot});
}

void RecordingSpriteDevice::PlayLooped(int32_t slot) {
    Record("PlayLooped", {slot});
}

void RecordingSpriteDevice::StopSound(int32_t slot) {
    Record("StopSound", {slot});
}

} // namespace kelmot
