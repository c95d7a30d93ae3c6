// How the menu and the editor start the game: the program beside them, one argument
// "ZQ" + the level in two digits, in the same working directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelmot {

// File name of the game program in the programs' folder.
inline constexpr const char* kGameProgramName = "kelmot";

struct GameCommandLine {
    std::filesystem::path program;      // the game program, with its folder
    std::vector<std::string> arguments; // exactly one: "ZQ01".."ZQ10" or "ZQ99"
    std::filesystem::path workingDir;   // the folder the game runs in (where the data are)
};

// "ZQ" followed by `level` in exactly two digits, with a leading zero. Levels outside
// 0..99 are clamped to that range so the argument is always four characters.
std::string LevelArgument(int level);

// The command that starts `level` from the program in `programFolder`, running in `workingDir`.
GameCommandLine GameCommandFor(const std::filesystem::path& programFolder,
                               const std::filesystem::path& workingDir, int level);

// Starts the game as a process of its own. The caller neither waits for it nor looks at
// its result; a false return means the process could not be started at all.
class GameLauncher {
public:
    virtual ~GameLauncher() = default;
    // On failure `error` (when given) holds the reason, in Czech.
    virtual bool Start(const GameCommandLine& command, std::string* error) = 0;
};

} // namespace kelmot
