#include "game/game.h"

namespace kelmot {

// After the media are released. The score, the record and the saving of progress of a
// finished level are still to come; the pictures and the arming of the end screen are here.
void Game::EndOfGame() {
    switch (endState) {
    case EndCompleted:
        if (levelNumber == 10) {
            window.SetPicture("final.bmp");
            window.SetLabelVisible(false);
        } else {
            window.SetPicture("success.bmp");
        }
        window.ServeMessages();
        ArmEndScreen();
        break;
    case EndCaught:
        window.SetPicture("catched.bmp");
        ArmEndScreen();
        break;
    default:
        CloseWindow();
        break;
    }
}

void Game::ArmEndScreen() {
    clock.WaitOneSecond();
    endScreenReady = true;
}

} // namespace kelmot
