/*
 * Turns the document's saved map into the Czech warnings shown before saving. It encodes the map
 * as level file bytes, parses them back as the game would, and maps the checker's report to one
 * line per problem.
 */
#include "editor/level_warnings.h"

#include "tools/leveltools/level_check.h"

namespace kelmot::editor {

std::vector<std::string> LevelWarnings(const EditorMap& savedMap) {
    // The checker reads the level as the game will, frame included.
    const LevelReadResult file = ParseLevelFile(EncodeEditorLevel(savedMap), "level99.ZQT");
    // A map the parser rejects yields only the parser's message, and the checker does not run.
    if (!file.ok())
        return {file.message};
    const leveltools::LevelCheckReport report = leveltools::CheckLevel(file.data);
    std::vector<std::string> out;
    if (report.exits == 0)
        out.push_back("V levelu není žádný exit.");
    if (report.bottleSpots == 0)
        out.push_back("V levelu není žádné místo pro láhev (místnost).");
    if (report.spotsUnreachable == 1)
        out.push_back("Hrdina nedojde k jednomu místu pro láhev.");
    else if (report.spotsUnreachable > 1)
        out.push_back("Hrdina nedojde k " + std::to_string(report.spotsUnreachable) + " místům pro láhev.");
    if (report.exitUnreachable)
        out.push_back("Hrdina nedojde k exitu.");
    return out;
}

} // namespace kelmot::editor
