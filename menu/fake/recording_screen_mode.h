// Test double of ScreenMode: a desktop of a size chosen by the test, every request recorded.
#pragma once

#include "menu/screen_mode.h"

#include <vector>

namespace kelmot::menu {

class RecordingScreenMode : public ScreenMode {
public:
    DisplayMode desktop{1024, 768, 32}; // what ReadScreenMode reports
    int reads = 0;                      // calls of ReadScreenMode
    std::vector<ModeChange> changes;    // every request, in order

    DisplayMode ReadScreenMode() override {
        ++reads;
        return desktop;
    }
    void ChangeDisplaySettings(const ModeChange& change) override { changes.push_back(change); }
};

} // namespace kelmot::menu
