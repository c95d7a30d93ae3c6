/*
 * Tests of MenuWindow's start-up state, its fixed 640×480 scene layout and the scaling of that
 * scene to the window, the F11 full-screen switch and the handling of picture files it cannot use.
 * Each test builds a MenuRig, which gives the window, a temporary folder, the settings file and a
 * recorder of screen-mode changes. Elements are checked two ways: by their scene rectangles from
 * Layout(), which never change with scale, and by their widget geometry after scaling.
 */
#include "menu_rig.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot::menu {
namespace {

TEST(MenuWindow, StartUpShowsTheIntroOverTheMainPageAndAsksForTheScreenMode) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    EXPECT_TRUE(w.Picture3()->isVisibleTo(&w));
    EXPECT_EQ(w.Layout().Rect(w.Picture3()), QRect(0, 0, 640, 480));
    for (int i = 0; i < kItemCount; ++i)
        EXPECT_EQ(w.Label1(i)->isVisibleTo(&w), i <= ItemQuit) << i;
    EXPECT_EQ(w.pageFirst, 0);
    EXPECT_EQ(w.pageLast, 5);
    // Nothing is drawn highlighted before the first move.
    EXPECT_EQ(w.currentItem, 0);
    for (int i = ItemStory; i <= ItemQuit; ++i) {
        EXPECT_EQ(w.ItemPoints(i), 14) << i;
        EXPECT_EQ(w.ItemColour(i), QColor(0, 0, 0)) << i;
    }
    // The settings file is created empty by the first read.
    EXPECT_EQ(rig.SettingsBytes(), "");
    EXPECT_EQ(rig.screenMode.reads, 1);
    // Construction reads the screen mode once and records one change, to {640, 480, 32}.
    EXPECT_EQ(rig.screenMode.changes, (std::vector<ModeChange>{{{640, 480, 32}, true}}));
    EXPECT_NE(w.ItemCaption(ItemAuthorsText).find("tým KelmotMan"), std::string::npos);

    // Closing the window by the system restores the desktop's mode, twice, once.
    w.close();
    w.close();
    // The second close adds nothing: the log ends with three entries, the start-up change followed
    // by the two that closing makes.
    const std::vector<ModeChange> expected = {
        {{640, 480, 32}, true}, {{1024, 768, 32}, true}, {{1024, 768, 32}, false}};
    EXPECT_EQ(rig.screenMode.changes, expected);
}

TEST(MenuWindow, ElementsSitWhereTheLayoutPutsThemAndStackInOrder) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    const SceneLayout& layout = w.Layout();
    // Main-page items are 30 high and step 40 down from y 210, so item 5 sits at 210 + 5·40 = 410.
    // Items 6 to 16 are 20 high and step 20, so item 15 sits at 210 + 9·20 = 390.
    EXPECT_EQ(layout.Rect(w.Label1(0)), QRect(160, 210, 320, 30));
    EXPECT_EQ(layout.Rect(w.Label1(5)), QRect(160, 410, 320, 30));
    EXPECT_EQ(layout.Rect(w.Label1(6)), QRect(160, 210, 320, 20));
    EXPECT_EQ(layout.Rect(w.Label1(15)), QRect(160, 390, 320, 20));
    EXPECT_EQ(layout.Rect(w.Label1(16)), QRect(160, 410, 320, 20));
    for (int i : {17, 18, 22, 24})
        EXPECT_EQ(layout.Rect(w.Label1(i)).topLeft(), QPoint(440, 420)) << i;
    EXPECT_EQ(layout.Rect(w.Label1(19)).topLeft(), QPoint(300, 420));
    EXPECT_EQ(layout.Rect(w.Label1(20)).topLeft(), QPoint(160, 420));
    EXPECT_EQ(layout.Rect(w.Label1(21)).topLeft(), QPoint(160, 210));
    EXPECT_EQ(layout.Rect(w.Label1(21)).width(), 320);
    EXPECT_EQ(layout.Rect(w.Label2(0)), QRect(160, 230, 120, 20));
    EXPECT_EQ(layout.Rect(w.Label2(4)), QRect(160, 350, 120, 20));
    EXPECT_EQ(layout.Rect(w.Label2(5)), QRect(160, 200, 320, 30));
    EXPECT_EQ(layout.Rect(w.Combo1(0)), QRect(280, 230, 140, 21));
    EXPECT_EQ(layout.Rect(w.Combo1(4)), QRect(280, 350, 140, 21));
    EXPECT_EQ(layout.Rect(w.Check1()).topLeft(), QPoint(280, 380));
    EXPECT_EQ(layout.Rect(w.Image1()), QRect(272, 112, 97, 41));
    EXPECT_EQ(layout.Rect(w.Label3()).topLeft(), QPoint(160, 100));
    // Layout still gives Label3 its scene place, although its parent widget is Picture2 rather
    // than the scene.
    EXPECT_EQ(w.Label3()->parentWidget(), w.Picture2());

    // Fonts: 14, 10 and 8 points; a "fits the text" item is as wide as its text.
    EXPECT_EQ(w.ItemPoints(0), 14);
    EXPECT_EQ(w.ItemPoints(6), 10);
    EXPECT_EQ(w.ItemPoints(23), 8);
    EXPECT_EQ(w.Label1(0)->font().family(), "Arial");
    // At scale 1 an item of 14 points gets a 19-pixel font.
    EXPECT_EQ(w.Label1(0)->font().pixelSize(), 19);
    EXPECT_EQ(w.Label2(0)->font().pixelSize(), 11);
    // Item 18 fits its text, so its width equals the label's size hint.
    EXPECT_EQ(w.Label1(18)->width(), w.Label1(18)->sizeHint().width());
    EXPECT_FALSE(w.Label1(6)->isEnabled());
    EXPECT_TRUE(w.Label1(16)->isEnabled());

    // Stacking from the bottom: items, cheat spot, story pictures 2, 1, 0, briefing, intro.
    const QObjectList& stack = w.Scene()->children();
    // children() lists widgets in stacking order, bottom first, so a lower index means the widget
    // is drawn beneath.
    const auto at = [&](const QObject* o) { return stack.indexOf(const_cast<QObject*>(o)); };
    EXPECT_LT(at(w.Label1(24)), at(w.Image1()));
    EXPECT_LT(at(w.Image1()), at(w.Picture1(2)));
    EXPECT_LT(at(w.Picture1(2)), at(w.Picture1(1)));
    EXPECT_LT(at(w.Picture1(1)), at(w.Picture1(0)));
    EXPECT_LT(at(w.Picture1(0)), at(w.Picture2()));
    EXPECT_LT(at(w.Picture2()), at(w.Picture3()));
}

