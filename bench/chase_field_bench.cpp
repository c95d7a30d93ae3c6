// Rebuilding the chase field, against a plain queue-based breadth-first search over the
// same grid with the same reach, and against the flood written the long way (a floating
// copy of the base and a new list per layer).
#include "game/chase_field.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using kelmot::ChaseField;

struct Grid {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> free; // x + y·width
    int heroX = 0;
    int heroY = 0;
};

// A level-like map: a frame of 7 floor cells, walls round the inner area, wall runs and
// scattered furniture inside. The same seed gives the same map.
Grid MakeLevel(int width, int height, unsigned seed) {
    Grid g{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 1), width / 2,
           height / 2};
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
    return Grid{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 1), width / 2,
                height / 2};
}

// A breadth-first search as one writes it without thinking about the field's rules:
// distances reset each run, a reused vector of (x, y) as the queue, bounds tested per
// neighbour, and cells at distance depth + 2 left unexpanded so that it reaches what the
// field reaches.
class PlainSearch {
public:
    explicit PlainSearch(const Grid& g) : g_(g), dist_(g.free.size()), queue_(g.free.size()) {}

    // Kept out of line, as the field's Build is, so both are measured as calls.
    [[gnu::noinline]] int Run(int depth) {
        std::fill(dist_.begin(), dist_.end(), -1);
        const int w = g_.width;
        const int h = g_.height;
        size_t head = 0;
        size_t tail = 0;
        dist_[static_cast<size_t>(g_.heroY) * w + g_.heroX] = 0;
        queue_[tail++] = {g_.heroX, g_.heroY};
        static constexpr int dx[4] = {-1, 1, 0, 0};
        static constexpr int dy[4] = {0, 0, -1, 1};
        while (head < tail) {
            const auto [x, y] = queue_[head++];
            const int d = dist_[static_cast<size_t>(y) * w + x];
            if (d > depth + 1) {
                break;
            }
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k];
                const int ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                    continue;
                }
                const int n = ny * w + nx;
                if (g_.free[n] && dist_[n] < 0) {
                    dist_[n] = d + 1;
                    queue_[tail++] = {nx, ny};
                }
            }
        }
        return static_cast<int>(tail);
    }

private:
    const Grid& g_;
    std::vector<int> dist_;
    std::vector<std::pair<int, int>> queue_;
};

// The flood as first described: a floating copy of the base per rebuild and a new
// frontier list per layer.
class LayeredFlood {
public:
    explicit LayeredFlood(const Grid& g) : g_(g), base_(g.free.size()) {
        for (size_t i = 0; i < base_.size(); ++i) {
            base_[i] = g.free[i] ? 16384.0f : -10.0f;
        }
    }

    [[gnu::noinline]] void Build(int depth) {
        field_ = base_;
        field_[static_cast<size_t>(g_.heroY) * g_.width + g_.heroX] = 0.0f;
        Flood({{static_cast<int16_t>(g_.heroX), static_cast<int16_t>(g_.heroY)}}, 0, depth);
    }

    float At(int x, int y) const { return field_[static_cast<size_t>(y) * g_.width + x]; }

private:
    using Cell = std::pair<int16_t, int16_t>;

    void Flood(std::vector<Cell> frontier, int depth, int chaseDepth) {
        std::vector<Cell> next;
        for (const Cell& c : frontier) {
            const float v = At(c.first, c.second) + 1.0f;
            const Cell ns[4] = {{c.first - 1, c.second},
                                {c.first + 1, c.second},
                                {c.first, c.second - 1},
                                {c.first, c.second + 1}};
            for (const Cell& n : ns) {
                if (n.first < 0 || n.second < 0 || n.first >= g_.width || n.second >= g_.height) {
                    continue;
                }
                float& f = field_[static_cast<size_t>(n.second) * g_.width + n.first];
                if (f > v) {
                    f = v;
                    next.push_back(n);
                }
            }
        }
        if (next.empty() || depth > chaseDepth) {
            return;
        }
        Flood(std::move(next), depth + 1, chaseDepth);
    }

    const Grid& g_;
    std::vector<float> base_;
    std::vector<float> field_;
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

const Grid& Level54() {
    static const Grid g = MakeLevel(54, 54, 54);
    return g;
}
const Grid& Level256() {
    static const Grid g = MakeLevel(256, 256, 256);
    return g;
}
const Grid& Open256() {
    static const Grid g = MakeOpen(256, 256);
    return g;
}

template <const Grid& (*Map)()>
void BM_ChaseField(benchmark::State& state) {
    const Grid& g = Map();
    ChaseField f = MakeField(g);
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.Build(g.heroX, g.heroY, true, depth);
        benchmark::DoNotOptimize(f.Value(0, 0));
        benchmark::ClobberMemory();
    }
}

template <const Grid& (*Map)()>
void BM_PlainSearch(benchmark::State& state) {
    const Grid& g = Map();
    PlainSearch s(g);
    const int depth = static_cast<int>(state.range(0));
    int reached = 0;
    for (auto _ : state) {
        reached = s.Run(depth);
        benchmark::DoNotOptimize(reached);
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = reached;
}

template <const Grid& (*Map)()>
void BM_LayeredFlood(benchmark::State& state) {
    const Grid& g = Map();
    LayeredFlood f(g);
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.Build(depth);
        benchmark::DoNotOptimize(f.At(0, 0));
        benchmark::ClobberMemory();
    }
}

// Depth 80, 40 and 10 are the game's three settings; 100000 floods the whole map.
BENCHMARK(BM_ChaseField<Level54>)->Arg(80)->Arg(10);
BENCHMARK(BM_PlainSearch<Level54>)->Arg(80)->Arg(10);
BENCHMARK(BM_LayeredFlood<Level54>)->Arg(80);
BENCHMARK(BM_ChaseField<Level256>)->Arg(80)->Arg(100000);
BENCHMARK(BM_PlainSearch<Level256>)->Arg(80)->Arg(100000);
BENCHMARK(BM_LayeredFlood<Level256>)->Arg(80);
BENCHMARK(BM_ChaseField<Open256>)->Arg(80)->Arg(100000);
BENCHMARK(BM_PlainSearch<Open256>)->Arg(80)->Arg(100000);
BENCHMARK(BM_LayeredFlood<Open256>)->Arg(80);

} // namespace

BENCHMARK_MAIN();
