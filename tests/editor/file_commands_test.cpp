#include "common/level_file.h"
#include "common/tiles.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "editor/file_commands.h"
#include "editor/map_model.h"
#include "map_picture.h"
#include "tests/support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot::editor::testing {
namespace {

using kelmot::testing::TempDir;

struct FileRig {
    TempDir dir;
    MapDocument doc;
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    // The game program is looked up under the last path, dir/bin, while the level and the game's
    // working folder are dir itself, as the Play test checks.
    FileCommands files{doc, dialogs, launcher, dir.path(), dir.path() / "bin"};

    // A playable little level: hero, a room with its bottle spot, an exit.
    void DrawPlayable() {
        // PlaceObject places whatever selectedObject holds, so it is set before each placement.
        doc.selectedObject = TileHeroStart;
        doc.PlaceObject(3, 8);
        doc.selectedObject = kObjectRoomFirst; // room A, bottle spot at (5, 7)
        doc.PlaceObject(4, 4);
        doc.selectedObject = TileExit;
        doc.PlaceObject(12, 12);
    }
    // Returns an empty string before any box exists, so assertion messages may print it at any
    // point.
    std::string LastText() const { return dialogs.boxes.empty() ? "" : dialogs.boxes.back().text; }
};

TEST(FileCommands, HelpShowsThirteenLinesInTheInformationBox) {
    FileRig rig;
    rig.files.Command4_Click();
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    const auto& box = rig.dialogs.boxes[0];
    EXPECT_EQ(box.title, "Nápověda");
    EXPECT_EQ(box.icon, DialogIcon::Information);
    EXPECT_EQ(box.buttons, DialogButtons::Ok);
    const auto lines = SplitLines(box.text);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Nacházíte se v Editoru uživatelského levelu ke hře KelmotMan");
    EXPECT_EQ(lines[6], "Pokud chcete posunout levý sloupec s obrázky objektů, ");
    EXPECT_EQ(lines[12], "Mnoho zábavy s použitím editoru přeje Autor");
    EXPECT_EQ(box.text.substr(box.text.size() - 5), "Autor");
    // Twelve carriage returns for thirteen lines: the lines are separated, not terminated, so the
    // text ends on its last word.
    EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\r'), 12);
}

TEST(FileCommands, StartUpWithoutALevelMakesANewMapOfTheBoxSizesSilently) {
    FileRig rig;
    // The padded height " 24 " is accepted. With no level file, start-up makes the map from the
    // box sizes, shows no box and pushes no undo entry, and the fresh map is not modified.
    rig.files.OpenAtStartUp("30", " 24 ");
    EXPECT_TRUE(rig.dialogs.boxes.empty());
    EXPECT_EQ(rig.doc.mapWidth(), 30);
    EXPECT_EQ(rig.doc.mapHeight(), 24);
    // (1, 1) holds the ring's north-west corner piece, as in the corner-table test.
    EXPECT_EQ(rig.doc.CellAt(1, 1), 21);
    EXPECT_FALSE(rig.doc.modified());
    EXPECT_EQ(rig.doc.undoStack().count(), 0);
}

TEST(FileCommands, StartUpWithAnUnusableLevelSaysSoAndMakesANewMap) {
    for (const std::string& bytes :
         {std::string("1\r\nzwanzig\r\n34\r\n"), EncodeEditorLevel(EditorMap(300, 8))}) {
        FileRig rig;
        rig.dir.Write("level99.ZQT", bytes);
        rig.files.OpenAtStartUp("25", "20");
        ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
        // The message names the file, and the map falls back to the box sizes.
        EXPECT_NE(rig.LastText().find("level99.ZQT"), std::string::npos) << rig.LastText();
        EXPECT_EQ(rig.doc.mapWidth(), 25);
        EXPECT_EQ(rig.doc.mapHeight(), 20);
        EXPECT_EQ(rig.dir.Read("level99.ZQT"), bytes) << "the file is left as it is";
    }
}

TEST(FileCommands, SaveAsksDemandsTheHeroAndWritesTheExactBytes) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    // No: nothing at all.
    EXPECT_FALSE(rig.files.Command2_Click());
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].text, "Chcete tento level uložit a tím přepsat předcházející?");
    EXPECT_EQ(rig.dialogs.boxes[0].title, "Uložit přes starý");
    EXPECT_EQ(rig.dialogs.boxes[0].icon, DialogIcon::Question);
    EXPECT_EQ(rig.dialogs.boxes[0].buttons, DialogButtons::YesNo);
    // Yes, but no hero.
    rig.dialogs.answers = {DialogAnswer::Yes};
    // The hero check comes only after the overwrite question is answered Yes, and a missing hero
    // stops the save before any file is written.
    EXPECT_FALSE(rig.files.Command2_Click());
    EXPECT_EQ(rig.LastText(), "Je nutné umístit počáteční pozici hrdiny");
    EXPECT_EQ(rig.dialogs.boxes.back().title, "Pozor");
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "level99.ZQT"));

    rig.DrawPlayable();
    EXPECT_TRUE(rig.doc.modified());
    rig.dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(rig.files.Command2_Click()) << rig.LastText();
    EXPECT_FALSE(rig.doc.modified());
    const std::string bytes = rig.dir.Read("level99.ZQT");
    EXPECT_EQ(bytes, EncodeEditorLevel(rig.doc.SavedMap()));
    const auto lines = SplitLines(bytes);
    // A 20 × 20 map with seven frame cells on each side is 34 cells square. Three header lines
    // plus 34 rows give 37 lines, the width line reads " 34 " and the first frame row is 34 zeros.
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[1], " 34 ");
    EXPECT_EQ(lines[3], std::string(34, '0'));
    // The map row y = 1: the margin cell, 18 ring pieces, the margin cell, inside the frame.
    const std::string ringRow(lines[3 + 7 + 1]);
    // Characters 0–7 are the seven frame cells and margin cell x = 0. Ring pieces x = 1..18 occupy
    // characters 8..25, and substr(26) is margin x = 19 plus the frame.
    EXPECT_EQ(ringRow.substr(0, 8), "00000000");
    EXPECT_EQ(ringRow.substr(26), "00000000");
    for (int i = 8; i < 26; ++i)
        EXPECT_TRUE(IsWallCode(ringRow[static_cast<size_t>(i)] - 48)) << i;
}

