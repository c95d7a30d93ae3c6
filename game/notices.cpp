#include "game/game.h"

namespace kelmot {

void Game::ShowNotice(std::string_view text) {
    noticeText = std::string(text);
    // Frames run on every frameDiv-th pass, so the notice lasts as long at every speed.
    noticeFrames = kNoticePasses / (frameDiv > 0 ? frameDiv : 1);
}

void Game::DrawPlayNotice() {
    if (noticeFrames <= 0)
        return;
    device.DrawNotice(noticeText, NoticeKind::Play);
    noticeFrames -= 1;
}

} // namespace kelmot
