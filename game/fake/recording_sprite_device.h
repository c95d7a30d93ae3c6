// A sprite device for tests and for headless runs: records every call with its arguments,
// answers key polls from a script and never waits.
#pragma once

#include "game/sprite_device.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelmot {

struct DeviceCall {
    std::string name;          // the operation, e.g. "PositionSprite"
    std::vector<int64_t> args; // its whole-number arguments in call order
    std::string text;          // a file name argument, if any

    bool operator==(const DeviceCall&) const = default;
};

// One sprite drawing as the device would make it: sprite, frame and position at DrawSprite.
struct SpriteDraw {
    int32_t sprite = 0;
    int32_t frame = 0;
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const SpriteDraw&) const = default;
};

class RecordingSpriteDevice : public SpriteDevice {
public:
    // Results of the two operations the game tests.
    int32_t initGraphicsResult = 0;
    int32_t initSoundResult = 0;
    // What SheetLoaded answers.
    bool sheetLoads = true;
    // What FailureReason says after a failed start.
    std::string failureReason;
    // When false, only the draws and the counters are kept (long runs, benchmarks).
    bool recordCalls = true;
    // Keys held now; `keyScript`, when set, answers instead: (virtual key, flips so far).
    std::set<int32_t> heldKeys;
    std::function<bool(int32_t key, int64_t flips)> keyScript;
    // What WindowActive answers; `activeScript`, when set, answers instead (flips so far).
    bool windowActive = true;
    std::function<bool(int64_t flips)> activeScript;
    // Called at the end of every Flip with the number of flips so far.
    std::function<void(int64_t flips)> onFlip;

    const std::vector<DeviceCall>& calls() const { return calls_; }
    // The calls named `name`, in order.
    std::vector<DeviceCall> CallsNamed(const std::string& name) const;
    // The names of all calls, in order.
    std::vector<std::string> CallNames() const;
    // Sprite drawings since the last Flip (the frame being built).
    const std::vector<SpriteDraw>& pendingDraws() const { return pending_; }
    // Sprite drawings of the last finished frame.
    const std::vector<SpriteDraw>& lastFrameDraws() const { return lastFrame_; }
    int64_t flips() const { return flips_; }
    // Passes that drew no frame; every pass, with or without a frame, is one slot of the pace.
    int64_t waits() const { return waits_; }
    int64_t paceSlots() const { return flips_ + waits_; }
    void ClearCalls() { calls_.clear(); }

    void SetWindowHandle(std::uintptr_t hWnd) override;
    int32_t InitGraphics(int32_t width, int32_t height, int32_t colourBits, int32_t flags) override;
    void EndGraphics() override;
    void ClearBuffer(double colour) override;
    void Flip() override;
    void WaitPass() override;
    void LoadSheet(std::string_view fileName, int16_t mode, int32_t keyColour) override;
    bool SheetLoaded() const override { return sheetLoads; }
    void DefineSprite(int32_t sprite, int32_t a, int32_t b, int32_t srcX, int32_t srcY, int32_t frameW,
                      int32_t frameH, int32_t frameCount, int32_t perRow, int32_t flag, int16_t c) override;
    void DrawSprite(int32_t sprite) override;
    void SetSpriteFrame(int32_t sprite, int16_t frame) override;
    void PositionSprite(int32_t sprite, int32_t x, int32_t y) override;
    bool KeyDown(int32_t virtualKey) override;
    bool WindowActive() override;
    void DrawNotice(std::string_view text, NoticeKind kind) override;
    std::string FailureReason() const override { return failureReason; }
    int32_t InitSound() override;
    void EndSound() override;
    void LoadSound(int32_t slot, std::string_view fileName) override;
    void PlaySound(int32_t slot) override;
    void PlayLooped(int32_t slot) override;
    void StopSound(int32_t slot) override;
    void PauseSounds(bool paused) override;

private:
    void Record(std::string name, std::vector<int64_t> args, std::string text = {});

    struct SpriteState {
        int32_t frame = 0;
        int32_t x = 0;
        int32_t y = 0;
    };
    static constexpr int kSprites = 16;
    SpriteState sprites_[kSprites];
    std::vector<DeviceCall> calls_;
    std::vector<SpriteDraw> pending_;
    std::vector<SpriteDraw> lastFrame_;
    int64_t flips_ = 0; // frames shown
    int64_t waits_ = 0; // passes without a frame
};

} // namespace kelmot
