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
    flooded_ = 0;
    lastHero_ = -1;
    // Past this many changed cells the whole copy of the base costs little more than
    // restoring them one by one.
    changedCap_ = padded / 16 + 8;
    changed_.clear();
    changed_.reserve(changedCap_);
    copyAll_ = false;
}

void ChaseField::SetBase(int x, int y, bool free) {
    if (!Inside(x, y)) {
        return;
    }
    const int32_t c = Index(x, y);
    const auto value = static_cast<int16_t>(free ? kFree : kWall);
    if (base_[c] == value) {
        return;
    }
    base_[c] = value;
    if (copyAll_) {
        return;
    }
    if (changed_.size() < changedCap_) {
        changed_.push_back(c);
    } else {
        copyAll_ = true;
    }
}

bool ChaseField::BaseFree(int x, int y) const {
    return Inside(x, y) && base_[Index(x, y)] == kFree;
}

int32_t ChaseField::Value(int x, int y) const {
    return Inside(x, y) ? field_[Index(x, y)] : kWall;
}

void ChaseField::Restore() {
    // A scattered store costs several times what a cell of a sequential copy does: once the
    // last flood reached over a quarter of the grid, copying all of it is cheaper.
    if (copyAll_ || flooded_ * 4 > field_.size()) {
        std::copy(base_.begin(), base_.end(), field_.begin());
    } else {
        // Every flooded cell was floor in the base when it was reached, but the hero's cell
        // need not have been; cells changed since are set from the base last.
        int16_t* const field = field_.data();
        const int32_t* const queue = queue_.data();
        for (size_t i = 0; i < flooded_; ++i) {
            field[queue[i]] = static_cast<int16_t>(kFree);
        }
        if (lastHero_ >= 0) {
            field[lastHero_] = base_[lastHero_];
        }
        for (const int32_t c : changed_) {
            field[c] = base_[c];
        }
    }
    flooded_ = 0;
    lastHero_ = -1;
    changed_.clear();
    copyAll_ = false;
}

void ChaseField::Build(int heroX, int heroY, bool heroCellIsFloor, int chaseDepth) {
    Restore();
    if (!Inside(heroX, heroY)) {
        return;
    }
    const int hero = Index(heroX, heroY);
    lastHero_ = hero;
    if (!heroCellIsFloor) {
        // No neighbour can exceed kFree + 1: the flood would stop at once.
        field_[hero] = static_cast<int16_t>(kFree);
        return;
    }
    field_[hero] = 0;

    // The flood goes layer by layer through a single queue: the cells of layer d lie in
    // queue[head, layerEnd) and their neighbours still at kFree get d + 1. The first layer
    // is always expanded, a later layer d only while d - 1 does not exceed chaseDepth.
    // Values stay below kFree whatever the depth: no layer past kFree - 2 is expanded, so
    // every value written is below kFree and "still kFree" is exactly "floor not reached".
    const int maxExpanded = std::clamp(chaseDepth, -1, kFree - 3) + 1;
    int16_t* const field = field_.data();
    int32_t* const queue = queue_.data();
    const int32_t stride = stride_;
    size_t head = 0;
    size_t tail = 0;
    queue[tail++] = hero;
    for (int d = 0; d <= maxExpanded && head < tail; ++d) {
        const auto v = static_cast<int16_t>(d + 1);
        const size_t layerEnd = tail;
        for (; head < layerEnd; ++head) {
            const int32_t c = queue[head];
            const int32_t neighbours[4] = {c - 1, c + 1, c - stride, c + stride};
            for (const int32_t n : neighbours) {
                if (field[n] == kFree) {
                    field[n] = v;
                    queue[tail++] = n;
                }
            }
        }
    }
    flooded_ = tail;
}

} // namespace kelmot
