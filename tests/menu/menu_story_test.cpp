/*
 * Tests of the intro picture and of the three-picture story that slides over the menu, each driven
 * through a MenuRig that owns the window. The story tests set slideMilliseconds to 300. They rely
 * on ShowStory, the Enter on the story item and the dismiss calls blocking until their slide ends,
 * so a timer can act while a slide is still running and a stopwatch can measure one.
 */
#include "menu_rig.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kelmot::menu {
namespace {

TEST(MenuIntro, AClickOrACharacterKeyDismissesItButNotAnArrow) {
    // One pass dismisses the intro with a mouse click, the other with the K key; each pass builds
    // a fresh rig and window.
    for (bool byKey : {false, true}) {
        MenuRig rig;
        MenuWindow& w = rig.w();
        rig.ShowActive();
        EXPECT_EQ(QApplication::focusWidget(), w.Picture3());
        // Down and F1 carry no character, so the intro has to stay up and keep the keyboard.
        QTest::keyClick(w.Picture3(), Qt::Key_Down);
        QTest::keyClick(w.Picture3(), Qt::Key_F1);
        EXPECT_TRUE(w.Picture3()->isVisible());
        EXPECT_EQ(w.currentItem, ItemStory); // the arrow did not reach the menu either
        if (byKey)
            QTest::keyClick(w.Picture3(), Qt::Key_K);
        else
            QTest::mouseClick(w.Picture3(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        EXPECT_FALSE(w.Picture3()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &w);
        QTest::keyClick(&w, Qt::Key_Down);
        EXPECT_EQ(w.currentItem, ItemPlay);
    }
}

TEST(MenuStory, PicturesRiseAndSinkOneAfterAnother) {
    MenuRig rig;
    rig.WritePicture("comix1.bmp", QColor(255, 0, 0));
    rig.WritePicture("comix2.bmp", QColor(0, 255, 0));
    rig.WritePicture("comix3.bmp", QColor(0, 0, 255));
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    rig.ShowActive();
    w.slideMilliseconds = 300;

    // While picture 0 rises, a second start and a click on it do nothing; the menu's keys
    // still act on the page below.
    std::vector<int> topsSeen;
    bool busySeen = false;
    // Fires 100 ms into the 300 ms rise that the Enter below starts, so every call inside runs
    // while picture 0 is still moving.
    QTimer::singleShot(100, &w, [&] {
        busySeen = w.storyBusy;
        topsSeen.push_back(w.storyTop[0]);
        w.ShowStory();
        w.Picture1_Click(0);
        // This Down reaches the menu page beneath, which is why currentItem ends on ItemPlay once
        // the story is up.
        w.Form_KeyDown(KeyDown);
        topsSeen.push_back(w.storyTop[0]);
    });
    w.Form_KeyDown(KeyEnter); // "PŘÍBĚH"
    EXPECT_TRUE(busySeen);
    ASSERT_EQ(topsSeen.size(), 2u);
    // A top of 480 is fully sunk below the scene and 0 is fully risen, so a rise in progress lies
    // between them.
    EXPECT_GE(topsSeen[0], 0);
    EXPECT_LE(topsSeen[0], 480);
    EXPECT_EQ(topsSeen[1], topsSeen[0]); // neither start nor click moved anything
    EXPECT_EQ(w.currentItem, ItemPlay);
    EXPECT_FALSE(w.storyBusy);
    EXPECT_EQ(w.storyTop[0], 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.Picture1(i)->isVisible()) << i;
        EXPECT_EQ(w.Layout().Rect(w.Picture1(i)), QRect(0, 0, 640, 480)) << i;
    }
    // Picture 0 takes the keyboard once the rise ends, and its red covers the scene.
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1(0));
    EXPECT_EQ(w.grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));

    QTest::keyClick(w.Picture1(0), Qt::Key_Left); // no character: nothing
    EXPECT_TRUE(w.Picture1(0)->isVisible());
    // Space dismisses picture 0: it sinks back to top 480, drops its image and hands focus to
    // picture 1, whose green now shows.
    QTest::keyClick(w.Picture1(0), Qt::Key_Space);
    EXPECT_FALSE(w.Picture1(0)->isVisible());
    EXPECT_FALSE(w.Picture1(0)->HasPicture());
    EXPECT_EQ(w.storyTop[0], 480);
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1(1));
    EXPECT_EQ(w.grab().toImage().pixelColor(10, 10), QColor(0, 255, 0));
    QTest::mouseClick(w.Picture1(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1(2));
    // Calling the key handler directly with 'a' dismisses the last picture without sending a key
    // event.
    w.Picture1_KeyPress(2, 'a');
    EXPECT_FALSE(w.Picture1(2)->isVisible());
    // The main page is there again and has the keyboard.
    EXPECT_EQ(QApplication::focusWidget(), &w);
    EXPECT_TRUE(w.Label1(ItemStory)->isVisible());

    // The story can be shown again; it reloads its pictures.
    w.ShowStory();
    EXPECT_TRUE(w.Picture1(0)->HasPicture());
    EXPECT_TRUE(w.Picture1(0)->isVisible());
}

TEST(MenuStory, ASlideTakesItsTimeWhateverTheMachine) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.Picture3_Click();
    w.slideMilliseconds = 300;
    QElapsedTimer clock;
    clock.start();
    w.ShowStory();
    const qint64 rise = clock.elapsed();
    // 295 rather than 300 leaves a few milliseconds for timer granularity; the 2000 ms bound
    // catches a slide that waits far too long.
    EXPECT_GE(rise, 295);
    EXPECT_LT(rise, 2000);
    clock.restart();
    w.Picture1_Click(0);
    EXPECT_GE(clock.elapsed(), 295);
    EXPECT_EQ(w.storyTop[0], 480);
}

} // namespace
} // namespace kelmot::menu