TEST(FileCommands, WarningsBeforeSavingCanBeOverriddenOrHeeded) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    rig.doc.selectedObject = TileHeroStart;
    rig.doc.PlaceObject(3, 3);
    // The first answer accepts the overwrite and the second refuses the warning, so nothing is
    // saved although a hero is placed.
    rig.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::No};
    EXPECT_FALSE(rig.files.Command2_Click());
    const auto& warn = rig.dialogs.boxes.back();
    EXPECT_EQ(warn.title, "Upozornění");
    EXPECT_EQ(warn.buttons, DialogButtons::YesNo);
    EXPECT_NE(warn.text.find("není žádný exit"), std::string::npos) << warn.text;
    EXPECT_NE(warn.text.find("není žádné místo pro láhev"), std::string::npos) << warn.text;
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "level99.ZQT"));

    // A room and an exit walled off from the hero.
    rig.doc.selectedObject = kObjectRoomFirst;
    rig.doc.PlaceObject(10, 3);
    rig.doc.selectedObject = TileExit;
    rig.doc.PlaceObject(15, 15);
    rig.doc.selectedObject = kObjectWall;
    // A wall column at x = 7 from y = 2 to 17 joins the ring's top (y = 1) and bottom (y = 18). It
    // cuts the hero at (3, 3) off from the room at (10, 3) and the exit at (15, 15).
    for (int y = 2; y <= 17; ++y)
        rig.doc.PlaceObject(7, y);
    // Both answered Yes: the reachability warning can be overridden and the file is written.
    rig.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    EXPECT_TRUE(rig.files.Command2_Click());
    // The warning is the last box, so the text checked here is the reachability message.
    const std::string text = rig.dialogs.boxes.back().text;
    EXPECT_NE(text.find("nedojde k jednomu místu pro láhev"), std::string::npos) << text;
    EXPECT_NE(text.find("nedojde k exitu"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "level99.ZQT"));
}

TEST(FileCommands, FailedWriteReportsAndLeavesTheOldFile) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    rig.DrawPlayable();
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directory(rig.dir / "level99.ZQT");
    rig.dir.Write("level99.ZQT/keep", "old");
    rig.dialogs.answers = {DialogAnswer::Yes};
    // The failure is reported in a Critical box, and the folder's content stays as it was.
    EXPECT_FALSE(rig.files.Command2_Click());
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Critical);
    EXPECT_NE(rig.LastText().find("Level se nepodařilo uložit"), std::string::npos) << rig.LastText();
    EXPECT_EQ(rig.dir.Read("level99.ZQT/keep"), "old");
    // The map stays unsaved, so closing still asks.
    EXPECT_TRUE(rig.doc.modified());
    EXPECT_EQ(rig.dir.Listing(), "level99.ZQT") << "no temporary file left behind";
}

