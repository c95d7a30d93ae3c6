// A sprite sheet for tests and trial runs: every frame of the game's sprites is a coloured
// square with its number, inset by 4 pixels so that its border shows the key colour.
#pragma once

#include <cstdint>
#include <string>

namespace kelmot::testing {

// Writes the sheet as a PNG: truecolour with the key colour RGB(214, 207, 214), or with
// `paletted` an 8-bit palette picture whose index 248 is the key colour.
bool WriteTestSheet(const std::string& path, bool paletted);

// The colour (0xRRGGBB) the test sheet paints inside frame `frame` of sprite `sprite`.
uint32_t TestSheetColour(int sprite, int frame);

// The key colour of the truecolour sheet.
inline constexpr uint32_t kTestKeyRgb = 0xD6CFD6;
// What the palette picture holds at its key index 248 (its own colour, never drawn).
inline constexpr uint32_t kTestPaletteKeyRgb = 0x102030;

} // namespace kelmot::testing
