// Feeds arbitrary bytes to the editor as level99.ZQT: opened at start-up and by "Otevřít", put
// back by undo, written as "Uložit" writes it and read again. Whatever the file, the editor
// keeps a map of a size it can show, tells the user about every file it refuses, and saves
// what it shows.
#include "common/level_file.h"
#include "common/tiles.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "editor/file_commands.h"
#include "editor/map_model.h"
#include "fuzz/scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace kelmot;
using namespace kelmot::editor;

namespace {

const std::filesystem::path& Folder() {
    static const ScratchFolder folder("kelmot_fuzz_editor_");
    return folder.path();
}

void WriteInput(const uint8_t* data, size_t size) {
    std::ofstream out(Folder() / kUserLevelFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool SameMap(const EditorMap& a, const EditorMap& b) {
    return a.width == b.width && a.height == b.height && a.cells == b.cells;
}

// The same map up to the looks of walls: closing an open wall ring picks its straight pieces
// at random, so two openings of one file may differ there.
bool SameUpToWallLooks(const EditorMap& a, const EditorMap& b) {
    if (a.width != b.width || a.height != b.height)
        return false;
    for (size_t i = 0; i < a.cells.size(); ++i)
        if (a.cells[i] != b.cells[i] && !(IsWallCode(a.cells[i]) && IsWallCode(b.cells[i])))
            return false;
    return true;
}

void CheckShown(const MapDocument& doc) {
    if (doc.mapWidth() < kMinMapSide || doc.mapWidth() > kMaxMapSide || doc.mapHeight() < kMinMapSide ||
        doc.mapHeight() > kMaxMapSide)
        std::abort();
    if (doc.EditMap().width != doc.mapWidth() + 1 || doc.EditMap().height != doc.mapHeight() + 1)
        std::abort();
    if (doc.heroStartX() < 0 || doc.heroStartY() < 0 || doc.heroStartX() > doc.mapWidth() ||
        doc.heroStartY() > doc.mapHeight())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteInput(data, size);
    MapDocument doc;
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    FileCommands commands(doc, dialogs, launcher, Folder(), Folder());

    // Start-up: the file or a new 7 × 9 map, never an undo step. A file opened with damage
    // (a short line, unknown codes, rows missing) is said so and counts as changed.
    const EditorReadResult read = ReadEditorLevel(Folder(), kUserLevelFile);
    const bool opened = (read.ok() || read.status == LevelReadStatus::LineLength) &&
                        read.map.width >= kMinMapSide && read.map.width <= kMaxMapSide &&
                        read.map.height >= kMinMapSide && read.map.height <= kMaxMapSide;
    const bool damaged =
        opened && (read.status == LevelReadStatus::LineLength || !DamageReport(read).empty());
    commands.OpenAtStartUp("7", "9");
    CheckShown(doc);
    if (doc.undoStack().count() != 0 || doc.modified() != damaged)
        std::abort();
    if (damaged && read.ok() && (dialogs.boxes.empty() || dialogs.boxes.back().title != "Poškozený level"))
        std::abort();
    const EditorMap atStart = doc.SavedMap();

    // "Otevřít" over a different map: the file replaces it as one step, or it is refused with
    // a message and the map stays.
    doc.ReplaceMap(EditorMap(6, 5), std::nullopt, QStringLiteral("Nový"));
    const EditorMap before = doc.SavedMap();
    const size_t boxesBefore = dialogs.boxes.size();
    dialogs.answers = {DialogAnswer::Yes};
    if (commands.Command3_Click()) {
        CheckShown(doc);
        const EditorMap opened = doc.SavedMap();
        doc.undoStack().undo();
        if (!SameMap(doc.SavedMap(), before))
            std::abort();
        doc.undoStack().redo();
        if (!SameMap(doc.SavedMap(), opened))
            std::abort();
    } else {
        if (dialogs.boxes.size() < boxesBefore + 2 || !SameMap(doc.SavedMap(), before))
            std::abort(); // the question and the message; the map untouched
        return 0;
    }
    if (!SameUpToWallLooks(doc.SavedMap(), atStart))
        std::abort(); // both ways of opening read the same map

    // What "Uložit" writes, read back: the file holds what the editor shows, unknown codes as
    // floor. The save's questions and its warnings (the level checker over the whole map) are
    // left to the editor's tests: they cost twenty times the opening.
    if (!WriteEditorLevel(Folder() / kUserLevelFile, doc.SavedMap()))
        std::abort();
    const EditorReadResult again = ReadEditorLevel(Folder(), kUserLevelFile);
    if (!again.ok())
        std::abort();
    EditorMap expected = doc.SavedMap();
    for (int& code : expected.cells)
        if (code < 0 || code > kMaxFileTileCode)
            code = 0;
    if (!SameMap(again.map, expected))
        std::abort();
    return 0;
}
