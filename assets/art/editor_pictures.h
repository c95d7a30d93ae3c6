// The editor's pictures: its tile sheet and the pictures on its palette buttons.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kelmot::art {

inline constexpr int kEditPicColumns = 10;
inline constexpr int kEditPicRows = 14;

// Frame of an actor that the editor shows for it: standing, facing down.
inline constexpr int kStandingFrame = 72;

// The editor's tile sheet, 640 x 896: cell c holds the picture of code c, the hero and the
// three enemy kinds standing on floor at 135..138.
QImage PaintEditPic();

struct PalettePicture {
    QString fileName; // "pal_<code>.png", or "pal_room<letter>.png" for a room button
    QImage image;
};

// The pictures of the editor's 26 palette buttons: 48 x 48, 64 x 64 for the two bins and the
// puddle; a room button shows its whole room, scaled down, on the palette's background.
std::vector<PalettePicture> PaintPalettePictures();

} // namespace kelmot::art
