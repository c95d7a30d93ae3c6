/*
 * Row kernels for the software scene: each public function runs a wide loop first and returns or
 * keeps how many pixels it handled. The next, narrower loop carries on from that count, ending in
 * a scalar loop for the rest. AVX2 bodies are compiled per function with gnu::target and chosen at
 * run time, so a build without AVX2 flags still uses them when the processor has it.
 */
#include "game/sdl/pixel_rows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelmot {

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Turns on the run-time AVX2 branches inside the public functions below.
#define KELMOT_AVX2_ROWS 1
// Stores 8 pixels; `Stream` writes past the caches (the picture goes to the window system,
// not back to us), which needs 32-byte aligned addresses.
template <bool Stream>
[[gnu::target("avx2")]] inline void Store8(uint32_t* out, __m256i v) {
    if constexpr (Stream)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out), v);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
}

// Handles 16 input pixels per pass, writing 32 to each output row, and returns how many inputs it
// covered; the caller's loops do the remainder.
template <bool Stream, bool Both>
[[gnu::target("avx2")]] int DoubleRowAvx2(uint32_t* __restrict out, uint32_t* __restrict out2,
                                          const uint32_t* __restrict in, int n) {
    // Permutation indices that repeat lanes 0..3 (low) and 4..7 (high) twice each, giving s0 s0 s1
    // s1 ... from one 8-pixel load.
    const __m256i low = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i high = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 8));
        const __m256i a = _mm256_permutevar8x32_epi32(s, low), b = _mm256_permutevar8x32_epi32(s, high);
        const __m256i c = _mm256_permutevar8x32_epi32(t, low), d = _mm256_permutevar8x32_epi32(t, high);
        Store8<Stream>(out + 2 * i, a);
        Store8<Stream>(out + 2 * i + 8, b);
        Store8<Stream>(out + 2 * i + 16, c);
        Store8<Stream>(out + 2 * i + 24, d);
        if constexpr (Both) {
            Store8<Stream>(out2 + 2 * i, a);
            Store8<Stream>(out2 + 2 * i + 8, b);
            Store8<Stream>(out2 + 2 * i + 16, c);
            Store8<Stream>(out2 + 2 * i + 24, d);
        }
    }
    // Non-temporal stores are weakly ordered; the fence makes them visible before anything written
    // after the return.
    if constexpr (Stream)
        _mm_sfence();
    return i;
}

// Streams only when every destination is 32-byte aligned. Each pass advances the outputs by 32
// pixels (128 bytes), so an aligned start keeps every store aligned.
[[gnu::target("avx2")]] int DoubleRowAvx2(uint32_t* __restrict out, uint32_t* __restrict out2,
                                          const uint32_t* __restrict in, int n) {
    const auto aligned = [](const void* p) { return (reinterpret_cast<uintptr_t>(p) & 31) == 0; };
    if (aligned(out) && (!out2 || aligned(out2)))
        return out2 ? DoubleRowAvx2<true, true>(out, out2, in, n)
                    : DoubleRowAvx2<true, false>(out, out2, in, n);
    return out2 ? DoubleRowAvx2<false, true>(out, out2, in, n)
                : DoubleRowAvx2<false, false>(out, out2, in, n);
}

// Takes 8 pixels per pass; blendv takes the old out pixel where keep is all ones, that is where
// the source has no bit of flag.
[[gnu::target("avx2")]] int CopyFlaggedRowAvx2(uint32_t* __restrict out, const uint32_t* __restrict in, int n,
                                               uint32_t flag) {
    const __m256i f = _mm256_set1_epi32(static_cast<int>(flag));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        const __m256i keep = _mm256_cmpeq_epi32(_mm256_and_si256(s, f), zero); // all ones where transparent
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(s, d, keep));
    }
    return i;
}

// Groups of 8 pixels as 18 (3, 2, 2, 2, 3, 2, 2, 2 times).
[[gnu::target("avx2")]] int NineForFourRowAvx2(uint32_t* __restrict out, const uint32_t* __restrict in,
                                               int n) {
    // The first store gets in0 three times, then in1 and in2 twice and in3 once; the second gets
    // in3, in4 three times, then in5 and in6 twice; out[16..17] give in7 twice. That makes 18
    // outputs per 8 inputs.
    const __m256i first = _mm256_setr_epi32(0, 0, 0, 1, 1, 2, 2, 3);
    const __m256i second = _mm256_setr_epi32(3, 4, 4, 4, 5, 5, 6, 6);
    int i = 0;
    for (; i + 8 <= n; i += 8, out += 18) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permutevar8x32_epi32(s, first));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), _mm256_permutevar8x32_epi32(s, second));
        out[16] = out[17] = in[i + 7];
    }
    return i;
}

// Asked once; the function-local static is initialised thread-safely and then reused.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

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

// The loops chain on i: for n = 21, AVX2 does 16 pixels, SSE2 does 4 and the scalar loop 1.
void CopyFlaggedRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n, uint32_t flag) {
    int i = 0;
#if defined(KELMOT_AVX2_ROWS)
    if (HasAvx2())
        i = CopyFlaggedRowAvx2(out, in, n, flag);
#endif
#if defined(__SSE2__)
    // SSE2 has no blendv, so the same selection is built from and, andnot and or.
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

// For n = 37, AVX2 covers 32 pixels, SSE2 covers 4 and the scalar loop the last one; out2 may be
// null at every stage.
void DoubleRow(uint32_t* __restrict out, uint32_t* __restrict out2, const uint32_t* __restrict in, int n) {
    int i = 0;
#if defined(KELMOT_AVX2_ROWS)
    if (HasAvx2())
        i = DoubleRowAvx2(out, out2, in, n);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Unpacking s with itself interleaves each lane twice: s0 s0 s1 s1 and s2 s2 s3 s3.
        const __m128i a = _mm_unpacklo_epi32(s, s), b = _mm_unpackhi_epi32(s, s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 4), b);
        if (out2) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out2 + 2 * i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out2 + 2 * i + 4), b);
        }
    }
#endif
    for (; i < n; ++i) {
        out[2 * i] = out[2 * i + 1] = in[i];
        if (out2)
            out2[2 * i] = out2[2 * i + 1] = in[i];
    }
}

void NineForFourRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n) {
    int i = 0;
#if defined(KELMOT_AVX2_ROWS)
    if (HasAvx2()) {
        i = NineForFourRowAvx2(out, in, n);
        // The AVX2 helper advanced only its own copy of out, so it is moved here by 9 per 4
        // inputs: i = 640 moves it 1440 pixels.
        out += i / 4 * 9;
    }
#endif
    // Pixels past the last whole group of 4 are not written, which is why the header requires n to
    // be a multiple of 4.
    for (; i + 4 <= n; i += 4, out += 9) {
#if defined(__SSE2__)
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // _MM_SHUFFLE(1,0,0,0) gives s0 s0 s0 s1 and (3,2,2,1) gives s1 s2 s2 s3; out[8] finishes
        // s3's second copy.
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
