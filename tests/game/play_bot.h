// A player for tests: drives the hero through a level with the arrow keys, SPACE on every
// bottle spot, and then walks to the exit. It plays through the real game loop with the
// recording device, the scripted window and the settable clock.
#pragma once

#include "game/game.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kelmot::testing {

class PlayBot {
public:
    explicit PlayBot(const Game& game) : game_(game) {}

    // The keys to hold in this tick. Asked when the hero stands on a cell.
    std::set<int32_t> Decide();

    // Why the last decision was to wait, for failure messages ("" when it moved).
    const std::string& lastWaitReason() const { return waitReason_; }

private:
    struct Step {
        bool found = false;
        int dir = DirNone; // first step of the cheapest walk
    };

    // The enemies' walking distance to the cells near them, and the soonest tick at which
    // one could step into each cell within a short horizon.
    void ComputeEnemyTimes();
    // The cheapest walk to the nearest cell that `isTarget` accepts, over the cells the
    // hero can enter (pushing furniture when the cell beyond is floor). With `safeOnly`,
    // cells an enemy could reach before the hero has left them again are not entered.
    template <typename IsTarget>
    Step PlanWalk(const IsTarget& isTarget, bool safeOnly) const;
    // Cost in ticks of entering (x, y) with a step in direction dir; -1 when he cannot.
    int EnterCost(int x, int y, int dir) const;
    // Walking distance of the cell from the nearest enemy, or a large number.
    int EnemyTime(int x, int y) const;
    // The soonest tick from now at which an enemy could decide to step into the cell.
    int EnemyDecide(int x, int y) const;
    // Ticks the hero needs for one step.
    int HeroStepTicks() const;
    // The neighbour (or standing still, DirNone) that leaves the most time before an enemy
    // could reach the hero.
    int Flee() const;

    const Game& game_;
    std::string waitReason_;
    std::vector<int> enemyTime_; // by y * width + x
    std::vector<int> enemyDecide_;
    int waitedTicks_ = 0;
};

struct BotResult {
    int32_t endState = 0;
    int64_t ticks = 0;
    int captures = 0;
    int bottlesPlaced = 0;
    std::string labelText;
    std::string lastWaitReason;
    int16_t lifeCharge = 0; // the reserves as they stand at the end
    int16_t teleportCharge = 0;
    bool won() const { return endState == 1; }
};

// Plays level `levelNumber` from `folder`, which holds the level file and the settings file,
// as "kelmot ZQnn" would; ESC is held once maxTicks frames have passed. The clock advances
// by a thirtieth of a second per frame.
BotResult PlayLevelWithBot(const std::filesystem::path& folder, int levelNumber, int64_t maxTicks);

} // namespace kelmot::testing
