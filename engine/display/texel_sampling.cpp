#include "engine/display/texel_sampling.h"

#include "engine/display/pixel_pairs.h"
#include "engine/display/wide_lanes.h"

namespace gullywump::painting {
namespace {

/// Bilinear sampling of straight (not premultiplied) colours, as GL filters a texture: the picture
/// at a point between four texels, from `near` the nearest above and to the left, mixed first
/// down, `down` out of 256 toward the row below, then `across` toward the column to the right. On
/// a picture one texel wide, both of a row's texels are the one.
template <bool isWiderThanATexel>
PER_PIXEL std::uint32_t bilinear(const std::uint32_t* near, int nextRow, unsigned across,
                                 unsigned down, bool blends) {
    // Clear all round, as much of a turned picture's margin is: nothing to mix, nor to blend.
    if constexpr (isWiderThanATexel) {
        if (blends && ((near[0] | near[1] | near[nextRow] | near[nextRow + 1]) >> 24) == 0) {
            return 0;
        }
    }
    // Each pair read whole, as two reads gathered in memory would stall the one that follows.
    const auto pair = [](const std::uint32_t* left) {
        if constexpr (isWiderThanATexel) {
            return widen(left);
        } else {
            const std::uint32_t both[] = {*left, *left};
            return widen(both);
        }
    };
    const auto up = static_cast<std::uint16_t>(256 - down);
    const Pair column =
        (pair(near) * up + pair(near + nextRow) * static_cast<std::uint16_t>(down) + 128) >> 8;
    const auto left = static_cast<std::uint16_t>(256 - across);
    const auto right = static_cast<std::uint16_t>(across);
    const Pair sides = column * Pair{left, left, left, left, right, right, right, right};
    std::uint32_t both[2];
    store((sides + __builtin_shufflevector(sides, sides, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8, both);
    return both[0];
}

/// Clamp to edge, for a bilinear sample at `at` (16.16, already clamped to [0, last]): the texel
/// before it and how far toward the next, out of 256. At the last texel's centre it takes the one
/// before and all of the last, so that it never reads the texel past the edge.
struct Between {
    Between(std::int64_t at, std::int64_t last)
        : texel(static_cast<int>(at >> 16)), toward(static_cast<unsigned>(at >> 8 & 0xFF)) {
        if (at == last && last > 0) {
            --texel;
            toward = 256;
        }
    }

    int texel;
    unsigned toward;
};

/// The pixels [head, tail) of a walk whose samples lie within [0, highU] x [0, highV] and need no
/// clamp to the edge. A walk is straight, so they lie together, and the rest are before and after.
struct Inner {
    int head;
    int tail;
};

/// Visits with `clamped` the samples of a walk beyond its inner ones, their coordinates clamped to
/// [0, edgeU] x [0, edgeV], and says which are inner.
template <class Clamped>
PER_PIXEL Inner clampOutside(const Walk& walk, std::int64_t highU, std::int64_t highV,
                             std::int64_t edgeU, std::int64_t edgeV, Clamped clamped) {
    const auto isInner = [&](int i) {
        const std::int64_t u = walk.u + i * walk.du;
        const std::int64_t v = walk.v + i * walk.dv;
        return u >= 0 && u <= highU && v >= 0 && v <= highV;
    };
    const auto clamp = [&](int i) {
        clamped(i, std::clamp<std::int64_t>(walk.u + i * walk.du, 0, edgeU),
                std::clamp<std::int64_t>(walk.v + i * walk.dv, 0, edgeV));
    };
    int head = 0;
    while (head < walk.length && !isInner(head)) clamp(head++);
    int tail = walk.length;
    while (tail > head && !isInner(tail - 1)) clamp(--tail);
    return {head, tail};
}

/// Visits the samples of a walk: `inner` those within [0, highU] x [0, highV], and `clamped` the
/// rest, as `clampOutside` does.
template <class Unclamped, class Clamped>
PER_PIXEL void walk(const Walk& walk, std::int64_t highU, std::int64_t highV, std::int64_t edgeU,
                    std::int64_t edgeV, Unclamped inner, Clamped clamped) {
    const auto [head, tail] = clampOutside(walk, highU, highV, edgeU, edgeV, clamped);
    std::int64_t u = walk.u + head * walk.du;
    std::int64_t v = walk.v + head * walk.dv;
    for (int i = head; i < tail; ++i, u += walk.du, v += walk.dv) inner(i, u, v);
}

/// Two pixels mixed across at once, the last step of bilinear sampling: from their left texels
/// (one pixel's in the low lanes, the other's in the high) and their right, `toward` the right out
/// of 256. The same sums as `bilinear`'s.
PER_PIXEL void mixAcross(Pair lefts, Pair rights, Pair toward, std::uint32_t* two) {
    store((lefts * (256 - toward) + rights * toward + 128) >> 8, two);
}

/// `bilinear` for two pixels at once, neither of whose samples needs the clamp to the edge, on a
/// picture more than a texel wide: each step works on both. `across` and `down` are their
/// weights, out of 256, each pixel's in its own lanes.
PER_PIXEL void bilinearTwo(const Picture& picture, std::int64_t u, std::int64_t v,
                           std::int64_t nextU, std::int64_t nextV, Pair across, Pair down,
                           std::uint32_t* two) {
    const std::uint32_t* one = picture.row(static_cast<int>(v >> 16)) + (u >> 16);
    const std::uint32_t* other = picture.row(static_cast<int>(nextV >> 16)) + (nextU >> 16);
    const int below = picture.nextRow;
    const Pair upperOne = widen(one);
    const Pair upperOther = widen(other);
    const Pair lowerOne = widen(one + below);
    const Pair lowerOther = widen(other + below);
    const Pair up = 256 - down;
    const Pair lefts =
        (firsts(upperOne, upperOther) * up + firsts(lowerOne, lowerOther) * down + 128) >> 8;
    const Pair rights =
        (seconds(upperOne, upperOther) * up + seconds(lowerOne, lowerOther) * down + 128) >> 8;
    mixAcross(lefts, rights, across, two);
}

template <bool isWiderThanATexel>
void sampleBilinearOf(const Picture& picture, const Walk& along, std::uint32_t* samples) {
    const auto take = [&](int i, std::int64_t u, std::int64_t v) {
        samples[i] =
            bilinear<isWiderThanATexel>(picture.row(static_cast<int>(v >> 16)) + (u >> 16),
                                        picture.nextRow, static_cast<unsigned>(u >> 8 & 0xFF),
                                        static_cast<unsigned>(v >> 8 & 0xFF), picture.blends);
    };
    const auto takeEdge = [&](int i, std::int64_t u, std::int64_t v) {
        const Between across(u, picture.lastU);
        const Between down(v, picture.lastV);
        samples[i] =
            bilinear<isWiderThanATexel>(picture.row(down.texel) + across.texel, picture.nextRow,
                                        across.toward, down.toward, picture.blends);
    };
    const std::int64_t highU = std::max<std::int64_t>(0, picture.lastU - 1);
    const std::int64_t highV = std::max<std::int64_t>(0, picture.lastV - 1);
    if constexpr (isWiderThanATexel) {
        const auto [head, tail] =
            clampOutside(along, highU, highV, picture.lastU, picture.lastV, takeEdge);
        const int wide =
            sampleBilinearInFours(picture, along.u + head * along.du, along.v + head * along.dv,
                                  along.du, along.dv, tail - head, samples + head);
        std::int64_t u = along.u + (head + wide) * along.du;
        std::int64_t v = along.v + (head + wide) * along.dv;
        // The weights, bits 8 to 15 of u and v, stepped in 16-bit lanes, where a carry out of
        // them is lost as it should be.
        Pair acrossBits = eachOf(u, u + along.du);
        Pair downBits = eachOf(v, v + along.dv);
        const Pair acrossStep = eachOf(2 * along.du, 2 * along.du);
        const Pair downStep = eachOf(2 * along.dv, 2 * along.dv);
        int i = head + wide;
        for (; i + 2 <= tail; i += 2, u += 2 * along.du, v += 2 * along.dv) {
            bilinearTwo(picture, u, v, u + along.du, v + along.dv, acrossBits >> 8, downBits >> 8,
                        samples + i);
            acrossBits += acrossStep;
            downBits += downStep;
        }
        if (i < tail) take(i, u, v);
    } else {
        walk(along, highU, highV, picture.lastU, picture.lastV, take, takeEdge);
    }
}

}  // namespace

void sampleNearest(const Picture& picture, const Walk& along, std::uint32_t* samples) {
    const auto take = [&](int i, std::int64_t u, std::int64_t v) {
        samples[i] = picture.row(static_cast<int>(v >> 16))[u >> 16];
    };
    const std::int64_t edgeU = picture.lastU | 0xFFFF;
    const std::int64_t edgeV = picture.lastV | 0xFFFF;
    walk(along, edgeU, edgeV, edgeU, edgeV, take, take);
}

void sampleBilinear(const Picture& picture, const Walk& along, std::uint32_t* samples) {
    if (picture.width > 1) {
        sampleBilinearOf<true>(picture, along, samples);
    } else {
        sampleBilinearOf<false>(picture, along, samples);
    }
}

void Across::workOut(const Picture& picture, const Walk& along) {
    u = along.u;
    du = along.du;
    length = along.length;
    for (int i = 0; i < length; ++i) {
        const Between between(std::clamp<std::int64_t>(u + i * du, 0, picture.lastU),
                              picture.lastU);
        left[i] = between.texel;
        std::fill_n(toward + 4 * i, 4, static_cast<std::uint16_t>(between.toward));
    }
    first = std::min(left[0], left[length - 1]);
    last = std::max(left[0], left[length - 1]) + 1;
    for (int i = 0; i < length; ++i) left[i] = 4 * (left[i] - first);
}

void sampleBilinearAlongRow(const Picture& picture, const Walk& along, const Across& across,
                            std::uint32_t* samples) {
    const Between down(std::clamp<std::int64_t>(along.v, 0, picture.lastV), picture.lastV);
    const std::uint32_t* upper = picture.row(down.texel);
    const std::uint32_t* lower = upper + picture.nextRow;
    const auto up = static_cast<std::uint16_t>(256 - down.toward);
    const auto below = static_cast<std::uint16_t>(down.toward);
    const int lastTexel = picture.width - 1;

    // Each texel mixed down into four lanes, two texels to a Pair; on a picture one texel wide,
    // the texel beside the last is the last again, as `bilinear` takes it.
    alignas(16) std::uint16_t columns[(stretch + 8) * 4];
    Pair seen{};
    const auto mixDown = [&](Pair upperPair, Pair lowerPair, int texel) {
        seen |= upperPair | lowerPair;
        const Pair mixed = (upperPair * up + lowerPair * below + 128) >> 8;
        std::memcpy(columns + 4 * (texel - across.first), &mixed, sizeof mixed);
    };
    std::uint32_t seenInFours = 0;
    int texel = across.first;
    const int lastWhole = std::min(across.last, lastTexel);
    texel += mixDownInFours(upper + texel, lower + texel, below, lastWhole + 1 - texel, columns,
                            seenInFours);
    for (; texel + 1 <= lastWhole; texel += 2) {
        mixDown(widen(upper + texel), widen(lower + texel), texel);
    }
    for (; texel <= across.last; ++texel) {
        const int within = std::min(texel, lastTexel);
        const std::uint32_t upperTwo[] = {upper[within], upper[within]};
        const std::uint32_t lowerTwo[] = {lower[within], lower[within]};
        mixDown(widen(upperTwo), widen(lowerTwo), texel);
    }
    // Clear throughout, as much of a picture's margin is: nothing to mix, and nothing to paint.
    if (picture.blends && (seen[3] | seen[7] | seenInFours >> 24) == 0) {
        std::fill_n(samples, along.length, 0);
        return;
    }

    // Each pixel's pair of texels, left in the low lanes and right in the high.
    const auto texelsBeside = [&](int i) {
        Pair pair;
        std::memcpy(&pair, columns + across.left[i], sizeof pair);
        return pair;
    };
    int i = mixAcrossInFours(columns, across.left, across.toward, along.length, samples);
    for (; i + 2 <= along.length; i += 2) {
        const Pair one = texelsBeside(i);
        const Pair other = texelsBeside(i + 1);
        Pair toward;
        std::memcpy(&toward, across.toward + 4 * i, sizeof toward);
        mixAcross(firsts(one, other), seconds(one, other), toward, samples + i);
    }
    if (i < along.length) {
        const Pair pair = texelsBeside(i);
        std::uint32_t two[2];
        mixAcross(firsts(pair, pair), seconds(pair, pair),
                  eachOf(across.toward[4 * i], across.toward[4 * i]), two);
        samples[i] = two[0];
    }
}

#undef PER_PIXEL

}  // namespace gullywump::painting
