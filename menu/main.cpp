// kelmotmenu: the program the player starts. Covers the screen with the menu, whose pages
// lead to the story, the settings, the scores, the authors and the levels of the game.
#include "common/data_paths.h"
#include "desktop/no_display.h"
#include "desktop/process_launcher.h"
#include "desktop/qt_dialogs.h"
#include "menu/menu_window.h"
#include "menu/screen_mode.h"

#include <QApplication>
#include <string>

int main(int argc, char** argv) {
    // The game is started from the programs' folder; it finds the same data and player's
    // folders as the menu, so both read and write the same settings file.
    const kelmot::DataPaths paths =
        kelmot::DataPaths::EnterForRunningProgram(argc > 0 ? argv[0] : nullptr, "kelmotmenu");
    kelmot::InstallNoDisplayHandler("Menu");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KelmotMan"));

    kelmot::QtDialogs dialogs(nullptr);
    kelmot::ProcessGameLauncher launcher;
    kelmot::menu::DesktopScreenMode screenMode;
    kelmot::menu::MenuWindow window(dialogs, launcher, screenMode, paths.programFolder(), paths.dataFolder(),
                                    paths.playerFolder());
    dialogs.SetParent(&window);
    window.Form_Load();
    window.SetFullScreen(true);
    return QApplication::exec();
}
