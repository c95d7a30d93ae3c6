// How the 640 × 480 scene of the menu and of the game's own boxes grows on a screen.
#pragma once

namespace kelmot {

// The factor by which the 640 × 480 scene fills an area of `width` × `height` pixels: the
// largest whole number that fits where the area holds at least twice the scene, else the
// exact (fractional) fit; 1 for an area of no size.
double SceneScaleFor(int width, int height);

} // namespace kelmot
