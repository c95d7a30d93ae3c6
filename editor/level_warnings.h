// What the editor warns about before it saves a level: the rules of the level checker that a
// player drawing a level can act on, in Czech.
#pragma once

#include "common/level_file.h"

#include <string>
#include <vector>

namespace kelmot::editor {

// One line per problem; empty when the level has an exit and bottle spots the hero can reach.
std::vector<std::string> LevelWarnings(const EditorMap& savedMap);

} // namespace kelmot::editor
