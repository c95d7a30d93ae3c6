// The briefing of a level and the start of the game.
#include "menu/menu_window.h"

namespace kelmot::menu {

void MenuWindow::ShowBriefing() {
    // Restores the full-scene rect before showing, so the picture covers the whole scene at the
    // present scale.
    layout_.SetRect(picture2_, QRect(0, 0, kSceneWidth, kSceneHeight));
    QString text = QString::fromStdString(ReadBriefing(dataFolder_, chosenLevel).text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label3_->setText(text);
    // Applied after the text changes: the label grows down, so its height is measured again from
    // the new text.
    layout_.Apply(label3_);
    picture2_->show();
    picture2_->raise();
    picture3_->raise(); // the intro stays above everything
    picture2_->setFocus(Qt::OtherFocusReason);
}

// Any key but Escape starts the chosen level; in both cases the briefing closes and the keyboard
// returns to the window.
void MenuWindow::Picture2_KeyPress(int code) {
    if (code != KeyEscape)
        StartGame();
    picture2_->hide();
    setFocus(Qt::OtherFocusReason);
    WriteStateFile();
}

void MenuWindow::StartGame() {
    std::string error;
    if (!launcher_.Start(GameCommandFor(programFolder_, dataFolder_, chosenLevel), &error))
        dialogs_.Message(error.empty() ? std::string("Hru nelze spustit.") : error, "", DialogIcon::Critical,
                         DialogButtons::Ok);
}

} // namespace kelmot::menu
