// The menu's one window, Form1: the 640 × 480 scene (menu picture, text items, settings
// controls, story, briefing and intro pictures) scaled to the screen, and all the menu's state.
// Start-up, exit and the screen are in menu_window.cpp, the elements and their places in
// menu_controls.cpp, pages and keys in menu_pages.cpp, the briefing and the game's start in
// menu_briefing.cpp, the intro, story and cheat in menu_story.cpp.
#pragma once

#include "common/dialogs.h"
#include "common/game_launch.h"
#include "common/settings.h"
#include "menu/menu_layout.h"
#include "menu/menu_logic.h"
#include "menu/menu_widgets.h"
#include "menu/screen_mode.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelmot::menu {

class MenuWindow : public QWidget {
public:
    // `programFolder` holds the game program; `dataFolder` holds the data files and is where
    // the game runs; `playerFolder` holds the settings file (empty: `dataFolder`).
    MenuWindow(Dialogs& dialogs, GameLauncher& launcher, ScreenMode& screenMode,
               std::filesystem::path programFolder, std::filesystem::path dataFolder,
               std::filesystem::path playerFolder = {});
    ~MenuWindow() override;

    // Start-up and exit.
    void Form_Load();
    void Form_Unload();
    void LayoutControls();

    // Pages and keys.
    void ShowMenuPage(int hideFirst, int hideLast, int showFirst, int showLast);
    void Label1_MouseMove(int index);
    void Label1_Click(int index);
    void Form_KeyDown(int key);
    // True when the key was taken (the list does not see it).
    bool Combo1_KeyDown(int index, int key);
    bool Check1_KeyDown(int key);
    void EnableLevels(int levelsDone);
    void ShowSettingsControls(bool show);
    void LoadSettings();
    void SaveSettings();
    void ResetSettings();
    void ShowControlsHelp();
    void BuildScoreText(int item);

    // Briefing and the game.
    void ShowBriefing();
    void Picture2_KeyPress(int code);
    void StartGame();

    // Intro, story and cheat.
    void Picture3_Click();
    void Picture3_KeyPress(int code);
    void ShowStory();
    void Picture1_Click(int index);
    void Picture1_KeyPress(int index, int code);
    void Image1_MouseUp(Qt::MouseButton button, int shift);

    // The screen: full screen with the scene scaled and centred, or a 640 × 480 window.
    void SetFullScreen(bool on);
    void ToggleFullScreen();
    bool FullScreen() const { return fullScreen_; }

    // The elements.
    ItemLabel* Label1(int i) const { return label1_.at(static_cast<size_t>(i)); }
    QLabel* Label2(int i) const { return label2_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1(int i) const { return combo1_.at(static_cast<size_t>(i)); }
    QCheckBox* Check1() const { return check1_; }
    HotSpot* Image1() const { return image1_; }
    PictureBox* Picture1(int i) const { return picture1_.at(static_cast<size_t>(i)); }
    PictureBox* Picture2() const { return picture2_; }
    QLabel* Label3() const { return label3_; }
    PictureBox* Picture3() const { return picture3_; }
    PictureBox* Scene() const { return scene_; }
    const SceneLayout& Layout() const { return layout_; }

    // An item's font size in points, text colour and caption (UTF-8, CR LF line ends).
    int ItemPoints(int i) const;
    QColor ItemColour(int i) const;
    const std::string& ItemCaption(int i) const { return captions_.at(static_cast<size_t>(i)); }

    // The menu's state.
    int currentItem = 0;             // highlighted Label1 item
    int pageFirst = 0;               // first item of the page shown
    int pageLast = 0;                // last item of the page shown
    int savedItemSize = 14;          // points the highlighted item had before
    QColor savedItemColour{0, 0, 0}; // colour the highlighted item had before
    int chosenLevel = 0;             // level to be played: 1..10 or 99
    bool storyBusy = false;          // a story picture is sliding
    SettingsRecord settings;         // the settings record as last read or written
    int32_t desktopWidth = 0;        // desktop's mode at start-up
    int32_t desktopHeight = 0;       //
    int32_t desktopBitsPerPixel = 0; //
    ModeChange displayMode;          // the mode record asked for at start-up and at exit
    std::array<int, 3> storyTop{};   // scene top of each story picture
    int slideMilliseconds = 1500;    // how long one slide of a story picture takes

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Writes the record as the file holds it now, with the controls' choices and `change`
    // (when given) applied.
    void SaveSettingsWith(const std::function<void(SettingsRecord&)>& change);
    void SetItemLook(int i, int points, QColor colour);
    void SetItemCaption(int i, const std::string& caption);
    void PlaceStoryPicture(int index, int top);
    // Moves a story picture from `from` to `to` one scene pixel per step, letting pending
    // events run between steps and pacing the steps to last `slideMilliseconds` together.
    void Slide(int index, int from, int to);
    void ApplyScene();
    std::vector<QWidget*> SettingsControls() const;
    SettingsChoice ControlsChoice() const;
    void ShowChoice(const SettingsChoice& choice);
    void WriteStateFile() const;
    // Loads the picture `name` of the data folder into `box`; a picture that is missing or
    // cannot be used leaves the plain colour and is named once on standard error.
    void LoadPicture(PictureBox* box, const std::string& name);

    Dialogs& dialogs_;
    GameLauncher& launcher_;
    ScreenMode& screenMode_;
    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    std::filesystem::path playerFolder_; // holds the settings file

    SceneLayout layout_;
    PictureBox* scene_ = nullptr; // the 640 × 480 scene with the menu picture
    std::array<ItemLabel*, kItemCount> label1_{};
    std::array<QLabel*, 6> label2_{};
    std::array<QComboBox*, kSettingsListCount> combo1_{};
    QCheckBox* check1_ = nullptr;
    HotSpot* image1_ = nullptr;
    std::array<PictureBox*, 3> picture1_{};
    PictureBox* picture2_ = nullptr;
    QLabel* label3_ = nullptr;
    PictureBox* picture3_ = nullptr;
    std::array<std::string, kItemCount> captions_; // item texts as set
    bool unloaded_ = false;                        // Form_Unload has run
    std::set<std::string> pictureWarnings_;        // pictures already named as unusable
    bool fullScreen_ = false;                      // covering the screen rather than a window
    // For tests from outside the program: when the environment variable KELMOT_MENU_STATE_FILE
    // names a file, every page change writes the page and its items to it ("page FIRST LAST",
    // then "item I visible=0|1 enabled=0|1 CAPTION" with " | " for line ends, and last
    // "briefing visible=0|1 TEXT" for the briefing picture, also written when it goes).
    std::string stateFile_;
    // For measurements: with KELMOT_MENU_PAINT_TRACE set, the first paint of the intro and
    // every story slide (steps, picture moves, paints, milliseconds) are reported on stderr.
    bool paintTrace_ = false;
    bool introPainted_ = false; // the intro's first paint was reported
    int slidePaints_ = 0;       // paints of the story pictures during the present slide
};

} // namespace kelmot::menu
