#include "play_bot.h"

#include "common/map_legend.h"
#include "common/tiles.h"
#include "game/fake/fake_clock.h"
#include "game/fake/fake_game_window.h"
#include "game/fake/recording_sprite_device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <queue>
#include <vector>

namespace kelmot::testing {

namespace {

// Cell steps of the directions 1..4 (index 0 unused) and their arrow keys.
constexpr int kStepX[] = {0, -1, 1, 0, 0};
constexpr int kStepY[] = {0, 0, 0, -1, 1};
constexpr int32_t kArrow[] = {0, VkLeft, VkRight, VkUp, VkDown};

// A push moves furniture for good, so it is taken only when it saves a long detour. Cells
// within a few enemy steps cost more the nearer they are; the nearest are not entered while
// another walk exists.
constexpr int kPushPenaltySteps = 12;
constexpr int kDangerRadius = 4;
constexpr int kDangerSteps[kDangerRadius + 1] = {1000, 1000, 40, 10, 3};
// Waiting this many ticks for a safe walk gives up on safety.
constexpr int kPatienceTicks = 2000;
constexpr int kFar = 1 << 20;
// How far ahead, in hero steps, enemies are followed.
constexpr int kHorizonSteps = 12;
// An enemy this many hero steps from stepping in, with nowhere to flee: time to teleport.
constexpr int kCorneredSteps = 6;

// The cells an enemy may walk into: floor, cells other enemies hold for now, and items,
// which turn to floor as the hero steps onto them.
bool EnemyPassable(int code) {
    return code == TileFloor || code == TileEnemyHeld || (code >= TileMoney && code <= TileLife);
}

int FloorDiv64(int v) {
    return v >= 0 ? v / 64 : -((-v + 63) / 64);
}

} // namespace

int PlayBot::HeroStepTicks() const {
    return 64 / std::max<int>(game_.hero.speed, 1);
}

// Walking distance of every cell near an enemy from the nearest enemy, up to the danger
// radius: a small flood from each enemy's cell and the cell it is leaving.
void PlayBot::ComputeEnemyTimes() {
    const LevelInfo& level = game_.level;
    const int w = level.width;
    enemyTime_.assign(static_cast<size_t>(w) * static_cast<size_t>(level.height), kFar);
    std::vector<std::pair<int, int>> frontier, next;
    for (size_t e = 1; e < game_.enemies.size(); ++e) {
        const Actor& enemy = game_.enemies[e];
        frontier.clear();
        for (const auto& [x, y] : {std::pair<int, int>{enemy.tileX, enemy.tileY},
                                   std::pair<int, int>{FloorDiv64(enemy.pixelX), FloorDiv64(enemy.pixelY)}}) {
            if (level.InMap(x, y) && enemyTime_[static_cast<size_t>(y * w + x)] > 0) {
                enemyTime_[static_cast<size_t>(y * w + x)] = 0;
                frontier.push_back({x, y});
            }
        }
        for (int d = 1; d <= kDangerRadius && !frontier.empty(); ++d) {
            next.clear();
            for (const auto& [x, y] : frontier) {
                for (int dir = DirLeft; dir <= DirDown; ++dir) {
                    const int nx = x + kStepX[dir];
                    const int ny = y + kStepY[dir];
                    if (!level.InMap(nx, ny))
                        continue;
                    int& known = enemyTime_[static_cast<size_t>(ny * w + nx)];
                    if (known <= d)
                        continue;
                    known = d;
                    if (EnemyPassable(level.cells.At(nx, ny)))
                        next.push_back({nx, ny});
                }
            }
            frontier.swap(next);
        }
    }

    // The soonest tick at which an enemy could stand next to a cell and decide to step into
    // it, within a short horizon: each enemy walks floor at its own speed from the cell it
    // is entering.
    enemyDecide_.assign(enemyTime_.size(), kFar);
    std::vector<int> arrival(enemyTime_.size());
    std::vector<int> queue;
    const int horizon = kHorizonSteps * HeroStepTicks();
    for (size_t e = 1; e < game_.enemies.size(); ++e) {
        const Actor& enemy = game_.enemies[e];
        if (!level.InMap(enemy.tileX, enemy.tileY))
            continue;
        const int speed = std::max<int>(enemy.speed, 1);
        const int cellTicks = 64 / speed;
        std::fill(arrival.begin(), arrival.end(), kFar);
        queue.clear();
        const int start = enemy.tileY * w + enemy.tileX;
        arrival[static_cast<size_t>(start)] =
            (std::abs(enemy.pixelX - 64 * enemy.tileX) + std::abs(enemy.pixelY - 64 * enemy.tileY)) / speed;
        enemyDecide_[static_cast<size_t>(start)] = -1; // its own cell
        queue.push_back(start);
        // Uniform steps from one start: the queue is in order of arrival.
        for (size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            const int t = arrival[static_cast<size_t>(cell)];
            if (t > horizon)
                break;
            const int x = cell % w;
            const int y = cell / w;
            for (int dir = DirLeft; dir <= DirDown; ++dir) {
                const int nx = x + kStepX[dir];
                const int ny = y + kStepY[dir];
                if (!level.InMap(nx, ny))
                    continue;
                const int n = ny * w + nx;
                int& decide = enemyDecide_[static_cast<size_t>(n)];
                decide = std::min(decide, t);
                if (!EnemyPassable(level.cells.At(nx, ny)) || arrival[static_cast<size_t>(n)] != kFar)
                    continue;
                arrival[static_cast<size_t>(n)] = t + cellTicks;
                queue.push_back(n);
            }
        }
    }
}

int PlayBot::EnemyDecide(int x, int y) const {
    if (!game_.level.InMap(x, y))
        return kFar;
    const int code = game_.level.cells.At(x, y);
    // A cell enemies cannot enter keeps the hero safe while he stands on it.
    if (code != TileEnemyHeld && !EnemyPassable(code))
        return kFar;
    return enemyDecide_[static_cast<size_t>(y * game_.level.width + x)];
}

int PlayBot::EnemyTime(int x, int y) const {
    if (!game_.level.InMap(x, y))
        return kFar;
    return enemyTime_[static_cast<size_t>(y * game_.level.width + x)];
}

int PlayBot::EnterCost(int x, int y, int dir) const {
    const LevelInfo& level = game_.level;
    if (!level.InMap(x, y))
        return -1;
    const int step = HeroStepTicks();
    const int code = level.cells.At(x, y);
    switch (HeroStepRule(code)) {
    case HeroStep::Walk:
        return step;
    case HeroStep::Push: {
        const int bx = x + kStepX[dir];
        const int by = y + kStepY[dir];
        if (!level.InMap(bx, by) || level.cells.At(bx, by) != TileFloor)
            return -1;
        return step * (1 + kPushPenaltySteps);
    }
    case HeroStep::Block:
        return -1;
    }
    return -1;
}

template <typename IsTarget>
PlayBot::Step PlayBot::PlanWalk(const IsTarget& isTarget, bool safeOnly) const {
    const LevelInfo& level = game_.level;
    const int w = level.width;
    const int h = level.height;
    const int heroStep = HeroStepTicks();
    const int start = game_.hero.tileY * w + game_.hero.tileX;
    std::vector<int> cost(static_cast<size_t>(w) * static_cast<size_t>(h), std::numeric_limits<int>::max());
    std::vector<int> firstDir(cost.size(), DirNone);
    std::vector<int> time(cost.size(), 0); // ticks from now at which he starts the step in
    using Entry = std::pair<int, int>;     // cost, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [c, cell] = open.top();
        open.pop();
        if (c > cost[static_cast<size_t>(cell)])
            continue;
        const int x = cell % w;
        const int y = cell / w;
        if (cell != start && isTarget(x, y))
            return Step{true, firstDir[static_cast<size_t>(cell)]};
        const int t = cell == start ? 0 : time[static_cast<size_t>(cell)] + heroStep;
        for (int dir = DirLeft; dir <= DirDown; ++dir) {
            const int nx = x + kStepX[dir];
            const int ny = y + kStepY[dir];
            int step = EnterCost(nx, ny, dir);
            if (step < 0)
                continue;
            // He holds the cell from the start of the step into it until he leaves it, a
            // step later at the soonest; one step more is kept in hand.
            if (safeOnly && EnemyDecide(nx, ny) <= t + 2 * heroStep)
                continue;
            const int near = EnemyTime(nx, ny);
            if (near <= kDangerRadius)
                step += kDangerSteps[near] * heroStep;
            const int n = ny * w + nx;
            if (c + step < cost[static_cast<size_t>(n)]) {
                cost[static_cast<size_t>(n)] = c + step;
                time[static_cast<size_t>(n)] = t;
                firstDir[static_cast<size_t>(n)] = cell == start ? dir : firstDir[static_cast<size_t>(cell)];
                open.push({c + step, n});
            }
        }
    }
    return Step{};
}

