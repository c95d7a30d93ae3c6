/*
 * Tests RandomFreeCell, which picks a cell whose value is 0: it draws coordinates kept eight cells
 * from the edge, takes the first draw landing on such a cell, and after a bounded number of draws
 * scans the inner area and then the frame, giving no cell when none is free. Map is a row-major
 * grid read through its call operator, and ScriptedRandom replays fixed numbers so a test can
 * steer each draw and count how many numbers were taken. The last test checks SeededRandom's
 * repeatability and range.
 */
#include "game/random_cell.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace kelmot {
namespace {

// Cells are stored row by row at y * width + x; at() writes, the call operator reads.
struct Map {
    int width;
    int height;
    std::vector<int> cells;
    Map(int w, int h, int fill) : width(w), height(h), cells(static_cast<size_t>(w) * h, fill) {}
    int& at(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
    int operator()(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
};

// Plays back the given numbers in a cycle and counts what was taken.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    // taken_ counts every call and the modulo repeats the list, so {0.0f} returns 0 forever.
    float Next() override { return values_[taken_++ % values_.size()]; }
    size_t taken() const { return taken_; }

private:
    std::vector<float> values_;
    size_t taken_ = 0;
};

// The largest float below 1, the top end of a draw.
const float kJustBelowOne = std::nextafter(1.0f, 0.0f);

TEST(RandomFreeCellTest, DrawsKeepEightCellsFromTheEdge) {
    Map map(30, 25, 0);
    SeededRandom rng(7);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int i = 0; i < 5000; ++i) {
        const auto c = RandomFreeCell(map, map.width, map.height, rng);
        ASSERT_TRUE(c.has_value());
        minX = std::min(minX, c->x);
        maxX = std::max(maxX, c->x);
        minY = std::min(minY, c->y);
        maxY = std::max(maxY, c->y);
    }
    // Candidates run from 8 to size - 9 on each axis: on 30 × 25 that is 8..21 across and 8..16
    // down.
    EXPECT_EQ(minX, 8);
    EXPECT_EQ(maxX, 21);
    EXPECT_EQ(minY, 8);
    EXPECT_EQ(maxY, 16);

    // The extreme numbers land on the extreme candidates, whatever the map's size (in
    // single precision 0.99999994 + 8 would round up to 9 on a map 17 cells wide).
    for (const int side : {17, 20, 1024}) {
        Map open(side, side, 0);
        ScriptedRandom low({0.0f});
        EXPECT_EQ(RandomFreeCell(open, side, side, low), (CellPos{8, 8}));
        ScriptedRandom high({kJustBelowOne});
        // For side 17 the top candidate is 17 - 9 = 8, the same cell as the lowest.
        EXPECT_EQ(RandomFreeCell(open, side, side, high), (CellPos{side - 9, side - 9}));
    }
}

TEST(RandomFreeCellTest, FirstDrawOnFloorWinsAndOthersAreNotFloor) {
    Map map(20, 20, 0);
    map.at(8, 8) = 255; // held by an enemy
    map.at(9, 8) = 1;   // wall
    // r = 0.0 gives column or row 8, r = 0.25 gives 9.
    ScriptedRandom rng({0.0f, 0.0f, 0.25f, 0.0f, 0.25f, 0.25f});
    // Each draw takes x then y: (0, 0) gives (8, 8), the enemy; (0.25, 0) gives (9, 8), the wall;
    // (0.25, 0.25) gives (9, 9), floor, after 6 numbers.
    EXPECT_EQ(RandomFreeCell(map, map.width, map.height, rng), (CellPos{9, 9}));
    EXPECT_EQ(rng.taken(), 6u);
}

TEST(RandomFreeCellTest, AfterTheDrawsTheInnerAreaIsScannedBeforeTheFrame) {
    Map map(20, 20, 0);
    for (int y = 8; y <= 11; ++y) {
        for (int x = 8; x <= 11; ++x) {
            map.at(x, y) = 23;
        }
    }
    map.at(11, 10) = 0;
    ScriptedRandom rng({0.0f}); // always (8, 8), a piece of furniture
    // With 50 draws all landing on (8, 8), 100 numbers are used up before the scan finds the one
    // free cell of the 8..11 block.
    EXPECT_EQ(RandomFreeCell(map, map.width, map.height, rng, 50), (CellPos{11, 10}));
    EXPECT_EQ(rng.taken(), 100u);

    map.at(11, 10) = 1;
    // With the inner block full, the scan moves to the frame, where (0, 0) is the first free cell.
    EXPECT_EQ(RandomFreeCell(map, map.width, map.height, rng, 50), (CellPos{0, 0}));
}

TEST(RandomFreeCellTest, SmallMapsGiveACellOnTheMap) {
    // Narrower or lower than 17 cells the formula gives fixed or outside coordinates.
    const std::pair<int, int> sizes[] = {{1, 1}, {5, 3}, {8, 20}, {16, 16}, {40, 9}};
    SeededRandom rng(3);
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        // Only (w - 1, h / 2) is free, e.g. (4, 1) on 5 × 3, so whatever the draws give, that cell
        // must come back.
        Map map(w, h, 1);
        const int fx = w - 1;
        const int fy = h / 2;
        map.at(fx, fy) = 0;
        EXPECT_EQ(RandomFreeCell(map, w, h, rng), (CellPos{fx, fy}));

        Map open(w, h, 0);
        const auto c = RandomFreeCell(open, w, h, rng);
        ASSERT_TRUE(c.has_value());
        EXPECT_TRUE(c->x >= 0 && c->x < w && c->y >= 0 && c->y < h) << c->x << "," << c->y;
    }
}

TEST(RandomFreeCellTest, FullMapReportsNoCellAfterBoundedDraws) {
    Map map(40, 40, 255);
    ScriptedRandom rng({0.1f, 0.7f, 0.4f});
    EXPECT_EQ(RandomFreeCell(map, map.width, map.height, rng), std::nullopt);
    // Two numbers per draw, for the full count of draws, before giving up.
    EXPECT_EQ(rng.taken(), 2u * kRandomCellDraws);
    Map empty(0, 0, 0);
    EXPECT_EQ(RandomFreeCell(empty, 0, 0, rng), std::nullopt);
}

TEST(RandomFreeCellTest, SeededGeneratorRepeatsAndStaysBelowOne) {
    SeededRandom a(42);
    SeededRandom b(42);
    std::set<float> seen;
    for (int i = 0; i < 10000; ++i) {
        const float r = a.Next();
        ASSERT_EQ(r, b.Next());
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        seen.insert(r);
    }
    // Nearly all 10000 values are distinct, so the generator does not cycle through a small set.
    EXPECT_GT(seen.size(), 9900u);
    // Reseeding restarts the sequence exactly as a fresh generator with the same seed.
    a.Seed(42);
    SeededRandom c(42);
    EXPECT_EQ(a.Next(), c.Next());
}

} // namespace
} // namespace kelmot
