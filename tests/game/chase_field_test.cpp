#include "game/chase_field.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelmot {
namespace {

constexpr int W = ChaseField::kWall;
constexpr int F = ChaseField::kFree;

// A map drawn as text: '#' wall, '.' floor, '@' the hero's cell (floor).
struct Drawn {
    ChaseField field;
    int heroX = -1;
    int heroY = -1;
};

Drawn Draw(const std::vector<std::string>& rows) {
    Drawn d;
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    d.field.Reset(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            d.field.SetBase(x, y, rows[y][x] != '#');
            if (rows[y][x] == '@') {
                d.heroX = x;
                d.heroY = y;
            }
        }
    }
    return d;
}

std::vector<std::vector<int>> Values(const ChaseField& f) {
    std::vector<std::vector<int>> rows(f.height(), std::vector<int>(f.width()));
    for (int y = 0; y < f.height(); ++y) {
        for (int x = 0; x < f.width(); ++x) {
            rows[y][x] = f.Value(x, y);
        }
    }
    return rows;
}

// The flood written the long way, layer by layer with a list per layer, on floating-point
// grids: what the fast field must equal value for value.
class ReferenceFlood {
public:
    ReferenceFlood(int width, int height)
        : width_(width), height_(height), base_(width, std::vector<float>(height, -10.0f)), field_(base_) {}

    void SetBase(int x, int y, bool free) { base_[x][y] = free ? 16384.0f : -10.0f; }

    void BuildChaseField(int heroX, int heroY, bool heroCellIsFloor, int chaseDepth) {
        chaseDepth_ = chaseDepth;
        field_ = base_;
        field_[heroX][heroY] = heroCellIsFloor ? 0.0f : 16384.0f;
        FloodChaseField({{static_cast<int16_t>(heroX), static_cast<int16_t>(heroY)}}, 0);
    }

    float Value(int x, int y) const { return field_[x][y]; }

private:
    using Cell = std::pair<int16_t, int16_t>;

    void FloodChaseField(const std::vector<Cell>& frontier, int depth) {
        std::vector<Cell> next;
        for (const Cell& c : frontier) {
            const float v = field_[c.first][c.second] + 1.0f;
            const Cell neighbours[4] = {{c.first - 1, c.second},
                                        {c.first + 1, c.second},
                                        {c.first, c.second - 1},
                                        {c.first, c.second + 1}};
            for (const Cell& n : neighbours) {
                if (n.first < 0 || n.second < 0 || n.first >= width_ || n.second >= height_) {
                    continue;
                }
                if (field_[n.first][n.second] > v) {
                    field_[n.first][n.second] = v;
                    next.push_back(n);
                }
            }
        }
        if (next.empty() || depth > chaseDepth_) {
            return;
        }
        FloodChaseField(next, depth + 1);
    }

    int width_;
    int height_;
    int chaseDepth_ = 0;
    std::vector<std::vector<float>> base_;
    std::vector<std::vector<float>> field_;
};

const std::vector<std::string> kSmallMap = {
    "..#..",
    ".@#..",
    "....#",
    "#.#..",
};

