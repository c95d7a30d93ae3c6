/*
 * Checks a loaded level for faults that make it unplayable or unfair, and fills a report with
 * counts and issues. CheckLevel builds a Checker, whose Run calls the checks in a fixed order.
 * CheckCodes runs first and collects the hero starts, bottle spots, exits and enemies into lists
 * that every later check reads. Reachability is decided by a furniture-pushing search. The view,
 * pocket and blocking-enemy checks flood breadth-first over cells the hero is not blocked by, and
 * the waking-enemy check floods over floor only, up to a depth limit. Each fault becomes an error
 * or a warning at its cell, or at -1, -1 for the whole map.
 */
#include "tools/leveltools/level_check.h"

#include "common/tiles.h"
#include "tools/leveltools/push_search.h"

#include <algorithm>
#include <deque>

namespace kelmot::leveltools {

namespace {

// Each enemy costs a flood of the whole map in the test for blocking enemies.
constexpr size_t kMaxEnemiesWalkedAround = 200;
// The push search copies the furniture list for every push it tries; its arrangement limit
// shrinks for levels with very much furniture so that one level never takes long.
constexpr size_t kPushWorkLimit = 4000000;

// The code a cell holds once the game has loaded the level: start cells become floor.
int LoadedCode(int code) {
    // Every code from TileHeroStart to TileSecret inclusive reads as TileFloor. All other codes,
    // furniture included, pass through unchanged.
    if (code >= TileHeroStart && code <= TileSecret)
        return TileFloor;
    return code;
}

// Called only with enemy codes. Any code other than boss or guard is named secret.
const char* EnemyName(int code) {
    switch (code) {
    case TileBoss:
        return "boss";
    case TileGuard:
        return "guard";
    default:
        return "secret";
    }
}

// Holds one check run. The level and the options are held by reference, so both must outlive Run.
// report_ and the position lists are built up across the Check steps.
class Checker {
public:
    Checker(const LevelFileData& level, const CheckOptions& options)
        : level_(level), options_(options), w_(level.width), h_(level.height) {}

