#include "game/sdl/pixel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelmot {

void FillRow(uint32_t* out, int n, uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
#endif
    for (; i < n; ++i)
        out[i] = value;
}

void CopyFlaggedRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n, uint32_t flag) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i f = _mm_set1_epi32(static_cast<int>(flag));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(s, f), zero); // all ones where transparent
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, s)));
    }
#endif
    for (; i < n; ++i)
        if ((in[i] & flag) != 0)
            out[i] = in[i];
}

void DoubleRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_unpacklo_epi32(s, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 4), _mm_unpackhi_epi32(s, s));
    }
#endif
    for (; i < n; ++i)
        out[2 * i] = out[2 * i + 1] = in[i];
}

void NineForFourRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n) {
    for (int i = 0; i + 4 <= n; i += 4, out += 9) {
#if defined(__SSE2__)
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 0, 0)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_shuffle_epi32(s, _MM_SHUFFLE(3, 2, 2, 1)));
        out[8] = in[i + 3];
#else
        out[0] = out[1] = out[2] = in[i];
        out[3] = out[4] = in[i + 1];
        out[5] = out[6] = in[i + 2];
        out[7] = out[8] = in[i + 3];
#endif
    }
}

} // namespace kelmot
