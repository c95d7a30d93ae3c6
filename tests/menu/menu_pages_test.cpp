/*
 * Drives a MenuWindow through MenuRig, partly by calling its handlers (Label1_Click, Form_KeyDown,
 * Picture2_KeyPress and the rest) directly and partly by sending real Qt key and mouse events. It
 * checks page switching, the highlight, level unlocking, briefings and starting the game. The
 * rig's scripted dialogs, recording launcher and recording screen mode collect what the window
 * shows or starts, so assertions read their lists instead of real boxes or processes. Tests that
 * need keyboard focus call ShowActive first.
 */
#include "common/cp1250.h"
#include "menu_rig.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace kelmot::menu {
namespace {

// Lists each item whose Label1 would be visible if the window were shown, so a page can be
// compared with a range of item numbers even while the window is hidden.
std::vector<int> VisibleItems(const MenuWindow& w) {
    std::vector<int> out;
    for (int i = 0; i < kItemCount; ++i)
        if (w.Label1(i)->isVisibleTo(&w))
            out.push_back(i);
    return out;
}

// Inclusive on both ends, like a PageRange.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

// The item under the pointer becomes 16 points and blue; the one highlighted before goes back to
// 14 points and black, the size kept in savedItemSize.
TEST(MenuPages, MouseHighlightMakesTheItemBlueAndLargerAndRestoresTheLastOne) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Label1_MouseMove(ItemPlay);
    EXPECT_EQ(w.ItemPoints(ItemPlay), 16);
    EXPECT_EQ(w.ItemColour(ItemPlay), QColor(0, 0, 255));
    w.Label1_MouseMove(ItemScore);
    EXPECT_EQ(w.ItemPoints(ItemScore), 16);
    EXPECT_EQ(w.ItemColour(ItemScore), QColor(0, 0, 255));
    EXPECT_EQ(w.ItemPoints(ItemPlay), 14);
    EXPECT_EQ(w.ItemColour(ItemPlay), QColor(0, 0, 0));
    EXPECT_EQ(w.savedItemSize, 14);
    w.Label1_MouseMove(ItemScore); // the same item again changes nothing
    EXPECT_EQ(w.ItemPoints(ItemScore), 16);

    // The event path: the pointer moving over a shown item.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move at once, so currentItem and the previous item's size have
    // changed by the next line.
    QApplication::sendEvent(w.Label1(ItemQuit), &move);
    EXPECT_EQ(w.currentItem, ItemQuit);
    EXPECT_EQ(w.ItemPoints(ItemScore), 14);
}

// For each main item the page's items are the only visible ones, the page bounds and highlight
// move to its first item, and the lists show only on the settings page. Space on the back item
// returns to the main page with Story highlighted and the settings widgets hidden.
TEST(MenuPages, EachMainItemOpensItsPageAndZpetReturns) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    struct Case {
        int item;
        PageRange page;
        int back;
    };
    const Case cases[] = {
        {ItemPlay, kLevelsPage, ItemLevelsBack},
        {ItemSettings, kSettingsPage, ItemSettingsBack},
        {ItemScore, kScorePage, ItemScoreBack},
        {ItemAuthors, kAuthorsPage, ItemAuthorsBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        w.Label1_Click(c.item);
        EXPECT_EQ(VisibleItems(w), Range(c.page.first, c.page.last));
        EXPECT_EQ((PageRange{w.pageFirst, w.pageLast}), c.page);
        EXPECT_EQ(w.currentItem, c.page.first);
        EXPECT_EQ(w.Combo1(0)->isVisibleTo(&w), c.item == ItemSettings);
        // The keys reach the back item by wrapping round from the first item.
        w.Form_KeyDown(KeyUp);
        // Where the back item is not the page's last, the wrap does not reach it, so the mouse
        // puts the highlight there.
        if (c.page.last != c.back)
            w.Label1_MouseMove(c.back);
        EXPECT_EQ(w.currentItem, c.back);
        w.Form_KeyDown(KeySpace);
        EXPECT_EQ(VisibleItems(w), Range(0, 5));
        EXPECT_EQ(w.currentItem, ItemStory);
        EXPECT_FALSE(w.Combo1(0)->isVisibleTo(&w));
        EXPECT_FALSE(w.Check1()->isVisibleTo(&w));
    }
    // A new file reads as zeros: "HighColor (16 bit)" draws the warning on leaving the settings.
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].title, "Varování");
    // Moving between pages starts no game.
    EXPECT_TRUE(rig.launcher.started.empty());
}

