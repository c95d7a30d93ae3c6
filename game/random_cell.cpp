#include "game/random_cell.h"

namespace kelmot {

float SeededRandom::Next() {
    // The top 24 bits: every value is a float of the form k / 2^24, never 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

} // namespace kelmot
