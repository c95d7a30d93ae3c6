// An overview of the whole game art on one picture: every tile frame and every actor frame,
// each with its frame number, then the markers and the status strip.
#pragma once

#include <QImage>

namespace kelmot::art {

QImage PaintContactSheet();

} // namespace kelmot::art
