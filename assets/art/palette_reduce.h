// Reduces truecolour art to a fixed number of palette colours (median cut, then a few rounds
// of refinement), for the 256-colour sprite sheet.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace kelmot::art {

// Chooses up to `count` colours for the pixels of `image` whose colour is not `skip`.
QList<QRgb> ChoosePalette(const QImage& image, QRgb skip, int count);

// Index into `palette` of the colour nearest to `c`.
int NearestIndex(const QList<QRgb>& palette, QRgb c);

} // namespace kelmot::art
