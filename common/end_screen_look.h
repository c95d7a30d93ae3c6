// The score strip of the end screens: where it lies and how it looks. The painted end pictures
// leave this strip to it and the game draws its score label there in these colours.
#pragma once

#include <cstdint>

namespace kelmot {

struct StripColour {
    uint8_t r, g, b;
};

// The label on the right of the end screen: left, top, width, height in scene pixels.
inline constexpr int32_t kScoreStripLeft = 460;
inline constexpr int32_t kScoreStripTop = 0;
inline constexpr int32_t kScoreStripWidth = 180;
inline constexpr int32_t kScoreStripHeight = 480;

inline constexpr StripColour kStripPaper{246, 243, 232}; // the strip's ground: warm paper
inline constexpr StripColour kStripInk{43, 34, 51};      // its text, and the rule left of it
inline constexpr StripColour kStripFrame{205, 192, 162}; // a thin frame inside the paper
inline constexpr int32_t kStripRuleWidth = 4;            // the dark rule the pictures paint left of it
inline constexpr int32_t kStripFrameInset = 8;           // from the strip's edges to the frame
inline constexpr int32_t kStripPadding = 18;             // from the strip's edges to the text
// The pictures' lettering (DejaVu Sans, bold), so the score reads as part of the picture.
inline constexpr const char* kStripFontPattern = "DejaVu Sans:bold";
inline constexpr int32_t kStripFontPixels = 15;

} // namespace kelmot