    LevelCheckReport Run();

private:
    int Code(int x, int y) const { return level_.CodeAt(x, y); }
    // Cells are numbered row by row: on a 30-wide map, cell (4, 2) is 2 × 30 + 4 = 64. The floods
    // turn an index back into a cell with c % w_ and c / w_.
    int Index(int x, int y) const { return y * w_ + x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    void Error(int x, int y, std::string text) {
        report_.issues.push_back({Severity::Error, x, y, std::move(text)});
    }
    void Warn(int x, int y, std::string text) {
        report_.issues.push_back({Severity::Warning, x, y, std::move(text)});
    }
    // True for cells at least kRandomCellMargin from every edge, the range where teleports and
    // respawns pick cells. With a margin of 8, as the messages below state, a 20-wide map leaves x
    // from 8 to 11.
    bool InRandomRange(int x, int y) const {
        return x >= kRandomCellMargin && y >= kRandomCellMargin && x <= w_ - 1 - kRandomCellMargin &&
               y <= h_ - 1 - kRandomCellMargin;
    }
    // Cells reachable from `seeds` through every cell the hero is not always blocked by.
    std::vector<bool> Standable(const std::vector<int>& seeds, int without = -1) const;

    void CheckCodes();
    void CheckSpots();
    void CheckEnemies();
    void CheckReachability();
    void CheckViewAndPockets();
    void CheckWakingEnemies();
    void CheckBlockingEnemies();

    const LevelFileData& level_;
    const CheckOptions& options_;
    int w_;
    int h_;
    LevelCheckReport report_;
    // Positions in scan order, row by row and left to right, filled by CheckCodes. heroes_.back()
    // is therefore the last start in that order.
    std::vector<std::pair<int, int>> heroes_, spots_, exits_, enemies_;
};

// Breadth-first flood over four neighbours. A neighbour is entered unless HeroStepRule calls its
// loaded code Block, while seeds count as reached whatever they hold. The cell passed as without
// is marked seen before the flood, so the walk never passes through it, and it also reads as
// reached in the result.
std::vector<bool> Checker::Standable(const std::vector<int>& seeds, int without) const {
    std::vector<bool> seen(static_cast<size_t>(w_) * h_, false);
    if (without >= 0)
        seen[static_cast<size_t>(without)] = true; // taken out of the walk
    std::deque<int> queue;
    // A seed that repeats, or that equals without, is not queued again.
    for (int s : seeds)
        if (!seen[static_cast<size_t>(s)]) {
            seen[static_cast<size_t>(s)] = true;
            queue.push_back(s);
        }
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int nx = c % w_ + dx[d];
            const int ny = c / w_ + dy[d];
            if (!Inside(nx, ny) || seen[static_cast<size_t>(Index(nx, ny))])
                continue;
            if (HeroStepRule(LoadedCode(Code(nx, ny))) == HeroStep::Block)
                continue;
            seen[static_cast<size_t>(Index(nx, ny))] = true;
            queue.push_back(Index(nx, ny));
        }
    }
    return seen;
}

// Sorts every cell into its role in one scan. A cell with an unknown code is reported and not
// counted.
void Checker::CheckCodes() {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const int code = Code(x, y);
            if (!IsKnownFileCode(code)) {
                Error(x, y, "unknown tile code " + std::to_string(code));
                continue;
            }
            if (code == TileHeroStart)
                heroes_.push_back({x, y});
            else if (code == TileBottle)
                spots_.push_back({x, y});
            else if (code == TileExit)
                exits_.push_back({x, y});
            else if (code >= TileBoss && code <= TileSecret)
                enemies_.push_back({x, y});
            else if (code == TileMoney)
                ++report_.money;
            else if (code == TileToilet)
                ++report_.toilets;
            else if (IsFurnitureCode(code))
                ++report_.furniture;
        }
    }
    report_.bottleSpots = static_cast<int>(spots_.size());
    report_.exits = static_cast<int>(exits_.size());
    report_.enemies = static_cast<int>(enemies_.size());
    if (heroes_.empty())
        Error(-1, -1, "no hero start (code 135)");
    // Every hero start except the last in scan order is reported, which matches the start the
    // other checks use.
    for (size_t i = 0; i + 1 < heroes_.size(); ++i)
        Error(heroes_[i].first, heroes_[i].second,
              "more than one hero start: the game ignores this one and starts at the last");
    if (spots_.empty())
        Error(-1, -1, "no bottle spot (code 114): the level cannot be scored");
    if (exits_.empty())
        Error(-1, -1, "no exit (code 127)");
    // Each side needs at least 2 × kRandomCellMargin + 1 cells, so that the random range holds at
    // least one column and one row.
    if (w_ < 2 * kRandomCellMargin + 1 || h_ < 2 * kRandomCellMargin + 1)
        Error(-1, -1, "the map is smaller than 17 × 17: teleports and respawns pick cells outside it");
}

void Checker::CheckSpots() {
    // The cell above a spot must carry a room code, meaning RoomOfCode is not negative. A spot on
    // the top row has no cell above it and fails.
    for (const auto& [x, y] : spots_)
        if (y == 0 || RoomOfCode(Code(x, y - 1)) < 0)
            Error(x, y, "bottle spot without a room picture above it: the hero cannot turn up on it");
}

void Checker::CheckEnemies() {
    for (const auto& [x, y] : enemies_) {
        const int dx[4] = {-1, 1, 0, 0};
        const int dy[4] = {0, 0, -1, 1};
        bool free = false;
        // An enemy passes if any of its in-map neighbours is floor once loaded. A neighbouring
        // start cell counts, since LoadedCode turns it into floor.
        for (int d = 0; d < 4; ++d)
            free =
                free || (Inside(x + dx[d], y + dy[d]) && LoadedCode(Code(x + dx[d], y + dy[d])) == TileFloor);
        if (!free)
            Error(x, y, std::string(EnemyName(Code(x, y))) + " walled in: no floor next to its start cell");
    }
}

