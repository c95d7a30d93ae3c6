#include "game/chase_field.h"

#include <algorithm>

namespace kelmot {

void ChaseField::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = width_ + 2;
    const size_t padded = static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2);
    base_.assign(padded, static_cast<int16_t>(kWall));
    field_.assign(padded, static_cast<int16_t>(kWall));
    queue_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

void ChaseField::SetBase(int x, int y, bool free) {
    if (!Inside(x, y)) {
        return;
    }
    base_[Index(x, y)] = static_cast<int16_t>(free ? kFree : kWall);
}

bool ChaseField::BaseFree(int x, int y) const {
    return Inside(x, y) && base_[Index(x, y)] == kFree;
}

int32_t ChaseField::Value(int x, int y) const {
    return Inside(x, y) ? field_[Index(x, y)] : kWall;
}

void ChaseField::Build(int heroX, int heroY, bool heroCellIsFloor, int chaseDepth) {
    std::copy(base_.begin(), base_.end(), field_.begin());
    if (!Inside(heroX, heroY)) {
        return;
    }
    const int hero = Index(heroX, heroY);
    if (!heroCellIsFloor) {
        // No neighbour can exceed kFree + 1: the flood would stop at once.
        field_[hero] = static_cast<int16_t>(kFree);
        return;
    }
    field_[hero] = 0;

    // The layers of the flood follow one another in a single queue; a cell's value is its
    // layer. The first layer is always expanded, a later layer d only while d - 1 does not
    // exceed chaseDepth. Values stay below kFree whatever the depth.
    const int maxExpanded = chaseDepth >= kFree ? kFree : std::max(chaseDepth + 1, 0);
    int16_t* const field = field_.data();
    int32_t* const queue = queue_.data();
    const int stride = stride_;
    size_t head = 0;
    size_t tail = 0;
    queue[tail++] = hero;
    while (head < tail) {
        const int32_t c = queue[head++];
        const int d = field[c];
        if (d > maxExpanded) {
            break; // every later cell lies in this layer or the next
        }
        const int16_t v = static_cast<int16_t>(d + 1);
        const int32_t neighbours[4] = {c - 1, c + 1, c - stride, c + stride};
        for (const int32_t n : neighbours) {
            if (field[n] > v) {
                field[n] = v;
                queue[tail++] = n;
            }
        }
    }
}

} // namespace kelmot