TEST(MenuWindow, SceneScalesByAWholeFactorAndCentresOnBlack) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.show();
    // 1920×1080 allows 3 times the width but only 2.25 times the height; the factor 2 gives a
    // 1280×960 scene centred at ((1920−1280)/2, (1080−960)/2) = (320, 60).
    w.resize(1920, 1080);
    EXPECT_EQ(w.Scene()->geometry(), QRect(320, 60, 1280, 960));
    // Children are placed relative to the scene: item 1's scene rectangle (160, 250, 320, 30)
    // doubles to (320, 500, 640, 60), and its 19-pixel font becomes 37.
    EXPECT_EQ(w.Label1(1)->geometry(), QRect(320, 500, 640, 60));
    EXPECT_EQ(w.Label1(1)->font().pixelSize(), 37);
    EXPECT_EQ(w.Combo1(0)->geometry(), QRect(560, 460, 280, 42));
    EXPECT_EQ(w.Picture3()->geometry(), QRect(0, 0, 1280, 960));
    EXPECT_EQ(w.Check1()->geometry().topLeft(), QPoint(560, 760));
    // Scene places do not change with the scale.
    EXPECT_EQ(w.Layout().Rect(w.Label1(1)), QRect(160, 250, 320, 30));

    // 800×600 is 1.25 times 640×480 on both axes, so the scene fills the window; item 1's top 250
    // becomes 312.5 and its bottom 280 becomes 350, expected as top 313 and height 37.
    w.resize(800, 600);
    EXPECT_EQ(w.Scene()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(w.Label1(1)->geometry(), QRect(200, 313, 400, 37));
    // Back at 640×480 the scale is 1 and widget geometry equals the scene rectangle again.
    w.resize(640, 480);
    EXPECT_EQ(w.Label1(1)->geometry(), QRect(160, 250, 320, 30));
}

TEST(MenuWindow, F11SwitchesBetweenTheFullScreenAndA640x480Window) {
    MenuRig rig;
    MenuWindow& w = rig.w();
    w.SetFullScreen(true);
    // processEvents lets the window system apply the new flags and size before they are checked.
    QApplication::processEvents();
    ASSERT_NE(w.screen(), nullptr);
    const QSize screen = w.screen()->geometry().size();
    EXPECT_TRUE(w.FullScreen());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), screen);
    // The expected scale comes from SceneScaleFor for whatever screen the test runs on, so the
    // check holds on any screen size.
    const double scale = SceneScaleFor(screen.width(), screen.height());
    EXPECT_DOUBLE_EQ(w.Layout().Scale(), scale);
    EXPECT_EQ(w.Scene()->geometry().center(), w.rect().center());

    // F11 sent to the window leaves full screen for a framed 640×480 window at scale 1 and leaves
    // the intro as it was.
    QTest::keyClick(&w, Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_FALSE(w.FullScreen());
    EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(640, 480));
    EXPECT_DOUBLE_EQ(w.Layout().Scale(), 1.0);
    EXPECT_EQ(w.Scene()->geometry(), QRect(0, 0, 640, 480));
    EXPECT_TRUE(w.Picture3()->isVisible()); // nothing else changed
}