void Checker::CheckReachability() {
    if (heroes_.empty())
        return;
    PushGrid grid;
    grid.width = w_;
    grid.height = h_;
    grid.kind.resize(static_cast<size_t>(w_) * h_);
    // Floor and furniture cells both become Floor in the grid. Furniture is also listed by index
    // so the search can move it. Any other cell is Blocked if the hero cannot step on it, and Walk
    // otherwise.
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const int code = LoadedCode(Code(x, y));
            CellKind kind = CellKind::Walk;
            if (code == TileFloor)
                kind = CellKind::Floor;
            else if (IsFurnitureCode(code)) {
                kind = CellKind::Floor;
                grid.furniture.push_back(Index(x, y));
            } else if (HeroStepRule(code) == HeroStep::Block)
                kind = CellKind::Blocked;
            grid.kind[static_cast<size_t>(Index(x, y))] = kind;
        }
    }
    std::vector<int> spots, exits;
    for (const auto& [x, y] : spots_)
        spots.push_back(Index(x, y));
    for (const auto& [x, y] : exits_)
        exits.push_back(Index(x, y));
    const auto& hero = heroes_.back(); // the game starts at the last one
    // The arrangement limit is the smaller of the option and 4000000 / (furniture + 1) + 1. With
    // 99 pieces of furniture this is 40001; with none it is 4000001.
    const PushSearchResult found =
        SearchPushes(grid, Index(hero.first, hero.second), spots, exits,
                     std::min(options_.maxArrangements, kPushWorkLimit / (grid.furniture.size() + 1) + 1));
    report_.arrangements = found.arrangements;
    // When found.together is set, only the push count and the arrangement count are kept;
    // otherwise each unreached goal is reported below.
    if (found.together) {
        report_.pushesNeeded = found.pushes;
        return;
    }
    // When the search is incomplete, its arrangement count is added to every message, since an
    // unreached goal may then lie only beyond the limit.
    const std::string limit =
        found.complete
            ? ""
            : " (search stopped after " + std::to_string(found.arrangements) + " furniture arrangements)";
    bool missing = false;
    for (const auto& [x, y] : spots_)
        if (!found.reached[static_cast<size_t>(Index(x, y))]) {
            Error(x, y, "bottle spot cannot be reached by walking and pushing" + limit);
            ++report_.spotsUnreachable;
            missing = true;
        }
    const bool exitReached = std::any_of(exits_.begin(), exits_.end(), [&](const auto& e) {
        return found.reached[static_cast<size_t>(Index(e.first, e.second))];
    });
    // Exits are reported together, and only when none of them is reached; one reachable exit is
    // enough.
    if (!exits_.empty() && !exitReached) {
        report_.exitUnreachable = true;
        for (const auto& [x, y] : exits_)
            Error(x, y, "exit cannot be reached by walking and pushing" + limit);
        missing = true;
    }
    // Every goal was reached on its own but never all together. This is reported once for the
    // whole map.
    if (!missing && !spots_.empty() && !exits_.empty())
        Error(-1, -1,
              "every bottle spot and the exit can be reached, but no single furniture arrangement opens them "
              "all"
              " at once: a push that opens one way closes another" +
                  limit);
}

