// A random floor cell for a teleport or a respawn.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

namespace kelmot {

// A source of uniform single-precision numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next() = 0;
};

// The game's generator: the same seed gives the same numbers.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 0) { Seed(seed); }
    void Seed(uint32_t seed) { engine_.seed(seed); }
    float Next() override;

private:
    std::mt19937 engine_;
};

struct CellPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Draws before RandomFreeCell falls back to scanning the map.
inline constexpr int kRandomCellDraws = 1000;

// A floor cell (code 0) away from the map's edge: each draw takes r1 then r2 and tries
// x = floor(r1·(width − 16) + 8), y = floor(r2·(height − 16) + 8), that is columns
// 8 .. width − 9 and rows 8 .. height − 9. After maxDraws draws without floor (a map
// narrower or lower than 17 cells, or an inner area with little floor) the inner area and
// then the whole map are scanned row by row for the first floor cell. Without any floor
// cell the answer is empty and the hero stays where he is.
// `code` is a callable int(int x, int y) giving the map code of a cell inside the map.
template <typename CodeAt>
std::optional<CellPos> RandomFreeCell(const CodeAt& code, int width, int height, RandomSource& rng,
                                      int maxDraws = kRandomCellDraws) {
    auto isFree = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && code(x, y) == 0;
    };
    for (int draw = 0; draw < maxDraws; ++draw) {
        const float r1 = rng.Next();
        const float r2 = rng.Next();
        // In double precision, so that r just below 1 never rounds up to width − 8.
        const int x = static_cast<int>(std::floor(static_cast<double>(r1) * (width - 16) + 8.0));
        const int y = static_cast<int>(std::floor(static_cast<double>(r2) * (height - 16) + 8.0));
        if (isFree(x, y)) {
            return CellPos{x, y};
        }
    }
    for (int y = 8; y <= height - 9; ++y) {
        for (int x = 8; x <= width - 9; ++x) {
            if (isFree(x, y)) {
                return CellPos{x, y};
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isFree(x, y)) {
                return CellPos{x, y};
            }
        }
    }
    return std::nullopt;
}

} // namespace kelmot
