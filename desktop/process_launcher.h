// Starts the game as a detached process of its own, which outlives the program that started it.
#pragma once

#include "common/game_launch.h"

namespace kelmot {

class ProcessGameLauncher : public GameLauncher {
public:
    bool Start(const GameCommandLine& command, std::string* error) override;
};

} // namespace kelmot
