// The editor's file commands and help, without widgets: "Nový", "Otevřít", "Uložit", "Hrát",
// "???", the start-up opening of the user level and the question before closing. Every box
// goes through Dialogs with its exact text, title, icon and buttons.
#pragma once

#include "common/data_paths.h"
#include "common/dialogs.h"
#include "common/game_launch.h"
#include "common/level_file.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kelmot::editor {

class MapDocument;

// The one level file the editor works on.
inline constexpr const char* kUserLevelFile = kUserLevelFileName;

// A size box's text as a map side: a whole number 5..250 with optional blanks round it.
std::optional<int> ParseMapSide(const std::string& text);

// What a level read without a fatal fault still got wrong (cells of unknown codes, rows
// missing at the end), where, and what a save makes of it; empty when nothing.
std::string DamageReport(const EditorReadResult& read);

// The 13 lines of the help box, joined by CR LF.
std::string HelpText();

class FileCommands {
public:
    // `dataFolder` holds level99.ZQT (the player's folder); the game program is
    // `programFolder` / "kelmot".
    FileCommands(MapDocument& doc, Dialogs& dialogs, GameLauncher& launcher, std::filesystem::path dataFolder,
                 std::filesystem::path programFolder);

    // Start-up: opens the user level; a missing or unusable file gives a new map of the sizes
    // in the boxes. Nothing of it is an undo step, and the map counts as saved.
    void OpenAtStartUp(const std::string& widthText, const std::string& heightText);
    // "Nový": a new map of the sizes in the boxes, after asking when changes are unsaved.
    bool Command1_Click(const std::string& widthText, const std::string& heightText);
    // "Otevřít": asks, then opens the user level again.
    bool Command3_Click();
    // Reads the user level into the map. False (with a message, map kept) when it cannot.
    bool OpenUserLevel();
    // "Uložit": asks, demands a hero start, warns about an unplayable level, writes atomically.
    bool Command2_Click();
    // "Hrát": saves as "Uložit" does, then starts the game on level 99.
    bool Play();
    // "???": the help box.
    void Command4_Click();
    // Closing the window: true when it may close (nothing unsaved, or the user agrees).
    bool MayClose();

private:
    // Replaces the map; at start-up without an undo step.
    void Replace(const EditorMap& map, std::optional<std::pair<int, int>> hero, const char* stepName);

    MapDocument& doc_;
    Dialogs& dialogs_;
    GameLauncher& launcher_;
    std::filesystem::path dataFolder_;
    std::filesystem::path programFolder_;
    bool startingUp_ = false; // OpenUserLevel runs for the start-up
};

} // namespace kelmot::editor
