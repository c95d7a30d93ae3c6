// The enemies' chase field: walking distances from the hero's cell, flooded breadth-first
// through floor cells up to a depth limit, over a base grid that marks floor and walls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmot {

class ChaseField {
public:
    // Base value of a floor cell, and the field value of floor the flood did not reach.
    static constexpr int32_t kFree = 16384;
    // Base and field value of every cell that is not floor.
    static constexpr int32_t kWall = -10;

    // A width × height map whose cells are all walls until SetBase frees them; the field
    // holds walls too until the first Build.
    void Reset(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Marks a base cell as floor (free) or wall. The field keeps its values until the next
    // Build. Cells outside the map are ignored.
    void SetBase(int x, int y, bool free);
    // True when the base cell is floor; false for walls and cells outside the map.
    bool BaseFree(int x, int y) const;

    // Rebuilds the field: a copy of the base, then the hero's cell gets 0 when its map code
    // is floor (else kFree, and nothing is flooded), then the breadth-first flood through
    // base floor. Neighbours are visited left, right, up, down; a layer at distance d is
    // expanded while d <= chaseDepth + 1, so values reach chaseDepth + 2 and floor further
    // away keeps kFree. A hero cell outside the map floods nothing.
    void Build(int heroX, int heroY, bool heroCellIsFloor, int chaseDepth);

    // Field value of a cell: kWall, a distance, or kFree. Cells outside the map read kWall.
    int32_t Value(int x, int y) const;

private:
    int Index(int x, int y) const { return (y + 1) * stride_ + (x + 1); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Makes the field equal the base again, touching only the cells that can differ.
    void Restore();

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0; // width + 2: the grids carry a ring of walls round the map
    std::vector<int16_t> base_;
    std::vector<int16_t> field_;
    std::vector<int32_t> queue_; // cells in the order the flood reaches them

    // Where the field can differ from the base: the cells the last flood reached,
    // queue_[0, flooded_), the hero's cell of the last Build (-1 for none), and the base
    // cells SetBase changed since, in changed_. When more than changedCap_ change (a whole
    // new base, say), copyAll_ is set instead and the next Build copies the whole base.
    std::size_t flooded_ = 0;
    int32_t lastHero_ = -1;
    std::vector<int32_t> changed_;
    std::size_t changedCap_ = 0;
    bool copyAll_ = false;
};

} // namespace kelmot