TEST(ChaseFieldTest, SmallMapByDepth) {
    struct Case {
        int depth;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        {80, {{2, 1, W, 5, 6}, {1, 0, W, 4, 5}, {2, 1, 2, 3, W}, {W, 2, W, 4, 5}}},
        // Values reach depth + 2: the layer at 4 is set, the one at 5 is not.
        {2, {{2, 1, W, F, F}, {1, 0, W, 4, F}, {2, 1, 2, 3, W}, {W, 2, W, 4, F}}},
        {0, {{2, 1, W, F, F}, {1, 0, W, F, F}, {2, 1, 2, F, W}, {W, 2, W, F, F}}},
        // The hero's own neighbours are always reached.
        {-5, {{F, 1, W, F, F}, {1, 0, W, F, F}, {F, 1, F, F, W}, {W, F, W, F, F}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Drawn d = Draw(kSmallMap);
        d.field.Build(d.heroX, d.heroY, true, c.depth);
        EXPECT_EQ(Values(d.field), c.expected);
    }
}

TEST(ChaseFieldTest, DepthTenReachesTwelveStepsNotThirteen) {
    Drawn d = Draw({"@..............."});
    d.field.Build(0, 0, true, 10);
    for (int x = 0; x <= 12; ++x) {
        EXPECT_EQ(d.field.Value(x, 0), x);
    }
    for (int x = 13; x < 16; ++x) {
        EXPECT_EQ(d.field.Value(x, 0), F);
    }
}

TEST(ChaseFieldTest, WallsAndSealedFloorAreNeverEntered) {
    Drawn d = Draw({
        "@.#...",
        ".##.#.",
        "..#.#.",
    });
    d.field.Build(d.heroX, d.heroY, true, 80);
    EXPECT_EQ(Values(d.field), (std::vector<std::vector<int>>{
                                   {0, 1, W, F, F, F},
                                   {1, W, W, F, W, F},
                                   {2, 3, W, F, W, F},
                               }));
}

TEST(ChaseFieldTest, HeroOnACellThatIsNotFloorFloodsNothing) {
    for (const bool baseFree : {true, false}) {
        Drawn d = Draw({"...", "...", "..."});
        d.field.SetBase(1, 1, baseFree); // an exit or a pushed piece is a wall in the base
        d.field.Build(1, 1, false, 80);
        EXPECT_EQ(Values(d.field), (std::vector<std::vector<int>>{{F, F, F}, {F, F, F}, {F, F, F}}));
    }
}

TEST(ChaseFieldTest, BaseChangesShowAtTheNextBuild) {
    Drawn d = Draw({"@...", "...."});
    d.field.Build(0, 0, true, 80);
    d.field.SetBase(1, 0, false); // a piece pushed into (1, 0) ...
    d.field.SetBase(3, 1, false);
    EXPECT_FALSE(d.field.BaseFree(1, 0));
    EXPECT_TRUE(d.field.BaseFree(2, 0));
    EXPECT_EQ(d.field.Value(1, 0), 1); // ... leaves the field as it was until the rebuild
    d.field.Build(0, 0, true, 80);
    EXPECT_EQ(Values(d.field), (std::vector<std::vector<int>>{{0, W, 4, 5}, {1, 2, 3, W}}));
    d.field.SetBase(1, 0, true);
    d.field.Build(3, 0, true, 80);
    EXPECT_EQ(Values(d.field), (std::vector<std::vector<int>>{{3, 2, 1, 0}, {4, 3, 2, W}}));
}

TEST(ChaseFieldTest, OutsideTheMap) {
    Drawn d = Draw({"..", ".."});
    d.field.Build(5, 0, true, 80); // no hero on the map: the field is the base
    EXPECT_EQ(Values(d.field), (std::vector<std::vector<int>>{{F, F}, {F, F}}));
    EXPECT_EQ(d.field.Value(-1, 0), W);
    EXPECT_EQ(d.field.Value(0, 2), W);
    EXPECT_FALSE(d.field.BaseFree(2, 0));
    d.field.SetBase(-1, -1, true); // ignored
    ChaseField fresh;
    fresh.Reset(3, 2);
    EXPECT_EQ(fresh.Value(1, 1), W); // all walls until set and built
}

// A winding corridor longer than kFree: far floor keeps kFree however deep the flood may go,
// and every distance below kFree within the depth is still written.
TEST(ChaseFieldTest, DistancesStayBelowFreeOnAVeryLongWay) {
    const int width = 130;
    const int height = 259; // 130 rows of floor, joined at alternate ends
    ChaseField field;
    field.Reset(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool gap = (y / 2) % 2 == 0 ? x == width - 1 : x == 0;
            field.SetBase(x, y, y % 2 == 0 || gap);
        }
    }
    // The walking distance of every cell from (0, 0), by the corridor's shape.
    std::vector<int> along(static_cast<size_t>(width) * height, -1);
    for (int y = 0, d = 0; y < height; y += 2) {
        const bool rightwards = (y / 2) % 2 == 0;
        for (int i = 0; i < width; ++i) {
            along[static_cast<size_t>(y) * width + (rightwards ? i : width - 1 - i)] = d++;
        }
        if (y + 1 < height) {
            along[static_cast<size_t>(y + 1) * width + (rightwards ? width - 1 : 0)] = d++;
        }
    }
    ASSERT_GT(along[static_cast<size_t>(height - 1) * width], F);
    for (const int depth : {100000, F, F - 3, F - 4, 9000}) {
        SCOPED_TRACE(depth);
        field.Build(0, 0, true, depth);
        const int farthest = std::min(depth + 2, F - 1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int d = along[static_cast<size_t>(y) * width + x];
                const int expected = d < 0 ? W : d <= farthest ? d : F;
                ASSERT_EQ(field.Value(x, y), expected) << "cell " << x << "," << y;
            }
        }
    }
}