// A level99.ZQT that is there but cannot be read (here a pipe, which a rename would replace)
// may be the player's work: told at the start, never saved over.
TEST(FileCommands, ALevelThatCannotBeReadIsToldAndNeverReplaced) {
    FileRig rig;
    ASSERT_EQ(mkfifo((rig.dir / "level99.ZQT").c_str(), 0600), 0);
    // Start-up reports the unreadable file and still makes the 20 × 20 map from the boxes.
    rig.files.OpenAtStartUp("20", "20");
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_NE(rig.LastText().find("level99.ZQT nelze přečíst"), std::string::npos) << rig.LastText();
    EXPECT_EQ(rig.doc.mapWidth(), 20);

    rig.DrawPlayable();
    rig.dialogs.answers = {DialogAnswer::Yes};
    // Saving is refused with a Critical box before anything is written, so the pipe is still there
    // and no temporary file appears.
    EXPECT_FALSE(rig.files.Command2_Click());
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Critical);
    EXPECT_NE(rig.LastText().find("nepřepíše"), std::string::npos) << rig.LastText();
    EXPECT_TRUE(std::filesystem::is_fifo(rig.dir / "level99.ZQT"));
    EXPECT_TRUE(rig.doc.modified());
    EXPECT_EQ(rig.dir.Listing(), "level99.ZQT") << "no temporary file left behind";
}

TEST(FileCommands, OpenAsksAndKeepsTheMapWhenTheFileIsMissingOrTooLarge) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    rig.doc.selectedObject = TileCrate;
    rig.doc.PlaceObject(5, 5);
    // No answer refuses the question: the crate map stays and Command3_Click returns false.
    EXPECT_FALSE(rig.files.Command3_Click());
    EXPECT_EQ(rig.dialogs.boxes.back().text, "Chcete otevřít předcházející level, a tím o tento přijít?");
    EXPECT_EQ(rig.dialogs.boxes.back().title, "Otevřít starý");
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Question);

    rig.dialogs.answers = {DialogAnswer::Yes};
    // With no level file, the open fails with a Critical box naming level99.ZQT, and the crate at
    // (5, 5) shows the map was kept.
    EXPECT_FALSE(rig.files.Command3_Click());
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Critical);
    EXPECT_NE(rig.LastText().find("level99.ZQT"), std::string::npos);
    EXPECT_EQ(rig.doc.CellAt(5, 5), TileCrate);

    // Width 4 is below and height 251 is above the allowed 5..250. Each file is refused with
    // "Pozor" and leaves the current map.
    for (const auto& [w, h] : {std::pair{4, 20}, std::pair{20, 251}}) {
        rig.dir.Write("level99.ZQT", EncodeEditorLevel(EditorMap(w, h)));
        rig.dialogs.answers = {DialogAnswer::Yes};
        EXPECT_FALSE(rig.files.Command3_Click());
        EXPECT_EQ(rig.dialogs.boxes.back().title, "Pozor");
        EXPECT_NE(rig.LastText().find("od 5 do 250"), std::string::npos) << rig.LastText();
        EXPECT_EQ(rig.doc.mapWidth(), 20);
        EXPECT_EQ(rig.doc.CellAt(5, 5), TileCrate);
    }
    // A header whose width line holds "3x4" is reported as damaged.
    rig.dir.Write("level99.ZQT", "1\r\n 3x4\r\n 20\r\n");
    rig.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_FALSE(rig.files.Command3_Click());
    EXPECT_NE(rig.LastText().find("poškozený"), std::string::npos) << rig.LastText();
    EXPECT_EQ(rig.doc.CellAt(5, 5), TileCrate);
}

