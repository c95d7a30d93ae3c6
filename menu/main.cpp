// kelmotmenu: the program the player starts. Covers the screen with the menu, whose pages
// lead to the story, the settings, the scores, the authors and the levels of the game.
#include "common/file_io.h"
#include "desktop/process_launcher.h"
#include "desktop/qt_dialogs.h"
#include "menu/menu_window.h"
#include "menu/screen_mode.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    kelmot::EnterExecutableFolder(argc > 0 ? argv[0] : nullptr);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KelmotMan"));

    kelmot::QtDialogs dialogs(nullptr);
    kelmot::ProcessGameLauncher launcher;
    kelmot::menu::DesktopScreenMode screenMode;
    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    std::error_code ec;
    const std::filesystem::path dataFolder = std::filesystem::current_path(ec);

    kelmot::menu::MenuWindow window(dialogs, launcher, screenMode, programFolder, dataFolder);
    dialogs.SetParent(&window);
    window.Form_Load();
    window.SetFullScreen(true);
    return QApplication::exec();
}
