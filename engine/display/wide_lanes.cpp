#include "engine/display/wide_lanes.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define GULLYWUMP_WIDE_LANES 1
#endif

namespace gullywump::painting {
namespace {

bool isWideAllowed = true;

#ifdef GULLYWUMP_WIDE_LANES

/// Lanes 0 to 7 with bits 0 to 15 of `one`, and 8 to 15 with those of `other`.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i lanesOf(std::int64_t one,
                                                                   std::int64_t other) {
    const auto a = static_cast<short>(one);
    const auto b = static_cast<short>(other);
    return _mm256_setr_epi16(a, a, a, a, a, a, a, a, b, b, b, b, b, b, b, b);
}

/// The two texels from `left` on, in the low 64 bits. No lambda: it would not take the target.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i twoTexels(const std::uint32_t* left) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(left));
}

/// `from` mixed `toward` out of 256 of the way to `to`, in each 16-bit lane: the pairs' sum
/// (from × (256 − toward) + to × toward + 128) / 256.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixToward(__m256i from, __m256i to,
                                                                     __m256i toward) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), toward);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(from, rest),
                                                               _mm256_mullo_epi16(to, toward)),
                                              _mm256_set1_epi16(128)),
                             8);
}

/// `bilinearTwo`'s sums for the pixels whose samples are at `one` and `other`, their weights out
/// of 256 in `across` and `down`, each pixel's in its half of the lanes: each pixel's colour,
/// twice, in its half.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i mixTwo(
    const Picture& picture, std::int64_t oneU, std::int64_t oneV, std::int64_t otherU,
    std::int64_t otherV, __m256i across, __m256i down) {
    const std::uint32_t* one = picture.row(static_cast<int>(oneV >> 16)) + (oneU >> 16);
    const std::uint32_t* other = picture.row(static_cast<int>(otherV >> 16)) + (otherU >> 16);
    // Each pixel's left texel in four lanes, then its right, one pixel in each 128 bits.
    const __m256i upper =
        _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(twoTexels(one), twoTexels(other)));
    const __m256i lower = _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(twoTexels(one + picture.nextRow), twoTexels(other + picture.nextRow)));
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i column = mixToward(upper, lower, down);
    // The left texel's weight, 256 less the right one's, in the first four lanes of each pixel.
    const __m256i weights = _mm256_blend_epi16(across, _mm256_sub_epi16(whole, across), 0x0F);
    const __m256i sides = _mm256_mullo_epi16(column, weights);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(sides, _mm256_shuffle_epi32(sides, 0x4E)), half), 8);
}

/// `sampleBilinearInFours`, where there are the lanes.
[[gnu::target("avx2")]] int sampleFours(const Picture& picture, std::int64_t u, std::int64_t v,
                                        std::int64_t du, std::int64_t dv, int count,
                                        std::uint32_t* samples) {
    // The weights, bits 8 to 15 of u and v, stepped in 16-bit lanes as `sampleBilinear` steps
    // them, for the first pair of each four and the second.
    __m256i acrossFirst = lanesOf(u, u + du);
    __m256i acrossSecond = lanesOf(u + 2 * du, u + 3 * du);
    __m256i downFirst = lanesOf(v, v + dv);
    __m256i downSecond = lanesOf(v + 2 * dv, v + 3 * dv);
    const __m256i acrossStep = lanesOf(4 * du, 4 * du);
    const __m256i downStep = lanesOf(4 * dv, 4 * dv);
    // The four colours' places once packed: the first pair's in 32-bit lanes 0 and 4, the second's
    // in 2 and 6.
    const __m256i order = _mm256_setr_epi32(0, 4, 2, 6, 1, 5, 3, 7);
    int i = 0;
    for (; i + 4 <= count; i += 4, u += 4 * du, v += 4 * dv) {
        const __m256i first =
            mixTwo(picture, u, v, u + du, v + dv, _mm256_srli_epi16(acrossFirst, 8),
                   _mm256_srli_epi16(downFirst, 8));
        const __m256i second =
            mixTwo(picture, u + 2 * du, v + 2 * dv, u + 3 * du, v + 3 * dv,
                   _mm256_srli_epi16(acrossSecond, 8), _mm256_srli_epi16(downSecond, 8));
        const __m256i colours =
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(first, second), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + i), _mm256_castsi256_si128(colours));
        acrossFirst = _mm256_add_epi16(acrossFirst, acrossStep);
        acrossSecond = _mm256_add_epi16(acrossSecond, acrossStep);
        downFirst = _mm256_add_epi16(downFirst, downStep);
        downSecond = _mm256_add_epi16(downSecond, downStep);
    }
    return i;
}

/// `mixDownInFours`, where there are the lanes.
[[gnu::target("avx2")]] int mixDownFours(const std::uint32_t* upper, const std::uint32_t* lower,
                                         std::uint16_t below, int count, std::uint16_t* columns,
                                         std::uint32_t& seen) {
    const __m256i belows = _mm256_set1_epi16(static_cast<short>(below));
    __m128i seenTexels = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i upperFour = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
        const __m128i lowerFour = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
        seenTexels = _mm_or_si128(seenTexels, _mm_or_si128(upperFour, lowerFour));
        const __m256i mixed =
            mixToward(_mm256_cvtepu8_epi16(upperFour), _mm256_cvtepu8_epi16(lowerFour), belows);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(columns + 4 * i), mixed);
    }
    seenTexels = _mm_or_si128(seenTexels, _mm_srli_si128(seenTexels, 8));
    seenTexels = _mm_or_si128(seenTexels, _mm_srli_si128(seenTexels, 4));
    seen |= static_cast<std::uint32_t>(_mm_cvtsi128_si32(seenTexels));
    return i;
}

