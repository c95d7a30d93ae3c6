// Where the programs read their data and where they keep the player's own files.
//
// Portable: the programs sit in one folder with their data (the build's dist folder, or a
// folder the player unpacked); that folder holds the data and the player's files alike.
// Installed: the programs sit in a bin/ (or games/) folder with the data in
// ../share/kelmotman, or in a folder the player may not write; the data are read where they
// are, and the settings and the user level live in the player's data folder
// ($XDG_DATA_HOME/kelmotman, by default ~/.local/share/kelmotman).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelmot {

// The user level that the editor writes and the game plays as level 99.
inline constexpr int kUserLevelNumber = 99;
inline constexpr const char* kUserLevelFileName = "level99.ZQT";
// Name of the data folder of an installation and of the player's folder.
inline constexpr const char* kDataFolderName = "kelmotman";

// What the paths depend on in the environment; tests make their own.
struct UserEnvironment {
    std::filesystem::path home;        // $HOME (or the account's home folder)
    std::filesystem::path xdgDataHome; // $XDG_DATA_HOME; empty when unset
};

// The environment of the running program.
UserEnvironment CurrentUserEnvironment();

class DataPaths {
public:
    // Everything in `folder`.
    static DataPaths Portable(const std::filesystem::path& folder);
    // The paths of programs that live in `programFolder`.
    static DataPaths ForProgramFolder(const std::filesystem::path& programFolder, const UserEnvironment& env);
    // The paths of the running program: its executable's folder (`argv0` when the system
    // cannot tell) and the real environment.
    static DataPaths ForRunningProgram(const char* argv0);
    // The start of every program: the paths of the running program, its data folder made the
    // current directory (so that bare data file names work), and the player's folder prepared;
    // a problem with that folder is printed on standard error after `programName`.
    static DataPaths EnterForRunningProgram(const char* argv0, const char* programName);

    bool installed() const { return installed_; }
    const std::filesystem::path& programFolder() const { return programFolder_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& playerFolder() const { return playerFolder_; }

    // The data file `name` (any letter case) to read.
    std::filesystem::path DataFile(std::string_view name) const;
    // The player's file `name` (any letter case) to read or replace.
    std::filesystem::path PlayerFile(std::string_view name) const;

    // Makes the player's folder on the first start of an installed program and gives it a
    // copy of the shipped settings and user level where it has none. Files already there are
    // never touched. False with the reason in Czech in `error` (when given) when the folder
    // or a first file cannot be made; the programs still run and say so when they save.
    bool PreparePlayerFolder(std::string* error = nullptr) const;

private:
    bool installed_ = false;
    std::filesystem::path programFolder_; // where the three programs are
    std::filesystem::path dataFolder_;    // levels, pictures, sounds, the shipped first files
    std::filesystem::path playerFolder_;  // nastaveni.dat and level99.ZQT
};

} // namespace kelmot
