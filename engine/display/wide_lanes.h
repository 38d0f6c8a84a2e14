#pragma once

#include <cstdint>

#include "engine/display/texel_sampling.h"

// The painter's busiest steps, four or eight pixels at a time where the processor has AVX2's wider
// lanes: the same sums as the two at a time of the rest, so the same colours.

namespace gullywump::painting {

/// `sampleBilinear`'s samples for the first pixels of a walk from (u, v), 16.16, by (du, dv) a
/// pixel, all of whose samples mix four texels within a picture more than a texel wide: a
/// multiple of four of the first `count`, as many as it can, into `samples`. How many it sampled:
/// none where the processor lacks the lanes, or they are not allowed.
int sampleBilinearInFours(const Picture& picture, std::int64_t u, std::int64_t v, std::int64_t du,
                          std::int64_t dv, int count, std::uint32_t* samples);

/// `sampleBilinearAlongRow`'s mix down of the first texels of a picture's row `upper`, `below` out
/// of 256 of the way to those of `lower`, into four 16-bit lanes a texel of `columns`: a multiple
/// of four of the first `count`, or none as above. Every texel read is ORed into `seen`.
int mixDownInFours(const std::uint32_t* upper, const std::uint32_t* lower, std::uint16_t below,
                   int count, std::uint16_t* columns, std::uint32_t& seen);

/// `sampleBilinearAlongRow`'s mix across, of the first pixels of a walk: each pixel's two texels
/// beside it lie from lane `left[i]` of `columns` on, and `toward` holds its weight of the right
/// one in four lanes. A multiple of four of the first `count`, or none as above.
int mixAcrossInFours(const std::uint16_t* columns, const int* left, const std::uint16_t* toward,
                     int count, std::uint32_t* samples);

/// `paintRun`'s blend, tinted first or not, of the first pixels of `from` over those of `to`: a
/// multiple of eight of the first `count`, as many as it can, or none as above. `tint` holds the
/// colour and alpha mod, blue, green, red and alpha, twice.
int blendInEights(const std::uint32_t* from, std::uint32_t* to, int count, bool isTinted,
                  const std::uint16_t* tint);

/// Whether the processor has the wider lanes.
bool hasWideLanes();

/// Whether the wider lanes may be used, where there are any: true at first. A test turns them off
/// to compare the pixels that each way paints.
void allowWideLanes(bool isAllowed);

}  // namespace gullywump::painting
