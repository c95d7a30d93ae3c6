/*
 * Carries out the editor's file buttons on the map document: a new map from the size boxes, open
 * and save of the user level, play, help, and the check on closing. Opening reads the level with
 * ReadEditorLevel and refuses missing, damaged, unreadable or out-of-range levels with a message,
 * leaving the map as it was. It reports mended cells or rows and replaces the map under a named
 * step, or through StartWithMap while starting up. Saving asks first, needs a hero start, warns
 * about an unfinishable level, never overwrites an unreadable file, and marks the document saved.
 * Play saves first.
 */
#include "editor/file_commands.h"

#include "common/file_io.h"
#include "common/level_file.h"
#include "common/tiles.h"
#include "editor/level_warnings.h"
#include "editor/map_model.h"

#include <array>

namespace kelmot::editor {

namespace {

// Said of a level99.ZQT that is there but cannot be read.
constexpr const char* kKeptNote = " Editor jej nepřepíše, aby se neztratil.";

// The help box's lines, which HelpText joins with \r\n.
constexpr std::array<const char*, 13> kHelpLines{
    "Nacházíte se v Editoru uživatelského levelu ke hře KelmotMan",
    "V levém sloupečku se nacházejí tlačítka s objekty, které můžete zakreslit do mapy",
    "Klikněte na tlačítko a poté najeďte myší do hlavní kreslicí plochy",
    "Stiskněte levé tl myši, stále jej držte a pohybujte se. Tím kreslíte objekty",
    "V levém horním rohu se zobrazuje názorná mapka levelu",
    "Chcete-li pohnout s místem, kde kreslíte, držte pravé tl. myši a hýbejte s ní.",
    "Pokud chcete posunout levý sloupec s obrázky objektů, ",
    "stačí stisknout levé tl. myši na modrém pozadí sloupce a pohybovat myší nahoru a dolu",
    "Pro uložení levelu stiskněte čudlík ULOŽIT. Předem je však nutné umístit do levelu",
    "počáteční pozici hrdiny (Zelený KelmotMan)",
    "Pro nový level zadejte jeho rozměry NxN do políček vlevo dole a poté stiskněte tl. NOVÝ",
    "Rozměry zadávejte v rozmezí cca 20x20 až 40x40",
    "Mnoho zábavy s použitím editoru přeje Autor",
};

// The allowed side range as text for messages, built once from kMinMapSide and kMaxMapSide.
const std::string kSizeRange = std::to_string(kMinMapSide) + " do " + std::to_string(kMaxMapSide);

} // namespace

// Returns empty when the read failed or nothing was mended. Otherwise it gives a heading, one line
// per kind of damage and a closing line, all joined by \r\n.
std::string DamageReport(const EditorReadResult& read) {
    if (!read.ok())
        return {};
    std::vector<std::string> lines;
    // The Czech noun form depends on the count: 1, 2 to 4, or 5 and more. Example: 3 unknown cells
    // give "3 políčka mají". firstUnknown holds the column first and the row second.
    if (read.unknownCodes > 0 && read.firstUnknown)
        lines.push_back(std::to_string(read.unknownCodes) + " " +
                        (read.unknownCodes == 1   ? "políčko má"
                         : read.unknownCodes <= 4 ? "políčka mají"
                                                  : "políček má") +
                        " neznámý kód, první je na řádku " + std::to_string(read.firstUnknown->second) +
                        ", sloupci " + std::to_string(read.firstUnknown->first) +
                        ". Při uložení se z nich stane podlaha.");
    // Example: a 30-row map with 25 rows read reports 5 of 30 rows missing, from row 25.
    if (read.rowsRead < read.map.height) {
        const int missing = read.map.height - read.rowsRead;
        lines.push_back("Soubor končí před koncem mapy: chybí " + std::to_string(missing) + " z " +
                        std::to_string(read.map.height) + " řádků, od řádku " +
                        std::to_string(read.rowsRead) + ". Při uložení se z nich stane podlaha.");
    }
    if (lines.empty())
        return {};
    std::string text = "Level v souboru " + std::string(kUserLevelFile) + " je poškozený.";
    for (const std::string& line : lines)
        text += "\r\n" + line;
    text += "\r\nSoubor zůstane beze změny, dokud level neuložíte.";
    return text;
}

// Accepts surrounding spaces or tabs, one optional leading plus and at most four digits. The
// length limit keeps the value below 10000, so the sum cannot overflow. A minus sign, any other
// character, an empty or blank text, a lone "+" or a value outside kMinMapSide..kMaxMapSide gives
// nullopt. Example: " +35 " gives 35, and "12345" is refused by its length.
std::optional<int> ParseMapSide(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    // find_last_not_of cannot fail here, because the search above found a non-blank character.
    const size_t end = text.find_last_not_of(" \t") + 1;
    if (text[begin] == '+')
        ++begin;
    if (begin == end || end - begin > 4)
        return std::nullopt;
    int value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (value < kMinMapSide || value > kMaxMapSide)
        return std::nullopt;
    return value;
}

std::string HelpText() {
    std::string text;
    for (size_t i = 0; i < kHelpLines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += kHelpLines[i];
    }
    return text;
}

FileCommands::FileCommands(MapDocument& doc, Dialogs& dialogs, GameLauncher& launcher,
                           std::filesystem::path dataFolder, std::filesystem::path programFolder)
    : doc_(doc), dialogs_(dialogs), launcher_(launcher), dataFolder_(std::move(dataFolder)),
      programFolder_(std::move(programFolder)) {}

// While starting up, the map is installed with StartWithMap and no step name. Afterwards it goes
// through ReplaceMap under the given step name.
void FileCommands::Replace(const EditorMap& map, std::optional<std::pair<int, int>> hero,
                           const char* stepName) {
    if (startingUp_)
        doc_.StartWithMap(map, hero);
    else
        doc_.ReplaceMap(map, hero, QString::fromUtf8(stepName));
}

void FileCommands::OpenAtStartUp(const std::string& widthText, const std::string& heightText) {
    // startingUp_ changes what OpenUserLevel does: a missing file gives no message, and the other
    // messages leave out that the map stays as it was, since there is none yet.
    startingUp_ = true;
    if (!OpenUserLevel()) {
        // Sizes that do not parse fall back to 20 × 20, which are also the boxes' initial texts.
        const int w = ParseMapSide(widthText).value_or(20);
        const int h = ParseMapSide(heightText).value_or(20);
        doc_.StartWithMap(EditorMap(w, h), std::nullopt);
    }
    startingUp_ = false;
}

bool FileCommands::Command1_Click(const std::string& widthText, const std::string& heightText) {
    const auto w = ParseMapSide(widthText);
    const auto h = ParseMapSide(heightText);
    if (!w || !h) {
        dialogs_.Message("Rozměry mapy zadávejte jako celá čísla od " + kSizeRange + ".", "Pozor",
                         DialogIcon::Exclamation, DialogButtons::Ok);
        return false;
    }
    // Unsaved changes are thrown away only on a Yes. A No, or a closed box, keeps the current map.
    if (doc_.modified() &&
        dialogs_.Message("Level obsahuje neuložené změny. Chcete začít nový level a tyto změny zahodit?",
                         "Nový level", DialogIcon::Question, DialogButtons::YesNo) != DialogAnswer::Yes)
        return false;
    doc_.ReplaceMap(EditorMap(*w, *h), std::nullopt, QStringLiteral("Nový"));
    return true;
}

bool FileCommands::Command3_Click() {
    // Asks even when nothing has changed, because opening always replaces the current map.
    if (dialogs_.Message("Chcete otevřít předcházející level, a tím o tento přijít?", "Otevřít starý",
                         DialogIcon::Question, DialogButtons::YesNo) != DialogAnswer::Yes)
        return false;
    return OpenUserLevel();
}

bool FileCommands::OpenUserLevel() {
    const EditorReadResult read = ReadEditorLevel(dataFolder_, kUserLevelFile);
    if (read.status == LevelReadStatus::NotFound && startingUp_)
        return false; // no level of the user's yet: a new map, without a word
    // Missing, damaged and unreadable files leave the map untouched. An unreadable file also gets
    // kKeptNote, since saving will refuse to overwrite it.
    if (read.status == LevelReadStatus::NotFound || read.status == LevelReadStatus::Damaged ||
        read.status == LevelReadStatus::Unreadable) {
        dialogs_.Message(read.message + (read.status == LevelReadStatus::Unreadable ? kKeptNote : "") +
                             (startingUp_ ? "" : " Mapa zůstává, jak byla."),
                         "", DialogIcon::Critical, DialogButtons::Ok);
        return false;
    }
    const int w = read.map.width;
    const int h = read.map.height;
    // A level that was read but has sides outside the editor's range is refused in the same way.
    if (w < kMinMapSide || h < kMinMapSide || w > kMaxMapSide || h > kMaxMapSide) {
        dialogs_.Message("Level v souboru " + std::string(kUserLevelFile) + " má rozměry " +
                             std::to_string(w) + " x " + std::to_string(h) + ". Editor umí jen rozměry od " +
                             kSizeRange + "." + (startingUp_ ? "" : " Mapa zůstává, jak byla."),
                         "Pozor", DialogIcon::Exclamation, DialogButtons::Ok);
        return false;
    }
    // A LineLength status still comes with a map, so its message is shown and the map is opened
    // anyway.
    if (read.status == LevelReadStatus::LineLength)
        dialogs_.Message(read.message, "", DialogIcon::Critical, DialogButtons::Ok);
    const std::string damage = DamageReport(read);
    if (!damage.empty())
        dialogs_.Message(damage, "Poškozený level", DialogIcon::Exclamation, DialogButtons::Ok);
    Replace(read.map, read.heroStart, "Otevřít");
    // A map cut short by a bad line, or with cells or rows mended to floor, is not what the
    // file holds: closing asks, and only a save makes them one again.
    if (read.ok() && damage.empty())
        doc_.MarkSaved();
    else
        doc_.MarkUnsaved();
    return true;
}

bool FileCommands::Command2_Click() {
    if (dialogs_.Message("Chcete tento level uložit a tím přepsat předcházející?", "Uložit přes starý",
                         DialogIcon::Question, DialogButtons::YesNo) != DialogAnswer::Yes)
        return false;
    // SavedMap is what gets written, and the hero search and the warnings check that same map.
    const EditorMap map = doc_.SavedMap();
    bool hero = false;
    // The search stops at the first TileHeroStart, and a map without one is never saved.
    for (int x = 0; x < map.width && !hero; ++x)
        for (int y = 0; y < map.height && !hero; ++y)
            hero = map.at(x, y) == TileHeroStart;
    if (!hero) {
        dialogs_.Message("Je nutné umístit počáteční pozici hrdiny", "Pozor", DialogIcon::Exclamation,
                         DialogButtons::Ok);
        return false;
    }
    // Warnings only ask. A Yes saves the level anyway.
    const std::vector<std::string> warnings = LevelWarnings(map);
    if (!warnings.empty()) {
        std::string text = "Level zatím nelze dohrát:";
        for (const std::string& w : warnings)
            text += "\r\n" + w;
        text += "\r\n\r\nChcete jej přesto uložit?";
        if (dialogs_.Message(text, "Upozornění", DialogIcon::Exclamation, DialogButtons::YesNo) !=
            DialogAnswer::Yes)
            return false;
    }
    std::string error;
    // A level that is there but cannot be read is never replaced: it may be the player's work.
    const EditorReadResult existing = ReadEditorLevel(dataFolder_, kUserLevelFile);
    // The file is read again just before writing. An Unreadable status blocks the write, and its
    // message becomes the error text.
    const bool kept = existing.status == LevelReadStatus::Unreadable;
    if (kept)
        error = existing.message + kKeptNote;
    // On a blocked or failed write the error text is shown and MarkSaved is skipped, so the
    // document's modified state stays as it was.
    if (kept || !WriteEditorLevel(ResolveFileName(dataFolder_, kUserLevelFile), map, &error)) {
        dialogs_.Message("Level se nepodařilo uložit: " + error + "\r\nPředchozí soubor " + kUserLevelFile +
                             " zůstal beze změny.",
                         "", DialogIcon::Critical, DialogButtons::Ok);
        return false;
    }
    doc_.MarkSaved();
    return true;
}

bool FileCommands::Play() {
    // Declining any of Command2_Click's questions, or a failed save, stops here before the game is
    // started.
    if (!Command2_Click())
        return false;
    std::string error;
    if (!launcher_.Start(GameCommandFor(programFolder_, dataFolder_, kUserLevelNumber), &error)) {
        // A launcher that fails without giving a reason gets a generic message.
        dialogs_.Message(error.empty() ? "Hru nelze spustit." : error, "", DialogIcon::Critical,
                         DialogButtons::Ok);
        return false;
    }
    return true;
}

void FileCommands::Command4_Click() {
    dialogs_.Message(HelpText(), "Nápověda", DialogIcon::Information, DialogButtons::Ok);
}

bool FileCommands::MayClose() {
    // An unchanged document closes without asking. Otherwise only a Yes lets it close.
    if (!doc_.modified())
        return true;
    return dialogs_.Message("Level obsahuje neuložené změny. Chcete editor zavřít a změny zahodit?",
                            "Neuložené změny", DialogIcon::Question,
                            DialogButtons::YesNo) == DialogAnswer::Yes;
}

} // namespace kelmot::editor
