// What the menu decides without any window: its items and pages, the highlight moves, which
// levels may be chosen, the settings lists and their positions, the score text, the briefing
// text, the cheat codes and the authors text.
#pragma once

#include "common/settings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot::menu {

// Key codes as the menu's key handling numbers them.
enum KeyCode : int {
    KeyEnter = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyUp = 38,
    KeyDown = 40,
};

// The Label1 items.
inline constexpr int kItemCount = 25;
enum Item : int {
    ItemStory = 0,
    ItemPlay = 1,
    ItemSettings = 2,
    ItemScore = 3,
    ItemAuthors = 4,
    ItemQuit = 5,
    ItemFirstLevel = 6, // level 1 ("Sklepení")
    ItemLastLevel = 15, // level 10
    ItemOwnLevel = 16,
    ItemLevelsBack = 17,
    ItemSettingsBack = 18,
    ItemReset = 19,
    ItemControls = 20,
    ItemAuthorsText = 21,
    ItemAuthorsBack = 22,
    ItemScoreText = 23,
    ItemScoreBack = 24,
};

// A page: a contiguous range of items.
struct PageRange {
    int first = 0; // first item of the page
    int last = 0;  // last item of the page

    bool operator==(const PageRange&) const = default;
};
inline constexpr PageRange kMainPage{ItemStory, ItemQuit};
inline constexpr PageRange kLevelsPage{ItemFirstLevel, ItemLevelsBack};
inline constexpr PageRange kSettingsPage{ItemSettingsBack, ItemControls};
inline constexpr PageRange kAuthorsPage{ItemAuthorsText, ItemAuthorsBack};
inline constexpr PageRange kScorePage{ItemScoreText, ItemScoreBack};

// The caption an item has at start-up ("" for the authors text, which is set separately).
std::string ItemCaption(int item);

// The level an item starts: 1..10 for the level items, 99 for "Váš Level", 0 for others.
int LevelOfItem(int item);

// The item to highlight after Up or Down on a page (wrapping round within it); -1 for any
// other key.
int HighlightAfterKey(int key, int currentItem, PageRange page);

// The last level item that `levelsDone` makes selectable: levels 1 to levelsDone + 1. Values
// outside 0..9 are taken as the nearest of them, so level 1 is always selectable.
int LastEnabledLevelItem(int levelsDone);

// The settings page: five lists and the sound box.
inline constexpr int kSettingsListCount = 5;
struct SettingsList {
    const char* label;                // the name left of the list
    std::vector<const char*> entries; // in list order; the record holds the position
};
const std::array<SettingsList, kSettingsListCount>& SettingsLists();

// What the settings controls show.
struct SettingsChoice {
    std::array<int, kSettingsListCount> positions{}; // list positions, always valid
    bool soundOn = false;                            // the sound box is checked

    bool operator==(const SettingsChoice&) const = default;
};

// The controls for a record: a value outside its list shows as the nearest entry; any
// non-zero sound value shows as checked.
SettingsChoice ChoiceFromRecord(const SettingsRecord& record);
// Puts the controls' values into the record (sound as -1 or 0); the progress fields stay.
void StoreChoice(const SettingsChoice& choice, SettingsRecord& record);
// The values "Reset" sets.
SettingsChoice DefaultChoice();
// Position of "HighColor (16 bit)" in the colour list, which draws the warning.
inline constexpr int kColourList = 3;
inline constexpr int kHighColourPosition = 0;

// "Dosažené score:" with one line per level and the total (UTF-8, CR LF line ends).
std::string BuildScoreText(const SettingsRecord& record);

// The briefing for a level from "briefing.ZQT" in `folder` (UTF-8, CR LF line ends).
struct Briefing {
    std::string text; // what the briefing picture shows
    bool found;       // false: the file or the level's text is missing and `text` says so
};
inline constexpr const char* kBriefingFileName = "briefing.ZQT";
inline constexpr const char* kBriefingMissingNote = "Instrukce k tomuto levelu chybí.";
// The largest briefing file read at all (the shipped one has a few kilobytes). A larger file,
// or anything but a regular file under that name, gives a note that says what is wrong.
inline constexpr std::uintmax_t kMaxBriefingBytes = 1024 * 1024;
Briefing ReadBriefing(const std::filesystem::path& folder, int level);

// Applies a cheat code to the record; false when the text is no code (letter case counts).
bool ApplyCheat(std::string_view code, SettingsRecord& record);

// Windows-1250 text with every character code lowered by 5, as UTF-8.
std::string Unscramble(std::string_view scrambled);
// The authors text as the program stores it (scrambled).
std::string_view ScrambledAuthors();

} // namespace kelmot::menu
