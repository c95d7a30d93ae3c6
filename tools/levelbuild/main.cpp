// levelbuild level [--force] SOURCE.txt OUT.ZQT   builds a level file from its text picture
// levelbuild briefing SOURCE.txt OUT.ZQT          builds the briefing file from its UTF-8 source
// levelbuild settings OUT.dat                      writes the first settings file with the menu's
//                                                  recommended choices, unless OUT.dat exists
// A level is checked after it is built and written only when it has no errors and no
// warnings; --force writes it anyway, for a look at a level still being drawn.
// Exit status 0 on success, 1 on a fault in the source or the level, 2 on a file error.
#include "common/briefing_text.h"
#include "common/file_io.h"
#include "common/level_file.h"
#include "common/settings.h"
#include "tools/leveltools/check_summary.h"
#include "tools/leveltools/level_check.h"
#include "tools/leveltools/level_source.h"

#include <cstdio>
#include <string>

namespace {

using namespace kelmot;

int BuildLevel(const std::string& sourcePath, const std::string& outPath, bool force) {
    const auto text = ReadWholeFile(sourcePath);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the file\n", sourcePath.c_str());
        return 2;
    }
    const leveltools::LevelSourceResult parsed = leveltools::ParseLevelSource(*text);
    for (const leveltools::SourceError& e : parsed.errors)
        std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), leveltools::FormatSourceError(e).c_str());
    if (!parsed.ok())
        return 1;
    const std::string bytes = EncodeEditorLevel(parsed.source.map);
    const std::string name = std::filesystem::path(outPath).filename().string();
    const LevelReadResult read = ParseLevelFile(bytes, name);
    if (!read.ok()) {
        std::fprintf(stderr, "%s: %s\n", outPath.c_str(), read.message.c_str());
        return 1;
    }
    const leveltools::LevelCheckReport report = leveltools::CheckLevel(read.data);
    for (const leveltools::LevelIssue& issue : report.issues)
        std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), leveltools::FormatIssue(issue).c_str());
    std::printf("%s (%s, %d × %d): %s\n", name.c_str(), parsed.source.name.c_str(), parsed.source.map.width,
                parsed.source.map.height, leveltools::SummaryLine(report).c_str());
    if (!report.issues.empty() && !force)
        return 1;
    std::string error;
    if (!WriteFileAtomically(outPath, bytes, &error)) {
        std::fprintf(stderr, "%s: %s\n", outPath.c_str(), error.c_str());
        return 2;
    }
    return report.issues.empty() ? 0 : 1;
}

int BuildBriefingFile(const std::string& sourcePath, const std::string& outPath) {
    const auto text = ReadWholeFile(sourcePath);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read the file\n", sourcePath.c_str());
        return 2;
    }
    const BriefingBuild build = BuildBriefing(*text);
    for (const std::string& e : build.errors)
        std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), e.c_str());
    if (!build.errors.empty())
        return 1;
    std::string error;
    if (!WriteFileAtomically(outPath, build.bytes, &error)) {
        std::fprintf(stderr, "%s: %s\n", outPath.c_str(), error.c_str());
        return 2;
    }
    return 0;
}

int WriteFirstSettings(const std::string& outPath) {
    // A player's own file, with progress in it, is never replaced by a build.
    std::error_code ec;
    if (std::filesystem::exists(outPath, ec))
        return 0;
    SettingsRecord record;
    ApplyResetChoices(record);
    std::string error;
    if (!WriteSettingsFile(outPath, record, &error)) {
        std::fprintf(stderr, "%s: %s\n", outPath.c_str(), error.c_str());
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "level")
        return BuildLevel(argv[2], argv[3], false);
    if (argc == 5 && std::string(argv[1]) == "level" && std::string(argv[2]) == "--force")
        return BuildLevel(argv[3], argv[4], true);
    if (argc == 4 && std::string(argv[1]) == "briefing")
        return BuildBriefingFile(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "settings")
        return WriteFirstSettings(argv[2]);
    std::fprintf(stderr, "usage: levelbuild level [--force] SOURCE.txt OUT.ZQT\n"
                         "       levelbuild briefing SOURCE.txt OUT.ZQT\n"
                         "       levelbuild settings OUT.dat\n");
    return 2;
}
