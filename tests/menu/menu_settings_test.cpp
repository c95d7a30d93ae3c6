/*
 * Tests the settings page and the settings file through MenuRig: showing stored values, storing
 * choices on leaving, reset, the high colour warning, stray and odd-sized files, keyboard focus
 * among the lists, the score page, cheat input, and reads and writes that fail. Files are put in
 * place with WriteSettings or as raw bytes before the page opens or before Form_Load runs. Results
 * are read back both decoded with ReadSettings and as raw bytes with SettingsBytes, which Hex
 * turns into text matching the file layout.
 */
#include "menu_rig.h"

#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot::menu {
namespace {

// Two upper-case hex digits and a space per byte, the last space dropped, so "\x02\x00" gives "02
// 00" and no bytes give the empty string; buf holds two digits, the space and the terminator.
std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
        out += buf;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// Every settings field lies within its list while the progress fields are non-zero (levelsDone 4,
// both charges, scores including 32767), so tests can tell settings from progress.
SettingsRecord Progress() {
    SettingsRecord r;
    r.gameSpeed = 1;
    r.enemyIq = 0;
    r.enemySpeed = 2;
    r.colourDepth = 1;
    r.soundOn = kFalse;
    r.levelsDone = 4;
    r.teleportCharge = 48;
    r.lifeCharge = 16;
    r.music = 1;
    r.bestScore = {0, 920, -3, 0, 77, 0, 0, 0, 0, 0, 32767};
    return r;
}

// The choice the page currently displays: each list's index and the check box.
SettingsChoice Shown(const MenuWindow& w) {
    SettingsChoice c;
    for (int i = 0; i < kSettingsListCount; ++i)
        c.positions[static_cast<size_t>(i)] = w.Combo1(i)->currentIndex();
    c.soundOn = w.Check1()->isChecked();
    return c;
}

// The lists show Progress's values; after setting game speed to 3, music to 2 and ticking sound,
// leaving writes exactly those three fields and keeps the file at kSettingsRecordSize.
TEST(MenuSettings, PageShowsTheFileAndLeavingStoresTheChoices) {
    MenuRig rig;
    rig.WriteSettings(Progress());
    MenuWindow& w = rig.w();
    w.Label1_Click(ItemSettings);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(w.Label2(i)->isVisibleTo(&w)) << i;
    EXPECT_TRUE(w.Check1()->isVisibleTo(&w));
    EXPECT_EQ(Shown(w), (SettingsChoice{{1, 0, 2, 1, 1}, false}));
    for (int i = 0; i < kSettingsListCount; ++i)
        EXPECT_EQ(w.Combo1(i)->count(),
                  static_cast<int>(SettingsLists()[static_cast<size_t>(i)].entries.size()));
    EXPECT_EQ(w.Combo1(4)->itemText(0), "Žádná");

    w.Combo1(0)->setCurrentIndex(3);
    w.Combo1(4)->setCurrentIndex(2);
    w.Check1()->setChecked(true);
    w.Label1_Click(ItemSettingsBack);
    EXPECT_TRUE(rig.dialogs.boxes.empty()); // 8-bit colours: no warning
    SettingsRecord expected = Progress();
    expected.gameSpeed = 3;
    expected.music = 2;
    expected.soundOn = kTrue;
    EXPECT_EQ(rig.ReadSettings(), expected);
    // A checked box is FF FF, never 01 00.
    EXPECT_EQ(Hex(rig.SettingsBytes().substr(8, 2)), "FF FF");
    EXPECT_EQ(rig.SettingsBytes().size(), kSettingsRecordSize);
}

// Reset is the item below Back. Enter on it writes the defaults as little-endian 16-bit values in
// bytes 0–9 and 16–17, leaves bytes 10–15 and 18 onward as they were, and the lists then show
// DefaultChoice.
TEST(MenuSettings, ResetWritesTheDefaultsAndKeepsProgress) {
    MenuRig rig;
    rig.WriteSettings(Progress());
    const std::string before = rig.SettingsBytes();
    MenuWindow& w = rig.w();
    w.Label1_Click(ItemSettings);
    w.Form_KeyDown(KeyDown);
    ASSERT_EQ(w.currentItem, ItemReset);
    w.Form_KeyDown(KeyEnter);
    const std::string after = rig.SettingsBytes();
    EXPECT_EQ(Hex(after.substr(0, 10)), "02 00 02 00 01 00 01 00 FF FF");
    EXPECT_EQ(Hex(after.substr(16, 2)), "03 00");
    EXPECT_EQ(after.substr(10, 6), before.substr(10, 6));
    EXPECT_EQ(after.substr(18), before.substr(18));
    EXPECT_EQ(Shown(w), DefaultChoice());
    EXPECT_EQ(w.pageFirst, kSettingsPage.first); // the page stays
}

// Position 0 of the colour list is stored as colourDepth 0; every leave with it selected shows the
// exclamation box again, yet the value is still written.
TEST(MenuSettings, HighColourWarnsOnEveryLeavingAndIsStillStored) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    for (int round = 1; round <= 2; ++round) {
        w.Label1_Click(ItemSettings);
        w.Combo1(kColourList)->setCurrentIndex(0);
        w.Label1_Click(ItemSettingsBack);
        ASSERT_EQ(rig.dialogs.boxes.size(), static_cast<size_t>(round));
        const ScriptedDialogs::Box& box = rig.dialogs.boxes.back();
        EXPECT_EQ(box.text, "Vysoká hloubka barev může na pomalejším počítači způsobit trhanost hry. "
                            "Doporučujeme nastavit 256 barev.");
        EXPECT_EQ(box.title, "Varování");
        EXPECT_EQ(box.icon, DialogIcon::Exclamation);
        EXPECT_EQ(box.buttons, DialogButtons::Ok);
        EXPECT_EQ(rig.ReadSettings().colourDepth, 0);
    }
}