int PlayBot::Flee() const {
    const Actor& hero = game_.hero;
    int best = DirNone;
    int bestTime = EnemyDecide(hero.tileX, hero.tileY);
    if (bestTime > 2 * HeroStepTicks())
        return DirNone;
    for (int dir = DirLeft; dir <= DirDown; ++dir) {
        const int nx = hero.tileX + kStepX[dir];
        const int ny = hero.tileY + kStepY[dir];
        if (EnterCost(nx, ny, dir) < 0)
            continue;
        const int t = EnemyDecide(nx, ny);
        if (t > bestTime) {
            bestTime = t;
            best = dir;
        }
    }
    return best;
}

std::set<int32_t> PlayBot::Decide() {
    waitReason_.clear();
    const Actor& hero = game_.hero;
    const LevelInfo& level = game_.level;
    if (hero.animMode == ModePlacingBottle || hero.animMode == ModeCaught) {
        waitReason_ = "busy";
        return {};
    }
    ComputeEnemyTimes();

    const int here = level.cells.At(hero.tileX, hero.tileY);
    if (here == TileBottle) {
        if (hero.facing == DirUp)
            return {VkSpace};
        // Up turns him without a step when the cell above blocks; otherwise he steps down
        // and comes back up into the spot, which leaves him facing up.
        if (EnterCost(hero.tileX, hero.tileY - 1, DirUp) < 0)
            return {VkUp};
        if (EnterCost(hero.tileX, hero.tileY + 1, DirDown) >= 0)
            return {VkDown};
    }
    if (level.cells.At(hero.tileX, hero.tileY - 1) == TileBottle &&
        EnterCost(hero.tileX, hero.tileY - 1, DirUp) >= 0)
        return {VkUp};

    auto isGoal = [&](int x, int y) {
        return level.cells.At(x, y) == (level.bottleBar != 0 ? TileBottle : TileExit);
    };
    if (level.bottleBar == 0 && here == TileExit) {
        // Standing on the exit that was closed when he came: off and on again.
        for (int dir = DirLeft; dir <= DirDown; ++dir)
            if (EnterCost(hero.tileX + kStepX[dir], hero.tileY + kStepY[dir], dir) >= 0)
                return {kArrow[dir]};
    }
    Step step = PlanWalk(isGoal, true);
    if (step.found) {
        waitedTicks_ = 0;
        return {kArrow[step.dir]};
    }
    ++waitedTicks_;
    if (waitedTicks_ > kPatienceTicks) {
        // Waited long enough for a walk kept out of every enemy's reach: go now, keeping
        // only the next step safe, until a safe walk turns up again.
        step = PlanWalk(isGoal, false);
        if (step.found &&
            EnemyDecide(hero.tileX + kStepX[step.dir], hero.tileY + kStepY[step.dir]) > 2 * HeroStepTicks())
            return {kArrow[step.dir]};
    }
    // No safe walk to the goal now: wait where no enemy can come soon, and let them move on.
    const int threat = EnemyDecide(hero.tileX, hero.tileY);
    const bool teleporting = hero.animMode == ModeTeleporting;
    if (threat < kFar && (!teleporting || threat <= 2 * HeroStepTicks())) {
        // Best a cell enemies never enter (a puddle, an open bottle spot), else one out of
        // their reach for now.
        Step retreat = PlanWalk(
            [&](int x, int y) {
                const int code = level.cells.At(x, y);
                return HeroStepRule(code) == HeroStep::Walk && !EnemyPassable(code) && code != TileExit;
            },
            true);
        if (!retreat.found)
            retreat = PlanWalk([&](int x, int y) { return EnemyDecide(x, y) >= kFar; }, true);
        if (retreat.found)
            return {kArrow[retreat.dir]};
        // Cornered with a charge in hand: away, as a player would (ENTER alone, since an
        // arrow that turns him would cut the teleport short).
        if (!teleporting && game_.settings.teleportCharge >= 16 && threat <= kCorneredSteps * HeroStepTicks())
            return {VkReturn};
        const int away = Flee();
        if (away != DirNone)
            return {kArrow[away]};
    }
    char where[80];
    std::snprintf(where, sizeof where, "no safe walk from (%d, %d) to a %s", hero.tileX, hero.tileY,
                  level.bottleBar != 0 ? "bottle spot" : "exit");
    waitReason_ = where;
    return {};
}