// The menu runs on plain backgrounds without its pictures and names each one it could not
// use, once, on standard error. A pipe or a device under a picture's name is never read.
TEST(MenuWindow, MissingOrDamagedPicturesLeaveAPlainBackgroundAndAreNamed) {
    MenuRig rig(false);
    // The files are prepared before Form_Load is called below, so the load sees them as they are
    // here.
    rig.dir.Write("menu.bmp", "BM not really a picture");
    rig.dir.Write("intro.bmp", "");
    // Reading a named pipe with no writer would block, so the briefing picture has to be turned
    // down by its file type, as the warning below expects.
    ASSERT_EQ(mkfifo((rig.dir / "briefing.bmp").c_str(), 0600), 0);
    // A symlink to a device that never ends when read; it is expected to be reported as not an
    // ordinary file.
    std::filesystem::create_symlink("/dev/zero", rig.dir / "comix1.bmp");
    ::testing::internal::CaptureStderr();
    rig.w().Form_Load();
    MenuWindow& w = rig.w();
    const std::string atStart = ::testing::internal::GetCapturedStderr();
    // Every warning ends with this tail; the searches below join it to each file's own phrase.
    const std::string tail = ", menu jej nahradí jednolitou barvou.\n";
    EXPECT_NE(atStart.find("Upozornění: obrázek menu.bmp je poškozený" + tail), std::string::npos) << atStart;
    EXPECT_NE(atStart.find("Upozornění: obrázek intro.bmp je poškozený" + tail), std::string::npos)
        << atStart;
    EXPECT_NE(atStart.find("Upozornění: obrázek briefing.bmp není obyčejný soubor" + tail), std::string::npos)
        << atStart;
    EXPECT_EQ(atStart.find("comix"), std::string::npos) << "the story's pictures are read when it is shown";
    EXPECT_FALSE(w.Scene()->HasPicture());
    EXPECT_FALSE(w.Picture3()->HasPicture());
    EXPECT_FALSE(w.Picture2()->HasPicture());
    w.show();
    // With no usable picture at all, the grab at 1280×960 still returns a full-size image.
    w.resize(1280, 960);
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1280, 960));
    w.Picture3_Click();
    ::testing::internal::CaptureStderr();
    // Clicking the story item reads comix1 to comix3 and warns about each: the symlink as not an
    // ordinary file, the two absent files as missing.
    w.Label1_Click(ItemStory);
    const std::string story = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(story.find("Upozornění: obrázek comix1.bmp není obyčejný soubor" + tail), std::string::npos)
        << story;
    EXPECT_NE(story.find("Upozornění: obrázek comix2.bmp chybí" + tail), std::string::npos) << story;
    EXPECT_NE(story.find("Upozornění: obrázek comix3.bmp chybí" + tail), std::string::npos) << story;
    EXPECT_TRUE(w.Picture1(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.Picture1(0)->HasPicture());
    EXPECT_FALSE(w.grab().toImage().isNull());

    // A second rig with two valid pictures loads them without a warning, while the absent briefing
    // picture is still named.
    MenuRig withPictures(false);
    withPictures.WritePicture("menu.bmp", QColor(10, 20, 30));
    withPictures.WritePicture("intro.bmp", QColor(200, 0, 0));
    ::testing::internal::CaptureStderr();
    withPictures.w().Form_Load();
    const std::string good = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(good.find("menu.bmp"), std::string::npos) << good;
    EXPECT_EQ(good.find("intro.bmp"), std::string::npos) << good;
    EXPECT_NE(good.find("Upozornění: obrázek briefing.bmp chybí" + tail), std::string::npos) << good;
    EXPECT_TRUE(withPictures.w().Scene()->HasPicture());
    // The red intro covers the scene at (5, 5) until Picture3_Click removes it and the menu
    // background (10, 20, 30) shows through.
    EXPECT_EQ(withPictures.w().grab().toImage().pixelColor(5, 5), QColor(200, 0, 0));
    withPictures.w().Picture3_Click();
    EXPECT_EQ(withPictures.w().grab().toImage().pixelColor(5, 5), QColor(10, 20, 30));
}

} // namespace
} // namespace kelmot::menu
