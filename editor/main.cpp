// kelmotedit: the level editor of the user level 99.
#include "common/data_paths.h"
#include "desktop/no_display.h"
#include "desktop/process_launcher.h"
#include "desktop/qt_dialogs.h"
#include "editor/editor_window.h"

#include <QApplication>
#include <string>

int main(int argc, char** argv) {
    // The tile pictures are read from the data folder; level99.ZQT is the player's.
    const kelmot::DataPaths paths =
        kelmot::DataPaths::EnterForRunningProgram(argc > 0 ? argv[0] : nullptr, "kelmotedit");
    kelmot::InstallNoDisplayHandler("Editor");
    QApplication app(argc, argv);
    kelmot::QtDialogs dialogs(nullptr);
    kelmot::ProcessGameLauncher launcher;
    kelmot::editor::EditorWindow window(dialogs, launcher, paths.dataFolder(), paths.programFolder(),
                                        paths.playerFolder());
    dialogs.SetParent(&window);
    window.Form_Load();
    return app.exec();
}
