// Level fixtures for the tool tests: a text picture in, the level file the game reads out.
#pragma once

#include "common/level_file.h"
#include "tools/leveltools/level_source.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelmot::leveltools {

inline std::string SourceOf(const std::vector<std::string>& picture, int seed = 1) {
    std::string text = "name = fixture\nseed = " + std::to_string(seed) + "\nmap\n";
    for (const std::string& row : picture)
        text += row + "\n";
    return text;
}

// The file the editor would write for the picture.
inline LevelFileData FileOf(const std::vector<std::string>& picture) {
    const LevelSourceResult parsed = ParseLevelSource(SourceOf(picture));
    EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : FormatSourceError(parsed.errors.front()));
    const LevelReadResult read = ParseLevelFile(EncodeEditorLevel(parsed.source.map), "fixture.ZQT");
    EXPECT_TRUE(read.ok()) << read.message;
    return read.data;
}

} // namespace kelmot::leveltools
