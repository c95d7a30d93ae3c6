// The screen mode of the menu. The menu records the desktop's mode when it starts, asks for
// 640 × 480 and restores the recorded mode twice when it closes. No program of ours changes
// the desktop's real mode: the menu covers the screen with its scene scaled to fit instead,
// so the mode requests are only recorded.
#pragma once

#include <cstdint>
#include <vector>

namespace kelmot::menu {

struct DisplayMode {
    int32_t width = 0;        // pixels
    int32_t height = 0;       // pixels
    int32_t bitsPerPixel = 0; // colour depth

    bool operator==(const DisplayMode&) const = default;
};

// One request to change the mode.
struct ModeChange {
    DisplayMode mode;
    bool updateRegistry = false; // also store it as the desktop's mode (flag 1), else only for now

    bool operator==(const ModeChange&) const = default;
};

class ScreenMode {
public:
    virtual ~ScreenMode() = default;
    // The desktop's size and depth now; zeros when they cannot be read.
    virtual DisplayMode ReadScreenMode() = 0;
    virtual void ChangeDisplaySettings(const ModeChange& change) = 0;
};

// The desktop's mode from the primary screen; mode changes are kept in a list and nothing else.
class DesktopScreenMode : public ScreenMode {
public:
    DisplayMode ReadScreenMode() override;
    void ChangeDisplaySettings(const ModeChange& change) override { changes.push_back(change); }

    std::vector<ModeChange> changes; // every request, in order
};

} // namespace kelmot::menu