TEST(FileCommands, OpenKeepsRowsBeforeAShortLineAndCodesOutsideTheTable) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    EditorMap map(10, 8);
    map.at(4, 2) = TileHeroStart;
    map.at(5, 3) = TileMoney;
    std::string bytes = EncodeEditorLevel(map);
    auto lines = SplitLines(bytes);
    std::string edited;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line(lines[i]);
        if (i == 3 + 7 + 3)
            line[7 + 6] = static_cast<char>(230); // code 182 at (6, 3)
        if (i == 3 + 7 + 5)
            line.pop_back(); // inner row 5 one byte short
        edited += line + "\r\n";
    }
    // Written under a name in different letter case, the file is still found and opened.
    rig.dir.Write("LEVEL99.zqt", edited);
    rig.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_TRUE(rig.files.Command3_Click());
    // Only the line-length message is shown, with an empty title. The rows before row 5 keep their
    // cells, including the unknown 182.
    EXPECT_EQ(rig.LastText(), "NEODPOVIDA DELKA RADKU 5 V level99.ZQT!");
    EXPECT_EQ(rig.dialogs.boxes.back().title, "");
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Critical);
    EXPECT_EQ(rig.doc.mapWidth(), 10);
    EXPECT_EQ(rig.doc.CellAt(4, 2), TileHeroStart);
    EXPECT_EQ(rig.doc.heroStartX(), 4);
    EXPECT_EQ(rig.doc.CellAt(5, 3), TileMoney);
    EXPECT_EQ(rig.doc.CellAt(6, 3), 182);
    EXPECT_TRUE(rig.doc.modified()) << "the map is not what the file holds";
    // Undo brings the map before the opening back.
    rig.doc.undoStack().undo();
    EXPECT_EQ(rig.doc.mapWidth(), 20);
}

// A level with cells of unknown codes or rows missing at its end is opened, at start-up and
// by "Otevřít", with a box that says what is wrong, where, and what a save makes of it. The
// file keeps its bytes, and the map counts as changed until it is saved.
TEST(FileCommands, DamagedLevelIsOpenedWithAWarningAndTheFileLeftAlone) {
    // A 10 × 8 map with the hero at (4, 2) and a crate at (6, 5), encoded and split into the lines
    // every case edits.
    EditorMap map(10, 8);
    map.at(4, 2) = TileHeroStart;
    map.at(6, 5) = TileCrate;
    const std::string good = EncodeEditorLevel(map);
    const auto lines = SplitLines(good);
    // join copies the first count lines, lets edit change each one and ends every line with CRLF;
    // a count below lines.size() cuts the file short.
    const auto join = [&](size_t count, const std::function<void(size_t, std::string&)>& edit) {
        std::string out;
        for (size_t i = 0; i < count; ++i) {
            std::string line(lines[i]);
            edit(i, line);
            out += line + "\r\n";
        }
        return out;
    };
    const auto none = [](size_t, std::string&) {};
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected; // the box's second line
    };
    // The rows-missing case keeps 3 + 7 + 5 = 15 lines: the header, the top frame rows and map
    // rows 0–4, so 3 of 8 rows are missing from row 5. The header-only case keeps just the 3
    // header lines, so all 8 are missing from row 0.
    const Case cases[] = {
        {"cells of unknown codes",
         join(lines.size(),
              [](size_t i, std::string& line) {
                  // In reading order (5, 3) comes first, which is the position the box reports;
                  // (0, 6) and (9, 6) make the count 3.
                  if (i == 3 + 7 + 3)
                      line[7 + 5] = static_cast<char>(200); // code 152 at (5, 3)
                  if (i == 3 + 7 + 6) {
                      line[7 + 0] = '#'; // code -13 at (0, 6)
                      line[7 + 9] = '/'; // code -1 at (9, 6)
                  }
              }),
         "3 políčka mají neznámý kód, první je na řádku 3, sloupci 5. Při uložení se z nich stane podlaha."},
        {"rows missing", join(3 + 7 + 5, none),
         "Soubor končí před koncem mapy: chybí 3 z 8 řádků, od řádku 5. Při uložení se z nich stane "
         "podlaha."},
        {"header only", join(3, none),
         "Soubor končí před koncem mapy: chybí 8 z 8 řádků, od řádku 0. Při uložení se z nich stane "
         "podlaha."},
    };
    for (const Case& c : cases) {
        for (const bool atStartUp : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (atStartUp ? " at start-up" : " by Otevřít"));
            FileRig rig;
            // On the Otevřít path a start-up with no file comes first, so the damaged file is met
            // only by Command3_Click.
            if (!atStartUp)
                rig.files.OpenAtStartUp("20", "20");
            rig.dir.Write("level99.ZQT", c.bytes);
            if (atStartUp) {
                rig.files.OpenAtStartUp("20", "20");
            } else {
                rig.dialogs.answers = {DialogAnswer::Yes};
                ASSERT_TRUE(rig.files.Command3_Click());
            }
            ASSERT_FALSE(rig.dialogs.boxes.empty());
            const auto& box = rig.dialogs.boxes.back();
            EXPECT_EQ(box.title, "Poškozený level");
            EXPECT_EQ(box.icon, DialogIcon::Exclamation);
            EXPECT_EQ(box.buttons, DialogButtons::Ok);
            const auto text = SplitLines(box.text);
            ASSERT_EQ(text.size(), 3u) << box.text;
            EXPECT_EQ(text[0], "Level v souboru level99.ZQT je poškozený.");
            EXPECT_EQ(text[1], c.expected);
            EXPECT_EQ(text[2], "Soubor zůstane beze změny, dokud level neuložíte.");
            // Damaged or short, the map takes the file's 10 × 8 size.
            EXPECT_EQ(rig.doc.mapWidth(), 10);
            EXPECT_EQ(rig.doc.mapHeight(), 8);
            EXPECT_EQ(rig.dir.Read("level99.ZQT"), c.bytes) << "opening changes no byte";
            EXPECT_TRUE(rig.doc.modified()) << "the map is not what the file holds";
            // As the map counts as modified, MayClose asks and, with no answer, refuses.
            EXPECT_FALSE(rig.files.MayClose()) << "closing asks first";
        }
    }

    // Saved, the damage becomes floor and the map is what the file holds.
    FileRig rig;
    rig.dir.Write("level99.ZQT", cases[0].bytes);
    rig.files.OpenAtStartUp("20", "20");
    // One answer for the overwrite question and one for the box that follows it before writing.
    rig.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    ASSERT_TRUE(rig.files.Command2_Click());
    EXPECT_FALSE(rig.doc.modified());
    // Reading the saved bytes back shows the unknown cells written as floor, with the known cells
    // and the hero position unchanged.
    const EditorReadResult saved = ParseEditorLevel(rig.dir.Read("level99.ZQT"), "level99.ZQT");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.unknownCodes, 0);
    EXPECT_EQ(saved.map.at(5, 3), TileFloor);
    EXPECT_EQ(saved.map.at(6, 5), TileCrate);
    EXPECT_EQ(saved.heroStart, std::make_pair(4, 2));

    // A line of the wrong length keeps its own message alone, and at start-up too the map it
    // cut short counts as changed.
    FileRig cut;
    // Only map row 5 is one byte short; the rest of the file is complete.
    const std::string shortLine = join(lines.size(), [](size_t i, std::string& line) {
        if (i == 3 + 7 + 5)
            line.pop_back();
    });
    cut.dir.Write("level99.ZQT", shortLine);
    // At start-up too, only the length box is shown, not the damaged-level box.
    cut.files.OpenAtStartUp("20", "20");
    ASSERT_EQ(cut.dialogs.boxes.size(), 1u);
    EXPECT_EQ(cut.LastText(), "NEODPOVIDA DELKA RADKU 5 V level99.ZQT!");
    EXPECT_TRUE(cut.doc.modified());
    EXPECT_EQ(cut.dir.Read("level99.ZQT"), shortLine);
}

