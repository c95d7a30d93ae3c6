// The full-screen pictures of the menu, the story and the end of a game.
#pragma once

#include "common/media_files.h"

#include <QImage>
#include <QString>

namespace kelmot::art {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Names of every picture PaintScreen knows.
inline constexpr auto& kScreenNames = kScreenPictures;

// The 640 x 480 picture of one of kScreenNames (compared without regard to case).
// An unknown name gives a null image.
QImage PaintScreen(const QString& fileName);

} // namespace kelmot::art
