// kelmot: plays one level. Started by the menu as "kelmot ZQnn".
#include "common/data_paths.h"
#include "game/game.h"
#include "game/sdl/sdl_game_window.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sdl_sprite_device.h"
#include "game/system_clock.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // The media are opened by bare names in the data folder; the settings and the user level
    // are the player's.
    const kelmot::DataPaths paths =
        kelmot::DataPaths::EnterForRunningProgram(argc > 0 ? argv[0] : nullptr, "kelmot");
    // The program's argument string, as one line.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }

    kelmot::SdlScreen screen;
    kelmot::SdlSpriteDevice device(screen);
    kelmot::SdlGameWindow window(screen);
    kelmot::SystemClock clock;
    kelmot::Game game(device, window, clock, ".", paths.playerFolder());

    // Nothing can be shown without a display, not even a message: said on the terminal.
    if (!screen.EnsureVideo()) {
        std::fputs("CHYBA: Hru nelze zobrazit: není k dispozici žádná obrazovka (X11 ani Wayland).\n"
                   "Spusťte ji na ploše, nebo pro zkoušky nastavte SDL_VIDEODRIVER.\n",
                   stderr);
        return 1;
    }

    game.Form_Load(commandLine);
    if (!game.WindowClosed()) {
        window.Show();
        game.Form_Activate();
    }
    while (!game.WindowClosed()) {
        const int key = window.NextKeyPress();
        if (key < 0)
            break;
        game.Form_KeyPress(key);
    }
    return game.ExitCode();
}