void Checker::CheckViewAndPockets() {
    // The seeds are the hero's last start plus every floor cell in the random range, so the view
    // rule covers every cell a flood from any of them reaches.
    std::vector<int> seeds;
    if (!heroes_.empty())
        seeds.push_back(Index(heroes_.back().first, heroes_.back().second));
    std::vector<int> randomCells;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (InRandomRange(x, y) && LoadedCode(Code(x, y)) == TileFloor)
                randomCells.push_back(Index(x, y));
    // This size test is the complement of the one in CheckCodes, so a map too small gets only that
    // error, not this one as well.
    if (randomCells.empty() && w_ > 2 * kRandomCellMargin && h_ > 2 * kRandomCellMargin)
        Error(-1, -1,
              "no floor cell at least 8 cells from the edges: a teleport or respawn never finds a place");

    // View rule over every cell the hero can ever stand on: walked to, teleported or respawned.
    std::vector<int> all = seeds;
    all.insert(all.end(), randomCells.begin(), randomCells.end());
    const std::vector<bool> standable = Standable(all);
    // A cell is too near when the view would run off the map. It needs kViewLeft columns to its
    // left, kViewRight to its right, kViewUp rows above and kViewDown rows below, all inside the
    // map.
    auto nearEdge = [this](int x, int y) {
        return x < kViewLeft || y < kViewUp || x + kViewRight > w_ - 1 || y + kViewDown > h_ - 1;
    };
    const char* const tooNearText =
        "the hero can stand here, too near the map's edge for the view and look-around "
        "(needs 7 columns left, 9 right, 6 rows up, 8 down)";
    // The start cell first, as it tells most; then the first few others.
    int tooNear = 0;
    const int start = seeds.empty() ? -1 : seeds.front();
    if (start >= 0 && nearEdge(start % w_, start / w_)) {
        Error(start % w_, start / w_, std::string(tooNearText) + "; this is the hero's start");
        ++tooNear;
    }
    // At most five cells get their own error, the start counted among them. For example, a start
    // too near plus 7 other cells give the start, 4 of the cells, and "3 more cells too near the
    // edge".
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!standable[static_cast<size_t>(Index(x, y))] || Index(x, y) == start || !nearEdge(x, y))
                continue;
            if (++tooNear <= 5)
                Error(x, y, tooNearText);
        }
    if (tooNear > 5)
        Error(-1, -1, std::to_string(tooNear - 5) + " more cells too near the edge");

    // Floor pockets that a teleport or a respawn can land in but that no walk leads out of.
    if (seeds.empty())
        return;
    // walkable is reached from the start alone, so any floor cell in the random range outside it
    // lies in a pocket.
    const std::vector<bool> walkable = Standable(seeds);
    std::vector<bool> reported(walkable.size(), false);
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};
    std::vector<int> pocket;
    // Each pocket is reported once, at its first random-range cell in scan order. Its size is
    // counted by a flood over all non-blocking cells, not floor only.
    for (int c : randomCells) {
        if (walkable[static_cast<size_t>(c)] || reported[static_cast<size_t>(c)])
            continue;
        // One flood per pocket; its cells are marked, so no cell is flooded twice.
        pocket.assign(1, c);
        reported[static_cast<size_t>(c)] = true;
        for (size_t i = 0; i < pocket.size(); ++i) {
            for (int d = 0; d < 4; ++d) {
                const int nx = pocket[i] % w_ + dx[d];
                const int ny = pocket[i] / w_ + dy[d];
                if (!Inside(nx, ny) || reported[static_cast<size_t>(Index(nx, ny))] ||
                    HeroStepRule(LoadedCode(Code(nx, ny))) == HeroStep::Block)
                    continue;
                reported[static_cast<size_t>(Index(nx, ny))] = true;
                pocket.push_back(Index(nx, ny));
            }
        }
        Error(
            c % w_, c / w_,
            "a sealed pocket of " + std::to_string(pocket.size()) +
                " cells: a teleport or a respawn can land the hero here, cut off from the rest of the level");
    }
}

void Checker::CheckWakingEnemies() {
    if (heroes_.empty() || enemies_.empty())
        return;
    // The chase flood from the start cell: floor cells only, up to chaseDepth + 2 steps.
    const int reach = options_.chaseDepth + 2;
    std::vector<int> dist(static_cast<size_t>(w_) * h_, -1);
    std::deque<int> queue;
    const int start = Index(heroes_.back().first, heroes_.back().second);
    dist[static_cast<size_t>(start)] = 0;
    queue.push_back(start);
    const int dx[4] = {-1, 1, 0, 0};
    const int dy[4] = {0, 0, -1, 1};
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        // Cells at distance reach are recorded but not expanded. With chaseDepth 10, reach is 12:
        // an enemy 12 steps away is warned about, and one 13 steps away is not.
        if (dist[static_cast<size_t>(c)] >= reach)
            continue;
        for (int d = 0; d < 4; ++d) {
            const int nx = c % w_ + dx[d];
            const int ny = c / w_ + dy[d];
            if (!Inside(nx, ny) || dist[static_cast<size_t>(Index(nx, ny))] >= 0 ||
                LoadedCode(Code(nx, ny)) != TileFloor)
                continue;
            dist[static_cast<size_t>(Index(nx, ny))] = dist[static_cast<size_t>(c)] + 1;
            queue.push_back(Index(nx, ny));
        }
    }
    for (const auto& [x, y] : enemies_) {
        const int d = dist[static_cast<size_t>(Index(x, y))];
        if (d >= 0)
            Warn(x, y,
                 std::string(EnemyName(Code(x, y))) + " only " + std::to_string(d) +
                     " steps from the hero start: it chases him from the first moment");
    }
}