// Up from Story wraps to Quit, and Down twice from Quit reaches Play; Key_A is no menu key and
// leaves the highlight there. Return on Quit hides the window, by which point three screen mode
// changes have been recorded.
TEST(MenuPages, KeysWrapRoundOnTheMainPageAndKonecCloses) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    rig.ShowActive();
    EXPECT_EQ(QApplication::focusWidget(), &w);
    // Real key events reach Form_KeyDown while the window has the keyboard.
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(w.currentItem, ItemQuit);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.currentItem, ItemStory);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(w.currentItem, ItemPlay);
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Up);
    ASSERT_EQ(w.currentItem, ItemQuit);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(rig.screenMode.changes.size(), 3u);
}

// With a new settings file only the first level is enabled; Down still moves onto the greyed
// second level, but Enter there opens no briefing and the levels page stays.
TEST(MenuPages, GreyedLevelsDoNothingAndFinishedLevelsUnlockTheNext) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    w.Label1_Click(ItemPlay);
    EXPECT_TRUE(w.Label1(ItemFirstLevel)->isEnabled());
    for (int i = ItemFirstLevel + 1; i <= ItemLastLevel; ++i)
        EXPECT_FALSE(w.Label1(i)->isEnabled()) << i;
    w.Form_KeyDown(KeyDown);
    EXPECT_EQ(w.currentItem, ItemFirstLevel + 1);
    w.Form_KeyDown(KeyEnter);
    EXPECT_FALSE(w.Picture2()->isVisibleTo(&w));
    EXPECT_EQ(w.pageFirst, kLevelsPage.first);

    // The game stored progress while the menu stayed open.
    SettingsRecord record;
    record.levelsDone = 3;
    rig.WriteSettings(record);
    w.Label1_Click(ItemLevelsBack);
    w.Label1_Click(ItemPlay);
    for (int i = ItemFirstLevel; i <= ItemLastLevel; ++i)
        EXPECT_EQ(w.Label1(i)->isEnabled(), i <= ItemFirstLevel + 3) << i;
    // Levels are never greyed again during the run.
    record.levelsDone = 0;
    // Writing 0 afterwards leaves level 4 enabled.
    rig.WriteSettings(record);
    w.Label1_Click(ItemLevelsBack);
    w.Label1_Click(ItemPlay);
    EXPECT_TRUE(w.Label1(ItemFirstLevel + 3)->isEnabled());
}

// Choosing level 1 shows Picture2 over the whole 640 × 480 scene with the level's block in Label3,
// CR LF turned into newlines, and gives Picture2 the keyboard.
TEST(MenuPages, ALevelShowsItsBriefingAndACharacterKeyStartsTheGame) {
    MenuRig rig;
    rig.dir.Write("briefing.ZQT",
                  Utf8ToCp1250("1\r\nŘádek jedna.\r\nŘádek dva.\r\n\r\n10\r\nDeset.\r\n\r\n"));
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    rig.ShowActive();
    w.Label1_Click(ItemPlay);
    w.Form_KeyDown(KeyEnter);
    EXPECT_EQ(w.chosenLevel, 1);
    EXPECT_TRUE(w.Picture2()->isVisibleTo(&w));
    EXPECT_EQ(w.Layout().Rect(w.Picture2()), QRect(0, 0, 640, 480));
    EXPECT_EQ(w.Label3()->text(), "Řádek jedna.\nŘádek dva.\n\n");
    EXPECT_EQ(QApplication::focusWidget(), w.Picture2());
    // The main page lies under the briefing.
    EXPECT_EQ(VisibleItems(w), Range(0, 5));
    EXPECT_TRUE(rig.launcher.started.empty());

    // Arrows produce no character: nothing happens.
    QTest::keyClick(w.Picture2(), Qt::Key_Down);
    EXPECT_TRUE(w.Picture2()->isVisibleTo(&w));
    EXPECT_EQ(w.currentItem, ItemStory);
    // Return produces a character, so it starts the game: kelmot from the programs folder, the
    // argument ZQ with the two-digit level, and the settings folder as working directory; focus
    // then returns to the window.
    QTest::keyClick(w.Picture2(), Qt::Key_Return);
    EXPECT_FALSE(w.Picture2()->isVisibleTo(&w));
    ASSERT_EQ(rig.launcher.started.size(), 1u);
    const GameCommandLine& command = rig.launcher.started[0];
    EXPECT_EQ(command.program, rig.programs / "kelmot");
    EXPECT_EQ(command.arguments, std::vector<std::string>{"ZQ01"});
    EXPECT_EQ(command.workingDir, rig.dir.path());
    EXPECT_EQ(QApplication::focusWidget(), &w);

    // Level 10 through the mouse; Escape returns without starting anything.
    rig.WriteSettings([] {
        SettingsRecord r;
        r.levelsDone = 10;
        return r;
    }());
    w.Label1_Click(ItemPlay);
    w.Label1_Click(ItemLastLevel);
    EXPECT_EQ(w.Label3()->text(), "Deset.\n\n");
    // Escape hides the briefing and starts nothing, so the count stays at one.
    QTest::keyClick(w.Picture2(), Qt::Key_Escape);
    EXPECT_FALSE(w.Picture2()->isVisibleTo(&w));
    EXPECT_EQ(rig.launcher.started.size(), 1u);
    w.Label1_Click(ItemPlay);
    w.Label1_Click(ItemLastLevel);
    // Any character starts the level shown, here as ZQ10.
    w.Picture2_KeyPress('x');
    ASSERT_EQ(rig.launcher.started.size(), 2u);
    EXPECT_EQ(rig.launcher.started[1].arguments, std::vector<std::string>{"ZQ10"});
    EXPECT_TRUE(rig.dialogs.boxes.empty());
}

