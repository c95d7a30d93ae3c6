/*
 * Decides the program, data and player folders at start-up. ForRunningProgram finds the
 * executable's folder, falling back to the current directory. ForProgramFolder picks the portable
 * or installed layout from whether a share folder lies beside that folder and whether the folder
 * is writable. EnterForRunningProgram then makes the data folder current and calls
 * PreparePlayerFolder, which creates the player folder and seeds it with copies of the shipped
 * settings and user level. DataFile and PlayerFile resolve names in those folders regardless of
 * letter case.
 */
#include "common/data_paths.h"

#include "common/file_io.h"
#include "common/settings.h"
#include "common/system_reason.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kelmot {

namespace {

// True when a new file can be made in `folder`.
bool FolderWritable(const fs::path& folder) {
#if defined(_WIN32)
    (void)folder;
    // On Windows every program folder counts as writable, so only a share folder makes the layout
    // installed there.
    return true;
#else
    return ::access(folder.c_str(), W_OK) == 0;
#endif
}

fs::path PlayerFolderFor(const UserEnvironment& env) {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (!env.xdgDataHome.empty() && env.xdgDataHome.is_absolute())
        return env.xdgDataHome / kDataFolderName;
    if (!env.home.empty())
        return env.home / ".local" / "share" / kDataFolderName;
    // An empty path tells ForProgramFolder there is no home folder.
    return {};
}

} // namespace

UserEnvironment CurrentUserEnvironment() {
    UserEnvironment env;
    if (const char* home = std::getenv("HOME"); home && *home)
        env.home = home;
#if !defined(_WIN32)
    // When HOME is unset or empty, the account database supplies the home folder.
    if (env.home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            env.home = pw->pw_dir;
#endif
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        env.xdgDataHome = xdg;
    return env;
}

DataPaths DataPaths::Portable(const fs::path& folder) {
    DataPaths paths;
    paths.programFolder_ = folder;
    paths.dataFolder_ = folder;
    paths.playerFolder_ = folder;
    return paths;
}

DataPaths DataPaths::ForProgramFolder(const fs::path& programFolder, const UserEnvironment& env) {
    // The portable layout is the starting point, so the portable case returns with no further
    // change.
    DataPaths paths = Portable(programFolder);
    std::error_code ec;
    // The layout decides first: it holds also for root, who may write anywhere.
    const fs::path shared = programFolder.parent_path() / "share" / kDataFolderName;
    // The error_code turns a missing or unreadable share folder into plain false instead of an
    // exception.
    const bool sharedData = fs::is_directory(shared, ec);
    if (!sharedData && FolderWritable(programFolder))
        return paths;
    paths.installed_ = true;
    if (sharedData)
        paths.dataFolder_ = shared;
    paths.playerFolder_ = PlayerFolderFor(env);
    // Without a home folder the player's files stay beside the data, where saving fails
    // with a message rather than landing somewhere unexpected.
    if (paths.playerFolder_.empty())
        paths.playerFolder_ = paths.dataFolder_;
    return paths;
}

DataPaths DataPaths::ForRunningProgram(const char* argv0) {
    const std::optional<fs::path> folder = ExecutableFolder(argv0);
    if (!folder) {
        std::error_code ec;
        // The current directory is the last resort. If even that fails, ec leaves the path empty.
        return Portable(fs::current_path(ec));
    }
    return ForProgramFolder(*folder, CurrentUserEnvironment());
}

DataPaths DataPaths::EnterForRunningProgram(const char* argv0, const char* programName) {
    const DataPaths paths = ForRunningProgram(argv0);
    std::error_code ec;
    // A failure to change directory is ignored, and the program still starts.
    fs::current_path(paths.dataFolder(), ec);
    std::string error;
    if (!paths.PreparePlayerFolder(&error))
        std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
    return paths;
}

fs::path DataPaths::DataFile(std::string_view name) const {
    return ResolveFileName(dataFolder_, name);
}

fs::path DataPaths::PlayerFile(std::string_view name) const {
    return ResolveFileName(playerFolder_, name);
}

bool DataPaths::PreparePlayerFolder(std::string* error) const {
    // Portable paths, and installed paths whose player folder fell back to the data folder, need
    // no preparation.
    if (!installed_ || playerFolder_ == dataFolder_)
        return true;
    std::error_code ec;
    fs::create_directories(playerFolder_, ec);
    if (ec || !fs::is_directory(playerFolder_)) {
        if (error)
            *error = "Nelze vytvořit složku " + playerFolder_.string() +
                     " pro nastavení a vlastní level: " + SystemReason(ec);
        return false;
    }
    for (const char* name : {kSettingsFileName, kUserLevelFileName}) {
        // A file the player already has is never overwritten. A file not shipped in the data
        // folder is simply skipped.
        if (FindFileNoCase(playerFolder_, name))
            continue;
        const auto shipped = FindFileNoCase(dataFolder_, name);
        if (!shipped)
            continue;
        const auto bytes = ReadWholeFile(*shipped);
        std::string why;
        // The atomic write means a partial first file never appears under its real name.
        if (!bytes || !WriteFileAtomically(playerFolder_ / name, *bytes, &why)) {
            if (error)
                *error = "Soubor " + (playerFolder_ / name).string() + " nelze vytvořit" +
                         (why.empty() ? std::string(".") : ": " + why);
            return false;
        }
    }
    return true;
}

} // namespace kelmot