/// The eight 16-bit lanes from `first` on. No lambda, as above.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i eightLanes(const std::uint16_t* first) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
}

/// `mixAcrossInFours`, where there are the lanes.
[[gnu::target("avx2")]] int mixAcrossFours(const std::uint16_t* columns, const int* left,
                                           const std::uint16_t* toward, int count,
                                           std::uint32_t* samples) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Each pixel's left texel in the low 64 bits of its pair, its right in the high.
        const __m128i first = eightLanes(columns + left[i]);
        const __m128i second = eightLanes(columns + left[i + 1]);
        const __m128i third = eightLanes(columns + left[i + 2]);
        const __m128i fourth = eightLanes(columns + left[i + 3]);
        const __m256i lefts =
            _mm256_set_m128i(_mm_unpacklo_epi64(third, fourth), _mm_unpacklo_epi64(first, second));
        const __m256i rights =
            _mm256_set_m128i(_mm_unpackhi_epi64(third, fourth), _mm_unpackhi_epi64(first, second));
        const __m256i towards =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(toward + 4 * i));
        const __m256i mixed = mixToward(lefts, rights, towards);
        // Packed within each 128 bits: the first two pixels in the low 64 bits, the last two in
        // those of the high half.
        const __m256i colours = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(samples + i), _mm256_castsi256_si128(colours));
    }
    return i;
}

/// x / 255, rounded, in each lane, as `divide255`.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i divide255(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

/// Four pixels, a channel in each 16-bit lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i fourPixels(const std::uint32_t* four) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(four)));
}

/// `paintRun`'s blend of four colours over four pixels, their channels in 16-bit lanes.
template <bool isTinted>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i blendFour(__m256i colour, __m256i target,
                                                                     __m256i tint) {
    if constexpr (isTinted) colour = divide255(_mm256_mullo_epi16(colour, tint));
    // Each pixel's alpha, the fourth of its 16-bit lanes, in all four.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i alpha = _mm256_shuffle_epi8(colour, alphas);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return divide255(
        _mm256_add_epi16(_mm256_mullo_epi16(colour, alpha), _mm256_mullo_epi16(target, rest)));
}

/// `blendInEights`, where there are the lanes.
template <bool isTinted>
[[gnu::target("avx2")]] int blendEights(const std::uint32_t* from, std::uint32_t* to, int count,
                                        const std::uint16_t* tinting) {
    const __m256i tint =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tinting)));
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        if (_mm256_testz_si256(source, alphaBytes)) continue;  // Clear, as `paintRun` skips.
        // Opaque throughout, as most of a picture within its outline is: the blend is a copy.
        if (!isTinted && _mm256_testc_si256(source, alphaBytes)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), source);
            continue;
        }
        const __m256i first = blendFour<isTinted>(fourPixels(from + i), fourPixels(to + i), tint);
        const __m256i second =
            blendFour<isTinted>(fourPixels(from + i + 4), fourPixels(to + i + 4), tint);
        // Packing works within each 128 bits, so the pixels come out two by two as 0, 1, 4, 5,
        // 2, 3, 6 and 7, and are put back in order.
        const __m256i both = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), both);
    }
    return i;
}

#endif

}  // namespace

bool hasWideLanes() {
#ifdef GULLYWUMP_WIDE_LANES
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

int sampleBilinearInFours(const Picture& picture, std::int64_t u, std::int64_t v, std::int64_t du,
                          std::int64_t dv, int count, std::uint32_t* samples) {
#ifdef GULLYWUMP_WIDE_LANES
    if (isWideAllowed && hasWideLanes()) return sampleFours(picture, u, v, du, dv, count, samples);
#endif
    return 0;
}

int mixDownInFours(const std::uint32_t* upper, const std::uint32_t* lower, std::uint16_t below,
                   int count, std::uint16_t* columns, std::uint32_t& seen) {
#ifdef GULLYWUMP_WIDE_LANES
    if (isWideAllowed && hasWideLanes())
        return mixDownFours(upper, lower, below, count, columns, seen);
#endif
    return 0;
}

int mixAcrossInFours(const std::uint16_t* columns, const int* left, const std::uint16_t* toward,
                     int count, std::uint32_t* samples) {
#ifdef GULLYWUMP_WIDE_LANES
    if (isWideAllowed && hasWideLanes())
        return mixAcrossFours(columns, left, toward, count, samples);
#endif
    return 0;
}

int blendInEights(const std::uint32_t* from, std::uint32_t* to, int count, bool isTinted,
                  const std::uint16_t* tint) {
#ifdef GULLYWUMP_WIDE_LANES
    if (isWideAllowed && hasWideLanes()) {
        return isTinted ? blendEights<true>(from, to, count, tint)
                        : blendEights<false>(from, to, count, tint);
    }
#endif
    return 0;
}

void allowWideLanes(bool isAllowed) { isWideAllowed = isAllowed; }

}  // namespace gullywump::painting