TEST(ChaseFieldTest, EqualsTheLayeredFloodOnRandomMaps) {
    std::mt19937 rng(20261212);
    for (int round = 0; round < 400; ++round) {
        const int width = std::uniform_int_distribution<int>(1, 40)(rng);
        const int height = std::uniform_int_distribution<int>(1, 40)(rng);
        const double wallShare = std::uniform_real_distribution<double>(0.0, 0.6)(rng);
        ChaseField fast;
        fast.Reset(width, height);
        ReferenceFlood ref(width, height);
        std::bernoulli_distribution wall(wallShare);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool free = !wall(rng);
                fast.SetBase(x, y, free);
                ref.SetBase(x, y, free);
            }
        }
        // A few rebuilds per map, with base cells changing in between as pushes and
        // pick-ups change them.
        for (int build = 0; build < 3; ++build) {
            const int hx = std::uniform_int_distribution<int>(0, width - 1)(rng);
            const int hy = std::uniform_int_distribution<int>(0, height - 1)(rng);
            const bool heroFloor = std::bernoulli_distribution(0.85)(rng);
            const int depth = std::uniform_int_distribution<int>(-1, 50)(rng);
            fast.Build(hx, hy, heroFloor, depth);
            ref.BuildChaseField(hx, hy, heroFloor, depth);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(static_cast<float>(fast.Value(x, y)), ref.Value(x, y))
                        << "round " << round << " cell " << x << "," << y << " hero " << hx << "," << hy
                        << " depth " << depth;
                }
            }
            const int cx = std::uniform_int_distribution<int>(0, width - 1)(rng);
            const int cy = std::uniform_int_distribution<int>(0, height - 1)(rng);
            const bool free = std::bernoulli_distribution(0.5)(rng);
            fast.SetBase(cx, cy, free);
            ref.SetBase(cx, cy, free);
        }
    }
}

// One field kept through many maps and rebuilds, as the game keeps one, must after every
// Build hold exactly what a new field built once on the same base holds, whatever the
// earlier builds flooded: doors opening and closing, the hero's cell turning from floor to
// not floor and back, the hero off the map, the depth changing, and now and then a whole
// new base in one go. Between builds it must keep its values whatever SetBase does.
TEST(ChaseFieldTest, EveryRebuildEqualsAFieldBuiltAfresh) {
    std::mt19937 rng(4099);
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int depths[] = {-3, 0, 1, 2, 5, 10, 40, 80, 100000};
    ChaseField field;
    for (int map = 0; map < 60; ++map) {
        const int width = pick(1, 24);
        const int height = pick(1, 24);
        field.Reset(width, height);
        std::vector<std::vector<bool>> base(height, std::vector<bool>(width, false));
        auto setBase = [&](int x, int y, bool free) {
            field.SetBase(x, y, free);
            if (x >= 0 && y >= 0 && x < width && y < height) {
                base[y][x] = free;
            }
        };
        const double wallShare = std::uniform_real_distribution<double>(0.0, 0.5)(rng);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                setBase(x, y, !chance(wallShare));
            }
        }
        int heroX = pick(0, width - 1);
        int heroY = pick(0, height - 1);
        auto before = Values(field);
        for (int step = 0; step < 25; ++step) {
            const int changes = chance(0.1) ? width * height : pick(0, 3);
            for (int i = 0; i < changes; ++i) {
                if (chance(0.3)) {
                    setBase(heroX, heroY, chance(0.5)); // the hero's cell, last build's or not
                } else {
                    setBase(pick(-1, width), pick(-1, height), chance(0.6));
                }
            }
            ASSERT_EQ(Values(field), before) << "map " << map << " step " << step;

            if (chance(0.6)) {
                heroX = std::clamp(heroX + pick(-1, 1), 0, width - 1);
                heroY = std::clamp(heroY + pick(-1, 1), 0, height - 1);
            } else if (chance(0.2)) {
                heroX = chance(0.5) ? -1 : width;
            } else {
                heroX = pick(0, width - 1);
                heroY = pick(0, height - 1);
            }
            const bool onMap = heroX >= 0 && heroX < width;
            const bool heroFloor = onMap && chance(0.8) ? base[heroY][heroX] : chance(0.5);
            const int depth = depths[pick(0, static_cast<int>(std::size(depths)) - 1)];
            field.Build(heroX, heroY, heroFloor, depth);

            ChaseField fresh;
            fresh.Reset(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    fresh.SetBase(x, y, base[y][x]);
                }
            }
            fresh.Build(heroX, heroY, heroFloor, depth);
            before = Values(field);
            ASSERT_EQ(before, Values(fresh))
                << "map " << map << " step " << step << " hero " << heroX << "," << heroY
                << (heroFloor ? " on floor" : " not on floor") << " depth " << depth;
        }
    }
}

} // namespace
} // namespace kelmot
