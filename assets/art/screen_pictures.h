// One function per full-screen picture; PaintScreen picks them by file name.
#pragma once

#include <QImage>

namespace kelmot::art::screens {

// Menu pictures (screen_menu_pictures.cpp).
QImage MenuPicture();
QImage IntroPicture();
QImage BriefingPicture();

// The three pages of the story (screen_story_pictures.cpp).
QImage StoryPicture(int page); // 1..3

// End screens of the game (screen_end_pictures.cpp).
QImage SuccessPicture();
QImage FinalPicture();
QImage CaughtPicture();

} // namespace kelmot::art::screens
