// kelmotedit: the level editor of the user level 99, run in the folder of its data.
#include "common/file_io.h"
#include "desktop/process_launcher.h"
#include "desktop/qt_dialogs.h"
#include "editor/editor_window.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char** argv) {
    kelmot::EnterExecutableFolder(argc > 0 ? argv[0] : nullptr);
    QApplication app(argc, argv);
    const std::filesystem::path folder = std::filesystem::current_path();
    kelmot::QtDialogs dialogs(nullptr);
    kelmot::ProcessGameLauncher launcher;
    kelmot::editor::EditorWindow window(dialogs, launcher, folder, folder);
    dialogs.SetParent(&window);
    window.Form_Load();
    return app.exec();
}
