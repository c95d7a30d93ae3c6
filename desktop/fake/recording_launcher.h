// Test double of GameLauncher: records every command line; can be told to fail.
#pragma once

#include "common/game_launch.h"

#include <string>
#include <vector>

namespace kelmot {

class RecordingGameLauncher : public GameLauncher {
public:
    std::vector<GameCommandLine> started; // every command asked for, failed ones included
    bool fail = false;                    // when true, Start reports that the game is missing

    bool Start(const GameCommandLine& command, std::string* error) override {
        started.push_back(command);
        if (fail && error != nullptr)
            *error = "Hru nelze spustit: program " + command.program.string() + " chybí.";
        return !fail;
    }
};

} // namespace kelmot
