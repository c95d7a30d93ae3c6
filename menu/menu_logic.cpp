/*
 * Computes the menu's decisions as plain functions over the item numbers and the settings record,
 * with no widgets involved. The five settings lists have one fixed order, shared by SettingsLists
 * and ListFields, which ties each list to one record field; ChoiceFromRecord and StoreChoice clamp
 * positions into range in both directions. ReadBriefing turns each file-read status into a Czech
 * note and returns only a found level text as converted UTF-8. The authors text stays shifted in
 * the program until Unscramble lowers each byte and converts the result.
 */
#include "menu/menu_logic.h"

#include "common/briefing_text.h"
#include "common/cp1250.h"
#include "common/file_io.h"
#include "common/system_reason.h"

#include <algorithm>
#include <cstdint>

namespace kelmot::menu {

namespace {

// Indexed by the Item numbers; the empty entry is ItemAuthorsText.
constexpr std::array<const char*, kItemCount> kCaptions = {
    "PŘÍBĚH",
    "HRÁT",
    "NASTAVENÍ",
    "SCORE",
    "AUTOŘI",
    "KONEC",
    "Sklepení",
    "Skladiště",
    "Vedlejší pracoviště",
    "Sněmovna",
    "Hlavní pracoviště",
    "Inventář",
    "Komunikační sekce",
    "Prezídium",
    "Podstřešní prostory",
    "Finální zúčtování",
    "Váš Level",
    "Zpět",
    "Zpět",
    "Reset",
    "Ovládání",
    "",
    "Zpět",
    "Score",
    "Zpět",
};

// Every character code raised by 5 (Windows-1250, CR LF line ends).
constexpr std::string_view kScrambledAuthors =
    "PjqrtyRfs%\x9B%Fphj%Pjqrtyt{pf\x12\x0F\x12\x0FUwtlwfr1%lwfknpf1%\x7F{zp~%f%qj{jq~\x3F\x12\x0F"
    "y\x02r%PjqrtyRfs\x12\x0F\x12\x0FU\xFD\xF2g\xF1m%f%nsxywzphj\x3F%wjifphj%Xunxz%\xED"
    "3%5<\x12"
    "\x0FMzigf\x3F%itr\xE6h\xF2%x~syj\x7F\xE6ytw%y\x02rz\x12\x0FYjxyt{\xE6s\xF2\x3F%st\xEDs\xF2%"
    "xr\xF1sf%z%fzytrfyz%sf%p\xE6{z\x12\x0F\x12\x0FI\xF1pzojrj%{\x9Fjr1%pit%mw\xE6qn%uw{s\xF2%{j"
    "w\x7Fj&";

// Clamps into 0..count-1: with 4 entries, 7 gives 3 and -2 gives 0.
int Nearest(int value, size_t count) {
    return std::clamp(value, 0, static_cast<int>(count) - 1);
}

// The record fields of the five lists, in list order.
template <typename Record>
auto ListFields(Record& r) {
    // Works on const and non-const records; the order has to stay that of SettingsLists.
    return std::array{&r.gameSpeed, &r.enemyIq, &r.enemySpeed, &r.colourDepth, &r.music};
}

} // namespace

std::string ItemCaption(int item) {
    if (item < 0 || item >= kItemCount)
        return {};
    return kCaptions[static_cast<size_t>(item)];
}

int LevelOfItem(int item) {
    if (item >= ItemFirstLevel && item <= ItemLastLevel)
        return item - ItemFirstLevel + 1;
    // Item 6 gives 1, item 15 gives 10 and item 16 gives 99.
    return item == ItemOwnLevel ? 99 : 0;
}

int HighlightAfterKey(int key, int currentItem, PageRange page) {
    // On the main page, Up on item 0 wraps to 5 and Down on 5 wraps to 0.
    if (key == KeyUp)
        return currentItem == page.first ? page.last : currentItem - 1;
    if (key == KeyDown)
        return currentItem == page.last ? page.first : currentItem + 1;
    return -1;
}

int LastEnabledLevelItem(int levelsDone) {
    // levelsDone 3 gives item 9 (levels 1 to 4); 12 is clamped to 9 and gives item 15.
    return ItemFirstLevel + std::clamp(levelsDone, 0, ItemLastLevel - ItemFirstLevel);
}

const std::array<SettingsList, kSettingsListCount>& SettingsLists() {
    static const std::array<SettingsList, kSettingsListCount> lists = {{
        {"Rychlost hry:", {"Velmi rychle", "Rychle", "Pomalu", "Hodně pomalu"}},
        {"IQ nepřátel:", {"Nejvyšší (pomalé)", "Vyšší (rel. pomalé)", "Normální (rychlé)"}},
        {"Rychlost nepřátel:", {"Blesk", "Normálně", "Lemry"}},
        {"Hloubka barev:", {"HighColor (16 bit)", "256 barev (8 bit)"}},
        {"Hudba:", {"Žádná", "Hlasitá", "Normální", "Potichu"}},
    }};
    return lists;
}

SettingsChoice ChoiceFromRecord(const SettingsRecord& record) {
    SettingsChoice choice;
    const auto fields = ListFields(record);
    for (size_t i = 0; i < fields.size(); ++i)
        choice.positions[i] = Nearest(*fields[i], SettingsLists()[i].entries.size());
    choice.soundOn = record.soundOn != 0;
    return choice;
}

void StoreChoice(const SettingsChoice& choice, SettingsRecord& record) {
    const auto fields = ListFields(record);
    // Clamped again, so a bad position never reaches the record; fields outside the lists and the
    // sound value keep what they held.
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = static_cast<int16_t>(Nearest(choice.positions[i], SettingsLists()[i].entries.size()));
    record.soundOn = choice.soundOn ? kTrue : kFalse;
}

SettingsChoice DefaultChoice() {
    SettingsRecord record;
    // Built through ApplyResetChoices, so Reset shows the values that function sets.
    ApplyResetChoices(record);
    return ChoiceFromRecord(record);
}

std::string BuildScoreText(const SettingsRecord& record) {
    std::string text = "Dosažené score:\r\n";
    int32_t total = 0; // ten 16-bit values always fit
    for (int level = 1; level <= 10; ++level) {
        // Index 0 of bestScore is not read; levels 1 to 10 pair with the captions of items 6 to
        // 15.
        const int16_t score = record.bestScore[static_cast<size_t>(level)];
        total += score;
        text += ItemCaption(ItemFirstLevel + level - 1) + ": " + std::to_string(score) + "\r\n";
    }
    text += "\r\nCelkem: " + std::to_string(total);
    return text;
}

Briefing ReadBriefing(const std::filesystem::path& folder, int level) {
    // Read without blocking and with a bound: a pipe, a device or a huge file under the
    // briefing's name must not stall the menu or fill its memory.
    const FileReadResult file =
        ReadRegularFile(ResolveFileName(folder, kBriefingFileName), kMaxBriefingBytes);
    const std::string refused = std::string("Instrukce nelze načíst: soubor ") + kBriefingFileName;
    switch (file.status) {
    case FileReadStatus::Ok:
        break;
    case FileReadStatus::Missing:
        return {kBriefingMissingNote, false};
    case FileReadStatus::NotRegular:
        return {refused + " není obyčejný soubor.", false};
    case FileReadStatus::TooLarge:
        // kMaxBriefingBytes >> 20 turns bytes into whole megabytes: 1 for the present bound.
        return {refused + " je větší než " + std::to_string(kMaxBriefingBytes >> 20) + " MB.", false};
    case FileReadStatus::Unreadable:
        return {refused + " nelze přečíst (" + SystemReason(file.error) + ").", false};
    }
    // BriefingTextFor works on the raw Windows-1250 bytes; only a found text is converted, and the
    // notes are returned as written.
    const auto text = BriefingTextFor(file.bytes, level);
    // A header on the last line gives no text at all.
    if (text && !text->empty())
        return {Cp1250ToUtf8(*text), true};
    return {kBriefingMissingNote, false};
}

bool ApplyCheat(std::string_view code, SettingsRecord& record) {
    // An exact, case-sensitive match; each code sets one progress field, and nothing is saved
    // here.
    if (code == "ZIRPEK")
        record.levelsDone = 10;
    else if (code == "QWMOTA")
        record.lifeCharge = 512;
    else if (code == "XUNDAV")
        record.teleportCharge = 512;
    else
        return false;
    return true;
}

std::string Unscramble(std::string_view scrambled) {
    std::string plain;
    plain.reserve(scrambled.size());
    // Subtracted through unsigned char, so a byte below 5 wraps round to the top of 0..255.
    for (char c : scrambled)
        plain += static_cast<char>(static_cast<unsigned char>(c) - 5);
    return Cp1250ToUtf8(plain);
}

std::string_view ScrambledAuthors() {
    return kScrambledAuthors;
}

} // namespace kelmot::menu
