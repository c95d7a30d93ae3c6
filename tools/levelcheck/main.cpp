// levelcheck [--strict] [--quiet] FILE...
// Checks level files against the rules the game needs and prints every fault with its cell.
// Exit status 0 when every file passes, 1 when a file has errors (with --strict also
// warnings), 2 when a file cannot be read.
#include "common/level_file.h"
#include "tools/leveltools/check_summary.h"
#include "tools/leveltools/level_check.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kelmot;
    bool strict = false;
    bool quiet = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--strict")
            strict = true;
        else if (arg == "--quiet")
            quiet = true;
        else if (arg == "--help" || arg == "-h") {
            std::printf("usage: levelcheck [--strict] [--quiet] LEVEL.ZQT...\n"
                        "  --strict  warnings fail as errors do\n"
                        "  --quiet   print the faults only, no summary line per file\n");
            return 0;
        } else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: levelcheck [--strict] [--quiet] LEVEL.ZQT...\n");
        return 2;
    }
    int status = 0;
    for (const std::string& file : files) {
        // Read as the game reads it: the same size bound, the same refusal of pipes and folders.
        const std::filesystem::path path(file);
        const LevelReadResult read =
            ReadLevelFile(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                          path.filename().string());
        if (read.status == LevelReadStatus::NotFound) {
            std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
            status = 2;
            continue;
        }
        if (!read.ok()) {
            std::printf("%s: error: %s\n", file.c_str(), read.message.c_str());
            status = std::max(status, 1);
            continue;
        }
        const leveltools::LevelCheckReport report = leveltools::CheckLevel(read.data);
        for (const leveltools::LevelIssue& issue : report.issues)
            std::printf("%s: %s\n", file.c_str(), leveltools::FormatIssue(issue).c_str());
        if (!quiet)
            std::printf("%s: %s\n", file.c_str(), leveltools::SummaryLine(report).c_str());
        if (report.Count(leveltools::Severity::Error) > 0 ||
            (strict && report.Count(leveltools::Severity::Warning) > 0))
            status = std::max(status, 1);
    }
    return status;
}
