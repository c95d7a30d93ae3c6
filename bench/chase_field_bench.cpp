// Rebuilding the chase field against a queue breadth-first search written for speed over
// the same grid with the same reach: a flat int16 distance array with a ring of blocked
// cells (no bounds checks), a flat int32 queue of cell indices, and after each run only the
// cells it reached are reset. The maps: generated rooms and open floor, and the shipped
// levels read from the data folder (KELMOT_LEVELS_DIR overrides the build's own).
#include "bench/ratio_report.h"
#include "common/level_file.h"
#include "common/tiles.h"
#include "game/chase_field.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#ifndef KELMOT_BENCH_LEVELS_DIR
#define KELMOT_BENCH_LEVELS_DIR "."
#endif

namespace {

using kelmot::ChaseField;

struct Grid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> free; // x + y·width
    int heroX = 0;
    int heroY = 0;
    std::string missing; // why the map could not be made; empty when it is there
};

// A level-like map: a frame of 7 floor cells, walls round the inner area, wall runs and
// scattered furniture inside. The same seed gives the same map.
Grid MakeRooms(int width, int height, unsigned seed) {
    Grid g{width,     height,     std::vector<uint8_t>(static_cast<size_t>(width) * height, 1),
           width / 2, height / 2, ""};
    std::mt19937 rng(seed);
    auto set = [&](int x, int y, bool f) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            g.free[static_cast<size_t>(y) * width + x] = f;
        }
    };
    const int lo = 7;
    const int hiX = width - 8;
    const int hiY = height - 8;
    for (int x = lo; x <= hiX; ++x) {
        set(x, lo, false);
        set(x, hiY, false);
    }
    for (int y = lo; y <= hiY; ++y) {
        set(lo, y, false);
        set(hiX, y, false);
    }
    set(lo, height / 2, true); // a door in the outer wall
    std::uniform_int_distribution<int> ix(lo + 1, hiX - 1);
    std::uniform_int_distribution<int> iy(lo + 1, hiY - 1);
    std::uniform_int_distribution<int> len(2, 8);
    const int runs = (hiX - lo) * (hiY - lo) / 40;
    for (int i = 0; i < runs; ++i) {
        const int x = ix(rng);
        const int y = iy(rng);
        const bool horizontal = rng() & 1;
        const int n = len(rng);
        for (int k = 0; k < n; ++k) {
            set(horizontal ? x + k : x, horizontal ? y : y + k, false);
        }
    }
    for (int i = 0; i < runs; ++i) {
        set(ix(rng), iy(rng), false);
    }
    set(g.heroX, g.heroY, true);
    return g;
}

Grid MakeOpen(int width, int height) {
    return Grid{width,     height,     std::vector<uint8_t>(static_cast<size_t>(width) * height, 1),
                width / 2, height / 2, ""};
}

// A shipped level as the game sees it: floor where the map holds floor or a start cell (the
// hero's and the enemies' starts become floor when the level is loaded), the hero on the
// last hero start.
Grid LoadShipped(const std::string& folder, const std::string& fileName) {
    const kelmot::LevelReadResult read = kelmot::ReadLevelFile(folder, fileName);
    Grid g;
    if (!read.ok()) {
        g.missing = fileName + " not read from " + folder + ": " + read.message;
        return g;
    }
    const kelmot::LevelFileData& data = read.data;
    g.width = data.width;
    g.height = data.height;
    g.free.assign(static_cast<size_t>(g.width) * g.height, 0);
    g.heroX = -1;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const int code = data.CodeAt(x, y);
            if (code == kelmot::TileHeroStart) {
                g.heroX = x;
                g.heroY = y;
            }
            g.free[static_cast<size_t>(y) * g.width + x] =
                code == kelmot::TileFloor || code == kelmot::TileHeroStart || code == kelmot::TileBoss ||
                code == kelmot::TileGuard || code == kelmot::TileSecret;
        }
    }
    if (g.heroX < 0) {
        g.missing = fileName + " has no hero start";
    }
    return g;
}

// The search a careful programmer writes for "distances up to a depth": blocked and unseen
// cells are two int16 marks, the ring of blocked cells spares the bounds tests, and the
// next run resets only the cells this one reached. A cell at distance d is expanded while
// d <= depth + 1, and no distance reaches ChaseField::kFree: the chase field's reach.
class QueueBfs {
public:
    static constexpr int16_t kBlocked = -1;
    static constexpr int16_t kUnseen = INT16_MAX;

