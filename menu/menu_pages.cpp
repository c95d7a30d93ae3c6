// Pages, the highlight, the menu's keys, what each item does, the settings page and the score.
#include "common/file_io.h"
#include "menu/menu_window.h"

#include <QApplication>

namespace kelmot::menu {

namespace {

// Colour of the highlighted item.
const QColor kHighlightColour(0, 0, 255);

} // namespace

void MenuWindow::ShowMenuPage(int hideFirst, int hideLast, int showFirst, int showLast) {
    // The page range is set first, so Up and Down then wrap within the new page; both ranges are
    // inclusive.
    pageFirst = showFirst;
    pageLast = showLast;
    for (int i = hideFirst; i <= hideLast; ++i)
        Label1(i)->hide();
    for (int i = showFirst; i <= showLast; ++i)
        Label1(i)->show();
    // The first item of the new page takes the highlight.
    Label1_MouseMove(showFirst);
    WriteStateFile();
}

void MenuWindow::Label1_MouseMove(int index) {
    if (index == currentItem)
        return;
    // Restores the old item from the saved size and colour, then enlarges the new one by 2 points:
    // a 10-point level item shows at 12 in blue and goes back to 10 when the highlight leaves.
    const int size = ItemPoints(index);
    const QColor colour = ItemColour(index);
    SetItemLook(currentItem, savedItemSize, savedItemColour);
    SetItemLook(index, size + 2, kHighlightColour);
    currentItem = index;
    savedItemSize = size;
    savedItemColour = colour;
}

void MenuWindow::Label1_Click(int index) {
    // Disabled items, such as locked levels, do nothing whether they are clicked or chosen by key.
    if (!Label1(index)->isEnabled())
        return;
    switch (index) {
    case ItemStory:
        ShowStory();
        break;
    case ItemPlay:
        // Read first, so levels the game unlocked since start become selectable; EnableLevels only
        // ever enables.
        LoadSettings();
        EnableLevels(settings.levelsDone);
        ShowMenuPage(kMainPage.first, kMainPage.last, kLevelsPage.first, kLevelsPage.last);
        break;
    case ItemSettings:
        ShowMenuPage(kMainPage.first, kMainPage.last, kSettingsPage.first, kSettingsPage.last);
        LoadSettings();
        ShowSettingsControls(true);
        break;
    case ItemScore:
        BuildScoreText(ItemScoreText);
        ShowMenuPage(kMainPage.first, kMainPage.last, kScorePage.first, kScorePage.last);
        break;
    case ItemAuthors:
        ShowMenuPage(kMainPage.first, kMainPage.last, kAuthorsPage.first, kAuthorsPage.last);
        break;
    case ItemQuit:
        close();
        break;
    case ItemOwnLevel:
        // The own level starts at once as level 99, without a briefing.
        chosenLevel = LevelOfItem(index);
        StartGame();
        break;
    case ItemLevelsBack:
        ShowMenuPage(kLevelsPage.first, kLevelsPage.last, kMainPage.first, kMainPage.last);
        break;
    case ItemSettingsBack:
        // The warning only informs; the choice is saved either way.
        if (Combo1(kColourList)->currentIndex() == kHighColourPosition)
            dialogs_.Message("Vysoká hloubka barev může na pomalejším počítači způsobit trhanost hry. "
                             "Doporučujeme nastavit 256 barev.",
                             "Varování", DialogIcon::Exclamation, DialogButtons::Ok);
        ShowSettingsControls(false);
        // Saves the controls' choices merged with the progress now in the file.
        SaveSettings();
        ShowMenuPage(kSettingsPage.first, kSettingsPage.last, kMainPage.first, kMainPage.last);
        break;
    case ItemReset:
        ResetSettings();
        break;
    case ItemControls:
        ShowControlsHelp();
        break;
    case ItemAuthorsBack:
        ShowMenuPage(kAuthorsPage.first, kAuthorsPage.last, kMainPage.first, kMainPage.last);
        break;
    case ItemScoreBack:
        ShowMenuPage(kScorePage.first, kScorePage.last, kMainPage.first, kMainPage.last);
        break;
    default:
        // For level items 1 to 10 the briefing picture covers the scene, and the main page is
        // restored behind it for when it closes.
        if (LevelOfItem(index) >= 1 && LevelOfItem(index) <= 10) {
            chosenLevel = LevelOfItem(index);
            ShowBriefing();
            ShowMenuPage(kLevelsPage.first, kLevelsPage.last, kMainPage.first, kMainPage.last);
        }
        break;
    }
}

void MenuWindow::Form_KeyDown(int key) {
    // Enter and Space act on the highlighted item; other keys only move the highlight, and -1
    // leaves it where it is.
    if (key == KeyEnter || key == KeySpace) {
        Label1_Click(currentItem);
        return;
    }
    const int next = HighlightAfterKey(key, currentItem, PageRange{pageFirst, pageLast});
    if (next >= 0)
        Label1_MouseMove(next);
}

// True means the key is handled here: Up and Down move focus to the previous or next control, and
// Escape leaves the page as Zpět does, which saves the settings.
bool MenuWindow::Combo1_KeyDown(int /*index*/, int key) {
    switch (key) {
    case KeyUp:
        focusNextPrevChild(false);
        return true;
    case KeyDown:
        focusNextPrevChild(true);
        return true;
    case KeyEscape:
        Label1_Click(ItemSettingsBack);
        return true;
    default:
        return false;
    }
}

bool MenuWindow::Check1_KeyDown(int key) {
    switch (key) {
    case KeyEscape:
        Label1_Click(ItemSettingsBack);
        return true;
    case KeyDown:
        // Down from the sound box, the last control, hands the keyboard back to the window.
        setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void MenuWindow::EnableLevels(int levelsDone) {
    // Only enables; items enabled by an earlier call stay enabled.
    for (int i = ItemFirstLevel; i <= LastEnabledLevelItem(levelsDone); ++i)
        Label1(i)->setEnabled(true);
}

void MenuWindow::ShowSettingsControls(bool show) {
    // Six labels: the five list names and the heading.
    for (int i = 0; i < 6; ++i)
        Label2(i)->setVisible(show);
    check1_->setVisible(show);
    for (int i = 0; i < kSettingsListCount; ++i)
        Combo1(i)->setVisible(show);
    // A hidden control gives the keyboard back to the menu items.
    if (!show && (QApplication::focusWidget() == nullptr || !QApplication::focusWidget()->isVisible()))
        setFocus(Qt::OtherFocusReason);
}

SettingsChoice MenuWindow::ControlsChoice() const {
    SettingsChoice choice;
    for (int i = 0; i < kSettingsListCount; ++i)
        choice.positions[static_cast<size_t>(i)] = Combo1(i)->currentIndex();
    // A partially checked box counts as on.
    choice.soundOn = check1_->checkState() != Qt::Unchecked;
    return choice;
}

void MenuWindow::ShowChoice(const SettingsChoice& choice) {
    for (int i = 0; i < kSettingsListCount; ++i)
        Combo1(i)->setCurrentIndex(choice.positions[static_cast<size_t>(i)]);
    check1_->setChecked(choice.soundOn);
}

void MenuWindow::LoadSettings() {
    // Replaces the whole record, progress included, and sets the controls from it.
    settings = ReadSettingsFile(ResolveFileName(playerFolder_, kSettingsFileName));
    ShowChoice(ChoiceFromRecord(settings));
}

void MenuWindow::SaveSettings() {
    SaveSettingsWith(nullptr);
}

void MenuWindow::SaveSettingsWith(const std::function<void(SettingsRecord&)>& change) {
    // The game may have stored progress since the record was read: the progress fields are
    // taken from the file as it is now, the choices from the controls.
    const SettingsReadResult read = ReadSettings(ResolveFileName(playerFolder_, kSettingsFileName));
    settings = read.record;
    StoreChoice(ControlsChoice(), settings);
    // Runs after StoreChoice, so it can override any field the controls set.
    if (change)
        change(settings);
    // A file that exists but cannot be read holds progress we cannot see: it is never replaced.
    std::string error = read.message;
    if (!read.savable() ||
        !WriteSettingsFile(ResolveFileName(playerFolder_, kSettingsFileName), settings, &error))
        dialogs_.Message("Nastavení nelze uložit: " + error, "", DialogIcon::Critical, DialogButtons::Ok);
}

void MenuWindow::ResetSettings() {
    // Shows the defaults and saves them at once; StoreChoice keeps the progress fields, so only
    // the lists and the sound box change.
    ShowChoice(DefaultChoice());
    SaveSettings();
}

void MenuWindow::ShowControlsHelp() {
    dialogs_.Message("Pohyb: Klávesnicové šipky \r\n"
                     "Rozhílžení: SHIFT + Šipky\r\n"
                     "Teleportace: ENTER\r\n"
                     "Položení Kelmotovky a spláchnutí: SPACE\r\n"
                     "Konec: ESC",
                     "Ovládání KelmotMana", DialogIcon::Information, DialogButtons::Ok);
}

void MenuWindow::BuildScoreText(int item) {
    // Reloads so that scores the game stored since start are shown; menu:: picks the free
    // function, which the member's name would otherwise hide.
    LoadSettings();
    SetItemCaption(item, menu::BuildScoreText(settings));
}

} // namespace kelmot::menu