// The own-level item skips the briefing and starts ZQ99 at once, keeping the levels page. With the
// launcher failing, a critical OK box names the missing program's path and the menu still works.
TEST(MenuPages, OwnLevelStartsAtOnceAndAFailedStartIsReported) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    w.Label1_Click(ItemPlay);
    w.Label1_Click(ItemOwnLevel);
    EXPECT_FALSE(w.Picture2()->isVisibleTo(&w));
    ASSERT_EQ(rig.launcher.started.size(), 1u);
    EXPECT_EQ(rig.launcher.started[0].arguments, std::vector<std::string>{"ZQ99"});
    EXPECT_EQ(w.pageFirst, kLevelsPage.first); // the levels page stays
    EXPECT_TRUE(rig.dialogs.boxes.empty());

    rig.launcher.fail = true;
    w.Label1_Click(ItemOwnLevel);
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].text,
              "Hru nelze spustit: program " + (rig.programs / "kelmot").string() + " chybí.");
    EXPECT_EQ(rig.dialogs.boxes[0].icon, DialogIcon::Critical);
    EXPECT_EQ(rig.dialogs.boxes[0].buttons, DialogButtons::Ok);
    // The menu keeps going.
    w.Label1_Click(ItemLevelsBack);
    EXPECT_EQ(VisibleItems(w), Range(0, 5));
}

// With no briefing file the note stands in the briefing picture and a key still starts level 1.
TEST(MenuPages, BriefingWithoutTextShowsTheNoteAndStillStarts) {
    MenuRig rig; // no briefing file at all
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    w.Label1_Click(ItemPlay);
    w.Label1_Click(ItemFirstLevel);
    EXPECT_TRUE(w.Picture2()->isVisibleTo(&w));
    EXPECT_EQ(w.Label3()->text().toStdString(), kBriefingMissingNote);
    w.Picture2_KeyPress(' ');
    ASSERT_EQ(rig.launcher.started.size(), 1u);
    EXPECT_EQ(rig.launcher.started[0].arguments, std::vector<std::string>{"ZQ01"});
}

// The controls item shows an information box and keeps the settings page; the authors page shows
// the unscrambled text, and clicking that text changes nothing.
TEST(MenuPages, ControlsHelpAndAuthors) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Label1_Click(ItemSettings);
    w.Label1_Click(ItemControls);
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].title, "Ovládání KelmotMana");
    EXPECT_EQ(rig.dialogs.boxes[0].text, "Pohyb: Klávesnicové šipky \r\nRozhílžení: SHIFT + Šipky\r\n"
                                         "Teleportace: ENTER\r\nPoložení Kelmotovky a spláchnutí: SPACE\r\n"
                                         "Konec: ESC");
    EXPECT_EQ(rig.dialogs.boxes[0].icon, DialogIcon::Information);
    EXPECT_EQ(w.pageFirst, kSettingsPage.first);

    w.Label1_Click(ItemSettingsBack);
    w.Label1_Click(ItemAuthors);
    EXPECT_TRUE(w.Label1(ItemAuthorsText)->isVisibleTo(&w));
    EXPECT_TRUE(w.Label1(ItemAuthorsText)->text().contains("tým KelmotMan"));
    // The wrapped text ends above the "Zpět" item.
    const QRect text = w.Layout().Rect(w.Label1(ItemAuthorsText));
    EXPECT_LT(text.bottom(), 420);
    w.Label1_Click(ItemAuthorsText); // does nothing
    EXPECT_EQ(w.pageFirst, kAuthorsPage.first);
}

} // namespace
} // namespace kelmot::menu
