// A menu window in a folder of its own, with scripted dialogs, a recording game launcher and
// a recording screen mode.
#pragma once

#include "common/settings.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "menu/fake/recording_screen_mode.h"
#include "menu/menu_window.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <memory>
#include <string>

namespace kelmot::menu {

struct MenuRig {
    kelmot::testing::TempDir dir;
    std::filesystem::path programs = dir.path() / "bin";
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    RecordingScreenMode screenMode;
    std::unique_ptr<MenuWindow> window;

    // Creates the window; `load` runs Form_Load as the program does.
    explicit MenuRig(bool load = true) {
        Create();
        if (load)
            window->Form_Load();
    }
    void Create() {
        window = std::make_unique<MenuWindow>(dialogs, launcher, screenMode, programs, dir.path());
        window->slideMilliseconds = 0;
    }

    MenuWindow& w() { return *window; }

    void WriteSettings(const SettingsRecord& record) const {
        const auto bytes = EncodeSettings(record);
        dir.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
    }
    SettingsRecord ReadSettings() const { return DecodeSettings(dir.Read(kSettingsFileName)); }
    std::string SettingsBytes() const { return dir.Read(kSettingsFileName); }

    // A 640 × 480 picture of one colour.
    void WritePicture(const std::string& name, QColor colour) const {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString((dir / name).string()), "BMP");
    }

    // Shows the window and makes it the active one, so the keyboard focus works as on a desktop.
    void ShowActive() {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
};

} // namespace kelmot::menu