TEST(FileCommands, NewChecksTheBoxesAndAsksOnlyWithUnsavedChanges) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    // Empty, non-numeric, below 5, above 250, negative, fractional, overflowing and space-split
    // sizes are each rejected with the same box.
    for (const char* bad : {"", "abc", "4", "251", "-20", "20.5", "99999999999", "2 0"}) {
        EXPECT_FALSE(rig.files.Command1_Click(bad, "20")) << bad;
        EXPECT_EQ(rig.dialogs.boxes.back().title, "Pozor");
        EXPECT_EQ(rig.LastText(), "Rozměry mapy zadávejte jako celá čísla od 5 do 250.");
    }
    // Rejected sizes push no undo entry.
    EXPECT_EQ(rig.doc.undoStack().count(), 0);
    const size_t shown = rig.dialogs.boxes.size();
    // The start-up map is unmodified, so Nový asks nothing.
    EXPECT_TRUE(rig.files.Command1_Click("30", "20"));
    EXPECT_EQ(rig.dialogs.boxes.size(), shown) << "nothing unsaved, nothing asked";
    EXPECT_EQ(rig.doc.mapWidth(), 30);
    EXPECT_EQ(rig.doc.mapHeight(), 20);

    // The map made by Nový counts as unsaved, so the next Nový asks "Nový level"; refused, the
    // 30-wide map stays.
    EXPECT_FALSE(rig.files.Command1_Click("250", "5")) << "changes unsaved, answered No";
    EXPECT_EQ(rig.dialogs.boxes.back().title, "Nový level");
    EXPECT_EQ(rig.doc.mapWidth(), 30);
    rig.dialogs.answers = {DialogAnswer::Yes};
    // Both ends of 5..250 are accepted.
    EXPECT_TRUE(rig.files.Command1_Click("250", "5"));
    EXPECT_EQ(rig.doc.mapWidth(), 250);
    EXPECT_EQ(rig.doc.mapHeight(), 5);
}