void Checker::CheckBlockingEnemies() {
    // An enemy that has not moved yet catches the hero who walks into its cell, so one that
    // waits in the only way to a goal must first be lured out of it.
    if (heroes_.empty())
        return;
    if (enemies_.size() > kMaxEnemiesWalkedAround) {
        Warn(-1, -1,
             std::to_string(enemies_.size()) +
                 " enemies: too many to test whether one blocks the only way to a goal");
        return;
    }
    const int start = Index(heroes_.back().first, heroes_.back().second);
    // before holds the cells reachable from the start with every cell in play; after takes this
    // enemy's cell out. A goal in before but not in after can be reached only through that cell.
    const std::vector<bool> before = Standable({start});
    for (const auto& [ex, ey] : enemies_) {
        const int cell = Index(ex, ey);
        if (cell == start)
            continue;
        const std::vector<bool> after = Standable({start}, cell);
        auto cutOff = [&](const std::pair<int, int>& goal) {
            const auto g = static_cast<size_t>(Index(goal.first, goal.second));
            return before[g] && !after[g];
        };
        const bool spot = std::any_of(spots_.begin(), spots_.end(), cutOff);
        // A bottle spot warns when any one of them is cut off. The exit warns only when every exit
        // is cut off, since one open exit is enough. When both hold, the message names the bottle
        // spot.
        const bool exit = !exits_.empty() && std::all_of(exits_.begin(), exits_.end(), cutOff);
        if (spot || exit)
            Warn(ex, ey,
                 std::string(EnemyName(Code(ex, ey))) + " waits in the only way to " +
                     (spot ? "a bottle spot" : "the exit") + ": the hero has to lure it out first");
    }
}

LevelCheckReport Checker::Run() {
    CheckCodes();
    CheckSpots();
    CheckEnemies();
    CheckReachability();
    CheckViewAndPockets();
    CheckWakingEnemies();
    CheckBlockingEnemies();
    return std::move(report_);
}

} // namespace

// Counts the issues of one severity; levelcheck's --strict option uses the warning count.
int LevelCheckReport::Count(Severity severity) const {
    return static_cast<int>(std::count_if(
        issues.begin(), issues.end(), [severity](const LevelIssue& i) { return i.severity == severity; }));
}

LevelCheckReport CheckLevel(const LevelFileData& level, const CheckOptions& options) {
    return Checker(level, options).Run();
}

std::string FormatIssue(const LevelIssue& issue) {
    std::string out = issue.severity == Severity::Error ? "error" : "warning";
    // An x of -1 marks a whole-map issue and prints no position.
    if (issue.x >= 0) {
        out += " at x " + std::to_string(issue.x) + ", y " + std::to_string(issue.y);
        // Cells before kLevelFrame on either axis get no editor position. Others are also shown
        // shifted by the frame: with a frame of f, x 5, y 7 reads as editor 5 − f, 7 − f.
        if (issue.x >= kLevelFrame && issue.y >= kLevelFrame)
            out += " (editor " + std::to_string(issue.x - kLevelFrame) + ", " +
                   std::to_string(issue.y - kLevelFrame) + ")";
    }
    return out + ": " + issue.text;
}

} // namespace kelmot::leveltools
