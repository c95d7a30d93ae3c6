// The size of the game's own drawn message box on a screen: it grows with the scene, by the
// factor the 640 × 480 scene is scaled with on the menu's screen (the largest whole number
// that fits, a fractional fit only on a screen smaller than twice the scene).
#pragma once

namespace kelmot {

// The box's measures in screen pixels.
struct MessageBoxLook {
    int fontPixels = 15;   // the text's and the button's letters
    int padding = 24;      // from the box's sides to the text
    int top = 22;          // from the box's top to the first line
    int minWidth = 240;    // the narrowest box
    int buttonWidth = 80;  // the OK button
    int buttonHeight = 28; //
    int buttonBottom = 44; // from the box's bottom to the button's top
    int below = 90;        // the box's height beyond its text
    int sign = 28;         // the error sign's side, at (sign gap, sign gap)
    int signGap = 20;      //
    int signRoom = 40;     // the room the sign takes left of the text
};

// The box's measures on a screen of `width` × `height` pixels (those at scale 1 are the
// defaults above); the letters never smaller than 10 pixels.
MessageBoxLook MessageBoxLookFor(int width, int height);

} // namespace kelmot
