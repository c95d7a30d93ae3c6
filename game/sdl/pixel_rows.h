// The inner loops of the software scene over rows of 32-bit pixels: filling, copying a sprite
// row with its transparent pixels left out, and widening a row for the upscale. SSE2 where the
// processor has it (every x86-64 does), AVX2 for the widening where the processor has that,
// plain loops elsewhere; all give the same pixels.
#pragma once

#include <cstdint>

namespace kelmot {

// n pixels of `value`.
void FillRow(uint32_t* out, int n, uint32_t value);
// Copies the n pixels of `in` that have a bit of `flag` set; the others keep what `out` had.
void CopyFlaggedRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n, uint32_t flag);
// Each of the n pixels of `in` twice: 2n pixels, written to `out` and, when not null, the
// same again to `out2` (the next row of a 2× picture).
void DoubleRow(uint32_t* __restrict out, uint32_t* __restrict out2, const uint32_t* __restrict in, int n);
// Each group of 4 pixels of `in` as 9: the first 3 times, the others twice (a 2.25× widening);
// n is a multiple of 4, 9n/4 pixels are written.
void NineForFourRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n);

} // namespace kelmot