    explicit QueueBfs(const Grid& g)
        : stride_(g.width + 2), dist_(static_cast<size_t>(g.width + 2) * (g.height + 2), kBlocked),
          queue_(static_cast<size_t>(g.width) * g.height) {
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                dist_[Index(x, y)] = g.free[static_cast<size_t>(y) * g.width + x] ? kUnseen : kBlocked;
            }
        }
    }

    // Kept out of line, as the field's Build is, so both are measured as calls. The queue
    // holds the layers one after another: queue[head, layerEnd) is layer d.
    [[gnu::noinline]] int Run(int startX, int startY, int depth) {
        int16_t* const dist = dist_.data();
        int32_t* const queue = queue_.data();
        for (size_t i = 0; i < reached_; ++i) {
            dist[queue[i]] = kUnseen;
        }
        const int lastExpanded = std::clamp(depth, -1, ChaseField::kFree - 3) + 1;
        const int32_t stride = stride_;
        size_t head = 0;
        size_t tail = 0;
        const int32_t start = Index(startX, startY);
        dist[start] = 0;
        queue[tail++] = start;
        for (int d = 0; d <= lastExpanded && head < tail; ++d) {
            const auto next = static_cast<int16_t>(d + 1);
            const size_t layerEnd = tail;
            for (; head < layerEnd; ++head) {
                const int32_t c = queue[head];
                const int32_t around[4] = {c - 1, c + 1, c - stride, c + stride};
                for (const int32_t n : around) {
                    if (dist[n] == kUnseen) {
                        dist[n] = next;
                        queue[tail++] = n;
                    }
                }
            }
        }
        reached_ = tail;
        return static_cast<int>(tail);
    }

    // The distance of a cell, or -1 when the last run did not reach it.
    int Distance(int x, int y) const {
        const int16_t d = dist_[Index(x, y)];
        return d == kBlocked || d == kUnseen ? -1 : d;
    }

private:
    int32_t Index(int x, int y) const { return (y + 1) * stride_ + (x + 1); }

    int stride_;
    std::vector<int16_t> dist_;
    std::vector<int32_t> queue_;
    size_t reached_ = 0;
};

ChaseField MakeField(const Grid& g) {
    ChaseField f;
    f.Reset(g.width, g.height);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            f.SetBase(x, y, g.free[static_cast<size_t>(y) * g.width + x] != 0);
        }
    }
    return f;
}

// Both reach the same cells with the same distances, or the comparison means nothing.
// Checked over two rebuilds, so that the second starts from what the first left.
bool SameReach(const Grid& g, int depth) {
    ChaseField f = MakeField(g);
    QueueBfs s(g);
    for (int round = 0; round < 2; ++round) {
        f.Build(g.heroX, g.heroY, true, depth);
        s.Run(g.heroX, g.heroY, depth);
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                const int v = f.Value(x, y);
                const int field = v == ChaseField::kWall || v == ChaseField::kFree ? -1 : v;
                if (field != s.Distance(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void BM_ChaseField(benchmark::State& state, const Grid* g) {
    if (!g->missing.empty()) {
        state.SkipWithError(g->missing.c_str());
        return;
    }
    const int depth = static_cast<int>(state.range(0));
    if (!SameReach(*g, depth)) {
        state.SkipWithError("the chase field and the search reach different cells");
        return;
    }
    ChaseField f = MakeField(*g);
    for (auto _ : state) {
        f.Build(g->heroX, g->heroY, true, depth);
        benchmark::DoNotOptimize(f.Value(g->heroX, g->heroY));
        benchmark::ClobberMemory();
    }
}

void BM_QueueBfs(benchmark::State& state, const Grid* g) {
    if (!g->missing.empty()) {
        state.SkipWithError(g->missing.c_str());
        return;
    }
    QueueBfs s(*g);
    const int depth = static_cast<int>(state.range(0));
    int reached = 0;
    for (auto _ : state) {
        reached = s.Run(g->heroX, g->heroY, depth);
        benchmark::DoNotOptimize(reached);
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = reached;
}

void Register(const std::string& map, const Grid* g, std::initializer_list<int> depths) {
    benchmark::internal::Benchmark* ours =
        benchmark::RegisterBenchmark(("ChaseField/" + map).c_str(), BM_ChaseField, g);
    benchmark::internal::Benchmark* base =
        benchmark::RegisterBenchmark(("QueueBfs/" + map).c_str(), BM_QueueBfs, g);
    for (const int depth : depths) {
        ours->Arg(depth);
        base->Arg(depth);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Depth 80, 40 and 10 are the game's three settings; 100000 floods the whole map.
    std::deque<Grid> maps;
    Register("Rooms54", &maps.emplace_back(MakeRooms(54, 54, 54)), {80, 10});
    Register("Rooms256", &maps.emplace_back(MakeRooms(256, 256, 256)), {80, 100000});
    Register("Open256", &maps.emplace_back(MakeOpen(256, 256)), {80, 100000});
    const char* env = std::getenv("KELMOT_LEVELS_DIR");
    const std::string folder = env != nullptr && *env != '\0' ? env : KELMOT_BENCH_LEVELS_DIR;
    for (int n = 1; n <= 10; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", n);
        Register(name, &maps.emplace_back(LoadShipped(folder, std::string(name) + ".ZQT")), {80, 10});
    }
    return kelmot::bench::RunWithRatios(argc, argv, {{"ChaseField", "QueueBfs"}});
}