// Stray values show the nearest entry: 9 → 3, -1 → 0, 300 → 2, -5 → 0, music 4 → 3, soundOn 1
// checked. The 5-byte file reads 3, 1 and a lone 02 as 2, with every missing field as 0; a long
// file's extra bytes are ignored.
TEST(MenuSettings, StrayValuesAndOddFileSizesShowTheNearestEntry) {
    struct Case {
        const char* name;
        std::string bytes;
        SettingsChoice shown;
    };
    SettingsRecord stray = Progress();
    stray.gameSpeed = 9;
    stray.enemyIq = -1;
    stray.enemySpeed = 300;
    stray.colourDepth = -5;
    stray.soundOn = 1;
    stray.music = 4;
    const auto strayBytes = EncodeSettings(stray);
    const Case cases[] = {
        {"values outside the lists",
         std::string(strayBytes.begin(), strayBytes.end()),
         {{3, 0, 2, 0, 3}, true}},
        {"a short file", std::string("\x03\x00\x01\x00\x02", 5), {{3, 1, 2, 0, 0}, false}},
        {"a long file",
         std::string(strayBytes.begin(), strayBytes.end()) + std::string(100, '\x7F'),
         {{3, 0, 2, 0, 3}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        rig.dir.Write(kSettingsFileName, c.bytes);
        MenuWindow& w = rig.w();
        w.Label1_Click(ItemSettings);
        EXPECT_EQ(Shown(w), c.shown);
        w.Label1_Click(ItemSettingsBack);
        // Only valid values are stored; the progress fields stay as they were.
        const SettingsRecord before = DecodeSettings(c.bytes);
        SettingsRecord expected = before;
        StoreChoice(c.shown, expected);
        EXPECT_EQ(rig.ReadSettings(), expected);
        EXPECT_EQ(rig.SettingsBytes().size(), kSettingsRecordSize);
    }
}

// Tab moves focus from the window to the first list; Down and Up in a list move focus to the next
// or previous widget instead of changing the value, and Up from the first list wraps to the check
// box.
TEST(MenuSettings, ListKeysMoveTheFocusAndEscapeLeavesThePage) {
    MenuRig rig;
    rig.WriteSettings(Progress());
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    rig.ShowActive();
    w.Label1_Click(ItemSettings);
    // The keyboard stays with the items; Tab reaches the lists in their order.
    EXPECT_EQ(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Combo1(0));
    QTest::keyClick(w.Combo1(0), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.Combo1(1));
    EXPECT_EQ(w.Combo1(0)->currentIndex(), 1); // the key did not reach the list
    EXPECT_EQ(w.Combo1(1)->currentIndex(), 0);
    QTest::keyClick(w.Combo1(1), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.Combo1(0));
    QTest::keyClick(w.Combo1(0), Qt::Key_Up); // Shift+Tab from the first wraps to the sound box
    EXPECT_EQ(QApplication::focusWidget(), w.Check1());
    QTest::keyClick(w.Check1(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Combo1(0));
    // Five Tabs from the first list pass the other four lists and reach the check box.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Check1());
    // Down in the sound box gives the keyboard back to the items.
    QTest::keyClick(w.Check1(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &w);
    EXPECT_EQ(w.currentItem, ItemSettingsBack);
    // Back is followed by Reset, so Down moves there.
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.currentItem, ItemReset);

    // Escape in a list leaves and saves, as "Zpět".
    QTest::keyClick(&w, Qt::Key_Tab);
    QTest::keyClick(&w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.Combo1(1));
    w.Combo1(1)->setCurrentIndex(2);
    QTest::keyClick(w.Combo1(1), Qt::Key_Escape);
    EXPECT_EQ(w.pageFirst, kMainPage.first);
    EXPECT_FALSE(w.Combo1(1)->isVisibleTo(&w));
    // Position 2 of the second list is written as enemyIq 2.
    EXPECT_EQ(rig.ReadSettings().enemyIq, 2);
    EXPECT_EQ(QApplication::focusWidget(), &w);

    // Escape in the sound box too.
    w.Label1_Click(ItemSettings);
    w.Check1()->setFocus();
    // Space ticks the unchecked box before Escape, and that is what gets stored.
    QTest::keyClick(w.Check1(), Qt::Key_Space);
    QTest::keyClick(w.Check1(), Qt::Key_Escape);
    EXPECT_EQ(w.pageFirst, kMainPage.first);
    EXPECT_EQ(rig.ReadSettings().soundOn, kTrue);
}

// Progress is written after start-up, so the page reads the file when it opens. The total 920 - 3
// + 77 + 32767 = 33761, and the label shows the CR LF text with plain newlines.
TEST(MenuSettings, ScorePageShowsTheRecordsAndTheirTotal) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    rig.WriteSettings(Progress()); // stored by the game after start-up
    w.Label1_Click(ItemScore);
    EXPECT_EQ(w.ItemCaption(ItemScoreText), BuildScoreText(Progress()));
    EXPECT_TRUE(w.Label1(ItemScoreText)->text().contains("Sklepení: 920\nSkladiště: -3\n"));
    EXPECT_TRUE(w.Label1(ItemScoreText)->text().endsWith("\n\nCelkem: 33761"));
    EXPECT_EQ(w.ItemPoints(ItemScoreText), 10); // 8 points, highlighted
    const QRect text = w.Layout().Rect(w.Label1(ItemScoreText));
    EXPECT_LT(text.bottom(), 420);
}

TEST(MenuSettings, CheatNeedsShiftCtrlAltAndKeepsProgressStoredMeanwhile) {
    // Without loading, so the file is in place before Form_Load reads it.
    MenuRig rig(false);
    rig.WriteSettings(Progress());
    MenuWindow& w = rig.w();
    w.Form_Load();
    w.Picture3_Click();
    // The game finishes a level after the menu read the file.
    SettingsRecord played = Progress();
    played.levelsDone = 5;
    played.bestScore[5] = 640;
    rig.WriteSettings(played);
    const std::string playedBytes = rig.SettingsBytes();

    // Each shift mask lacks at least one of the three bits; none opens the input box, and the file
    // keeps the game's later bytes.
    for (int shift : {0, 1, 2, 4, 6, 3, 5}) {
        rig.dialogs.inputs.push_back("ZIRPEK");
        w.Image1_MouseUp(Qt::LeftButton, shift);
        // Unused input is dropped so it cannot answer a later box.
        rig.dialogs.inputs.clear();
    }
    EXPECT_TRUE(rig.dialogs.boxes.empty());
    EXPECT_EQ(rig.SettingsBytes(), playedBytes);

    rig.dialogs.inputs.push_back("zirpek");
    // With all three bits a box opens even for a wrong code, and the file is written with the
    // game's newer progress rather than the values read at load.
    w.Image1_MouseUp(Qt::LeftButton, 7);
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(rig.dialogs.boxes[0].input);
    EXPECT_EQ(rig.dialogs.boxes[0].text, "Zadejte cheat:");
    EXPECT_EQ(rig.dialogs.boxes[0].title, "Cheat");
    EXPECT_EQ(rig.ReadSettings(), played); // written all the same, nothing changed

    struct Step {
        const char* code;
        int16_t SettingsRecord::*field;
    };
    const Step steps[] = {{"XUNDAV", &SettingsRecord::teleportCharge},
                          {"QWMOTA", &SettingsRecord::lifeCharge},
                          {"ZIRPEK", &SettingsRecord::levelsDone}};
    SettingsRecord expected = played;
    // Each code sets its own field, ZIRPEK levelsDone to 10 and the others a charge to 512, and
    // every write keeps the fields earlier codes changed.
    for (const Step& s : steps) {
        rig.dialogs.inputs.push_back(s.code);
        w.Image1_MouseUp(Qt::RightButton, 7);
        expected.*s.field = s.field == &SettingsRecord::levelsDone ? 10 : 512;
        EXPECT_EQ(rig.ReadSettings(), expected) << s.code;
    }
    // Cancel gives the empty text: no code, the file written again unchanged.
    w.Image1_MouseUp(Qt::LeftButton, 7);
    EXPECT_EQ(rig.ReadSettings(), expected);

    // After ZIRPEK every level item is enabled.
    w.Label1_Click(ItemPlay);
    for (int i = ItemFirstLevel; i <= ItemLastLevel; ++i)
        EXPECT_TRUE(w.Label1(i)->isEnabled()) << i;

    // The event path: a release over the spot with all three keys held.
    rig.dialogs.inputs.push_back("QWMOTA");
    // The release with all three modifiers opens the sixth box; with only Ctrl and Alt no box
    // opens.
    QTest::mouseRelease(w.Image1(), Qt::LeftButton,
                        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(rig.dialogs.boxes.size(), 6u);
    QTest::mouseRelease(w.Image1(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(rig.dialogs.boxes.size(), 6u);
}

} // namespace
} // namespace kelmot::menu

namespace kelmot::menu {
namespace {

// A folder at the settings path makes the write fail; leaving the page shows a critical box with
// the reason and still returns to the main page.
TEST(MenuSettings, AFailedWriteIsReportedAndTheMenuGoesOn) {
    MenuRig rig(false);
    std::filesystem::create_directory(rig.dir / kSettingsFileName); // cannot be replaced by a file
    MenuWindow& w = rig.w();
    w.Form_Load();
    w.Label1_Click(ItemSettings);
    // Position 1 avoids the high colour warning, so the only box is the error.
    w.Combo1(kColourList)->setCurrentIndex(1);
    w.Label1_Click(ItemSettingsBack);
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(rig.dialogs.boxes[0].text.starts_with("Nastavení nelze uložit: "))
        << rig.dialogs.boxes[0].text;
    EXPECT_EQ(rig.dialogs.boxes[0].icon, DialogIcon::Critical);
    EXPECT_EQ(w.pageFirst, kMainPage.first);
}

// A pipe in place of the settings file neither blocks the menu nor is replaced: whatever
// progress the player has, the menu cannot see it and must not write over it.
TEST(MenuSettings, ASettingsFileThatCannotBeReadIsNeverReplaced) {
    MenuRig rig(false);
    // The pipe exists before Form_Load, so the first read already meets it.
    ASSERT_EQ(mkfifo((rig.dir / kSettingsFileName).c_str(), 0600), 0);
    MenuWindow& w = rig.w();
    w.Form_Load();
    w.Label1_Click(ItemSettings);
    w.Label1_Click(ItemSettingsBack);
    ASSERT_EQ(rig.dialogs.boxes.size(), 2u); // the colour warning (nothing read: 16 bits), then this
    EXPECT_NE(rig.dialogs.boxes[1].text.find("nastaveni.dat nelze přečíst"), std::string::npos)
        << rig.dialogs.boxes[1].text;
    // The pipe is still there after leaving the page.
    EXPECT_TRUE(std::filesystem::is_fifo(rig.dir / kSettingsFileName));
}

} // namespace
} // namespace kelmot::menu