TEST(FileCommands, PlaySavesThenStartsLevel99AndClosingAsksAboutChanges) {
    FileRig rig;
    rig.files.OpenAtStartUp("20", "20");
    // An untouched start-up map may close without asking; after drawing, MayClose shows "Neuložené
    // změny" and, unanswered, refuses.
    EXPECT_TRUE(rig.files.MayClose());
    rig.DrawPlayable();
    EXPECT_FALSE(rig.files.MayClose());
    EXPECT_EQ(rig.dialogs.boxes.back().title, "Neuložené změny");

    // Play saves first; with the save question refused, it starts nothing.
    EXPECT_FALSE(rig.files.Play()) << "the save question answered No";
    EXPECT_TRUE(rig.launcher.started.empty());
    rig.dialogs.answers = {DialogAnswer::Yes};
    ASSERT_TRUE(rig.files.Play()) << rig.LastText();
    ASSERT_EQ(rig.launcher.started.size(), 1u);
    // The game is started from dir/bin with the argument ZQ99 and the level folder as its working
    // folder.
    EXPECT_EQ(rig.launcher.started[0].program, rig.dir / "bin" / "kelmot");
    EXPECT_EQ(rig.launcher.started[0].arguments, std::vector<std::string>{"ZQ99"});
    EXPECT_EQ(rig.launcher.started[0].workingDir, rig.dir.path());
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "level99.ZQT"));
    // The save done by Play leaves the map unmodified, so closing needs no question.
    EXPECT_TRUE(rig.files.MayClose());

    // A failing launcher is reported with a Critical box, and Play returns false even though the
    // map was saved.
    rig.launcher.fail = true;
    rig.dialogs.answers = {DialogAnswer::Yes};
    EXPECT_FALSE(rig.files.Play());
    EXPECT_EQ(rig.dialogs.boxes.back().icon, DialogIcon::Critical);
    EXPECT_NE(rig.LastText().find("Hru nelze spustit"), std::string::npos);
}

TEST(FileCommands, DrawnMapSurvivesSaveAndOpenUpToStraightWallLooks) {
    FileRig rig;
    rig.files.OpenAtStartUp("24", "18");
    rig.DrawPlayable();
    rig.doc.selectedObject = kObjectWall;
    for (int x = 2; x <= 12; ++x)
        rig.doc.PlaceObject(x, 10); // touches the ring
    // This column hangs from the horizontal run at (8, 10), so the saved map holds a junction as
    // well as ring joins.
    for (int y = 11; y <= 15; ++y)
        rig.doc.PlaceObject(8, y);
    rig.doc.selectedObject = kObjectRoomFirst + 6;
    rig.doc.PlaceObject(15, 3);
    for (int object : {TileGuard, TileBoss, TileSecret, TileToilet, TileMoney, TilePuddle}) {
        rig.doc.selectedObject = object;
        rig.doc.PlaceObject(14 + object % 7, 14);
    }
    // Picture shows straight wall pieces as '-' and '|', so the comparison holds whatever random
    // straight looks were drawn.
    const auto drawn = Picture(rig.doc);
    rig.dialogs.answers = {DialogAnswer::Yes, DialogAnswer::Yes};
    ASSERT_TRUE(rig.files.Command2_Click()) << rig.LastText();

    MapDocument again;
    ScriptedDialogs quiet;
    // A fresh document with silent dialogs reopens the saved file at start-up; an empty box list
    // means it read back without damage.
    FileCommands reopen(again, quiet, rig.launcher, rig.dir.path(), rig.dir.path());
    reopen.OpenAtStartUp("20", "20");
    EXPECT_TRUE(quiet.boxes.empty());
    EXPECT_EQ(Picture(again), drawn);
    EXPECT_EQ(again.heroStartX(), 3);
    EXPECT_EQ(again.heroStartY(), 8);
    // A map read from a sound file at start-up counts as unmodified.
    EXPECT_FALSE(again.modified());
}

} // namespace
} // namespace kelmot::editor::testing
