// The loaded level and the toilet list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmot {

// The map's tile codes with bounds 0..width by 0..height (x first). The last column and row
// are never filled from a file and stay 0.
class CellGrid {
public:
    CellGrid() = default;
    // Creates the grid with bounds 0..width by 0..height, all 0.
    void Reset(int width, int height);

    int UpperX() const { return upperX_; }
    int UpperY() const { return upperY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x <= upperX_ && y <= upperY_; }
    // The code at (x, y); 0 (floor) for a cell outside the bounds.
    int32_t At(int x, int y) const { return Contains(x, y) ? data_[Index(x, y)] : 0; }
    // Writable cell; (x, y) must lie inside the bounds.
    int32_t& operator()(int x, int y) { return data_[Index(x, y)]; }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(upperX_ + 1) + static_cast<size_t>(x);
    }
    int upperX_ = -1;
    int upperY_ = -1;
    std::vector<int32_t> data_;
};

struct LevelInfo {
    int16_t formatMark = 0; // the file's first header line
    int16_t width = 0;      // cells across
    int16_t height = 0;     // cells down
    CellGrid cells;         // the tile code of every cell, indexed (x, y)
    int16_t bottleBar = 0;  // bottle spots × bottleStep at load; lowered as bottles are placed
    int16_t moneyBar = 0;   // 0 at load; raised by moneyStep per money cell collected
    int16_t moneyStep = 0;  // 320 divided by the money cells (whole part), or 1 when there are none
    int16_t bottleStep = 0; // 320 divided by the bottle spots (whole part), or 0 when there are none

    // True when (x, y) is a map cell (0..width−1, 0..height−1).
    bool InMap(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

struct ToiletEntry {
    int16_t x = 0;        // the toilet's cell
    int16_t y = 0;        // its row
    bool flushed = false; // flushed at least once
};

} // namespace kelmot