BotResult PlayLevelWithBot(const std::filesystem::path& folder, int levelNumber, int64_t maxTicks) {
    RecordingSpriteDevice device;
    device.recordCalls = false;
    FakeGameWindow window;
    FakeClock clock;
    Game game(device, window, clock, folder);
    PlayBot bot(game);

    BotResult result;
    // BOT_DEBUG=1 prints the last decisions and the enemies at every capture.
    const bool debug = std::getenv("BOT_DEBUG") != nullptr;
    std::deque<std::string> trace;
    int64_t decidedAt = -1;
    std::set<int32_t> held;
    device.keyScript = [&](int32_t key, int64_t flips) {
        if (flips >= maxTicks)
            return key == VkEscape;
        if (flips != decidedAt) {
            decidedAt = flips;
            held = bot.Decide();
            result.lastWaitReason = bot.lastWaitReason();
            if (debug) {
                char line[160];
                std::snprintf(line, sizeof line, "tick %lld at (%d,%d) keys %s%s%s%s%s%s tp %d %s",
                              static_cast<long long>(flips), game.hero.tileX, game.hero.tileY,
                              held.count(VkLeft) ? "L" : "", held.count(VkRight) ? "R" : "",
                              held.count(VkUp) ? "U" : "", held.count(VkDown) ? "D" : "",
                              held.count(VkSpace) ? "S" : "", held.count(VkReturn) ? "E" : "",
                              game.settings.teleportCharge, result.lastWaitReason.c_str());
                trace.push_back(line);
                if (trace.size() > 16)
                    trace.pop_front();
            }
        }
        return held.count(key) != 0;
    };
    int lastMode = 0;
    int16_t lastBar = -1;
    device.onFlip = [&](int64_t flips) {
        result.ticks = flips;
        clock.now += 1.0 / 30;
        clock.secondsSinceMidnight += 1.0 / 30;
        if (game.hero.animMode == ModeCaught && lastMode != ModeCaught) {
            ++result.captures;
            if (debug) {
                for (const std::string& line : trace)
                    std::fprintf(stderr, "%s\n", line.c_str());
                std::fprintf(stderr, "caught at tick %lld hero (%d,%d) px %d,%d\n", (long long)flips,
                             game.hero.tileX, game.hero.tileY, game.hero.pixelX, game.hero.pixelY);
                for (size_t e = 1; e < game.enemies.size(); ++e)
                    std::fprintf(stderr, "  enemy %zu kind %d tile (%d,%d) px (%d,%d) dir %d\n", e,
                                 game.enemies[e].kind, game.enemies[e].tileX, game.enemies[e].tileY,
                                 game.enemies[e].pixelX, game.enemies[e].pixelY, game.enemies[e].dir);
            }
        }
        lastMode = game.hero.animMode;
        if (lastBar >= 0 && game.level.bottleBar < lastBar)
            ++result.bottlesPlaced;
        lastBar = game.level.bottleBar;
    };

    char commandLine[8];
    std::snprintf(commandLine, sizeof commandLine, "ZQ%02d", levelNumber);
    game.Form_Load(commandLine);
    game.Form_Activate();
    result.endState = game.endState;
    if (debug && !result.won()) {
        for (const std::string& line : trace)
            std::fprintf(stderr, "%s\n", line.c_str());
        for (int y = 0; y < game.level.height; ++y) {
            std::string row;
            for (int x = 0; x < game.level.width; ++x) {
                const int c = game.level.cells.At(x, y);
                row += x == game.hero.tileX && y == game.hero.tileY ? '@'
                       : c == TileEnemyHeld                         ? 'e'
                                                                    : LegendSymbol(c);
            }
            std::fprintf(stderr, "%s\n", row.c_str());
        }
        for (size_t e = 1; e < game.enemies.size(); ++e)
            std::fprintf(stderr, "  enemy %zu kind %d tile (%d,%d) dir %d\n", e, game.enemies[e].kind,
                         game.enemies[e].tileX, game.enemies[e].tileY, game.enemies[e].dir);
    }
    result.labelText = window.labelText;
    result.lifeCharge = game.settings.lifeCharge;
    result.teleportCharge = game.settings.teleportCharge;
    return result;
}

} // namespace kelmot::testing
