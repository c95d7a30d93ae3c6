#include "tools/leveltools/push_search.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_set>

namespace kelmot::leveltools {

namespace {

struct Pending {
    int goals;     // goals open in this arrangement's walking area
    int pushes;    // pushes made to get here
    long sequence; // order of discovery, to keep the search deterministic
    int hero;
    std::vector<int> furniture; // sorted
};

// Arrangements that open more goals come first, then those with fewer pushes, then the older.
struct Later {
    bool operator()(const Pending& a, const Pending& b) const {
        if (a.goals != b.goals)
            return a.goals < b.goals;
        if (a.pushes != b.pushes)
            return a.pushes > b.pushes;
        return a.sequence > b.sequence;
    }
};

std::string KeyOf(int canon, const std::vector<int>& furniture) {
    std::string key;
    key.reserve(4 * (furniture.size() + 1));
    auto put = [&key](int v) {
        for (int i = 0; i < 4; ++i)
            key.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(canon);
    for (int f : furniture)
        put(f);
    return key;
}

} // namespace

PushSearchResult SearchPushes(const PushGrid& grid, int heroCell, const std::vector<int>& allOf,
                              const std::vector<int>& anyOf, std::size_t maxArrangements) {
    PushSearchResult result;
    const int w = grid.width;
    const int h = grid.height;
    const std::size_t size = static_cast<std::size_t>(w) * h;
    result.reached.assign(size, false);
    if (heroCell < 0 || static_cast<std::size_t>(heroCell) >= size)
        return result;

    std::vector<char> occupied(size, 0);
    std::vector<int> seen(size, 0); // generation stamps of the region flood
    int generation = 0;
    std::vector<int> region;
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};

    // The cells the hero walks to from `hero` without pushing, with the furniture marked in
    // `occupied`. Returns the region's smallest cell, which names it.
    auto flood = [&](int hero) {
        ++generation;
        region.clear();
        region.push_back(hero);
        seen[static_cast<std::size_t>(hero)] = generation;
        for (std::size_t i = 0; i < region.size(); ++i) {
            const int c = region[i];
            const int x = c % w;
            const int y = c / w;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d];
                const int ny = y + dy[d];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const auto n = static_cast<std::size_t>(ny * w + nx);
                if (seen[n] == generation || occupied[n] || grid.kind[n] == CellKind::Blocked)
                    continue;
                seen[n] = generation;
                region.push_back(ny * w + nx);
            }
        }
        return *std::min_element(region.begin(), region.end());
    };
    auto inRegion = [&](int c) { return seen[static_cast<std::size_t>(c)] == generation; };
    auto goalsOpen = [&]() {
        const int all = static_cast<int>(std::count_if(allOf.begin(), allOf.end(), inRegion));
        const bool any = anyOf.empty() || std::any_of(anyOf.begin(), anyOf.end(), inRegion);
        return all + (any ? 1 : 0);
    };
    const int allGoals = static_cast<int>(allOf.size()) + 1;
    auto mark = [&occupied](const std::vector<int>& furniture, char value) {
        for (int f : furniture)
            occupied[static_cast<std::size_t>(f)] = value;
    };

    // Arrangements are named by their walking region, so that standing anywhere in the same
    // region counts once. The number of arrangements waiting is bounded to keep memory small.
    std::unordered_set<std::string> visited;
    std::priority_queue<Pending, std::vector<Pending>, Later> queue;
    const std::size_t queueLimit = 4 * maxArrangements + 64;
    bool dropped = false;
    long sequence = 0;
    {
        std::vector<int> start = grid.furniture;
        std::sort(start.begin(), start.end());
        mark(start, 1);
        visited.insert(KeyOf(flood(heroCell), start));
        const int goals = goalsOpen();
        mark(start, 0);
        queue.push({goals, 0, sequence++, heroCell, std::move(start)});
    }

    while (!queue.empty()) {
        Pending state = queue.top();
        queue.pop();
        mark(state.furniture, 1);
        flood(state.hero);
        ++result.arrangements;
        for (int c : region)
            result.reached[static_cast<std::size_t>(c)] = true;
        if (state.goals == allGoals) {
            result.together = true;
            result.pushes = state.pushes;
            return result;
        }
        if (result.arrangements >= maxArrangements)
            return result;

        // Every push the hero can start from a cell of the region.
        const std::vector<int> cells = region;
        for (int c : cells) {
            const int x = c % w;
            const int y = c / w;
            for (int d = 0; d < 4; ++d) {
                const int qx = x + dx[d];
                const int qy = y + dy[d];
                const int rx = qx + dx[d];
                const int ry = qy + dy[d];
                if (rx < 0 || ry < 0 || rx >= w || ry >= h)
                    continue; // the outside counts as blocked
                const int q = qy * w + qx;
                const int r = ry * w + rx;
                const auto qi = static_cast<std::size_t>(q);
                const auto ri = static_cast<std::size_t>(r);
                if (!occupied[qi] || occupied[ri] || grid.kind[ri] != CellKind::Floor)
                    continue;
                if (queue.size() >= queueLimit) {
                    dropped = true; // memory bound: the answer is no longer complete
                    continue;
                }
                std::vector<int> next = state.furniture;
                *std::find(next.begin(), next.end(), q) = r;
                std::sort(next.begin(), next.end());
                occupied[qi] = 0;
                occupied[ri] = 1;
                const bool fresh = visited.insert(KeyOf(flood(q), next)).second;
                const int goals = fresh ? goalsOpen() : 0;
                occupied[qi] = 1;
                occupied[ri] = 0;
                if (fresh)
                    queue.push({goals, state.pushes + 1, sequence++, q, std::move(next)});
            }
        }
        mark(state.furniture, 0);
    }
    result.complete = !dropped;
    return result;
}

} // namespace kelmot::leveltools
