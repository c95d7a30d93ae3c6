// The palette: 26 objects in the order of the column, each with its button's index (the
// object number drawing places), caption and picture file in the data folder.
#pragma once

#include <array>

namespace kelmot::editor {

struct PaletteEntry {
    int index;           // the object number: a code, or 1 wall, 2..9 rooms A..H
    const char* caption; // UTF-8
    const char* picture; // file name of the button's picture
};

inline constexpr int kPaletteCount = 26;
inline constexpr std::array<PaletteEntry, kPaletteCount> kPalette{{
    {0, "Podlaha", "pal_0.png"},        {1, "Zeď", "pal_1.png"},
    {23, "Židle", "pal_23.png"},        {24, "Stolek", "pal_24.png"},
    {25, "Bedna", "pal_25.png"},        {26, "Květináč", "pal_26.png"},
    {134, "WC", "pal_134.png"},         {27, "Koš A", "pal_27.png"},
    {28, "Koš B", "pal_28.png"},        {29, "Louže", "pal_29.png"},
    {124, "Peníze", "pal_124.png"},     {125, "Teleport", "pal_125.png"},
    {126, "Život", "pal_126.png"},      {127, "Exit", "pal_127.png"},
    {2, "Místnost A", "pal_roomA.png"}, {3, "Místnost B", "pal_roomB.png"},
    {4, "Místnost C", "pal_roomC.png"}, {5, "Místnost D", "pal_roomD.png"},
    {6, "Místnost E", "pal_roomE.png"}, {7, "Místnost F", "pal_roomF.png"},
    {8, "Místnost G", "pal_roomG.png"}, {9, "Místnost H", "pal_roomH.png"},
    {135, "Hrdina", "pal_135.png"},     {136, "Boss", "pal_136.png"},
    {137, "Stráž", "pal_137.png"},      {138, "Secret :)", "pal_138.png"},
}};

// Position in the column of the button with `index`, or -1.
constexpr int PalettePosition(int index) {
    for (int k = 0; k < kPaletteCount; ++k)
        if (kPalette[static_cast<size_t>(k)].index == index)
            return k;
    return -1;
}

} // namespace kelmot::editor
