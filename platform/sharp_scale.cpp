// Sharp scaling: whole-multiple repetition, then linear filtering.

#include "platform/sharp_scale.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {

// One output column (or row) of the linear step: the two source pixels it lies between, after
// the whole-multiple repetition, and the weight of the second one in 256ths.
struct Tap {
    int first, second, weight;
};

// The taps of one direction. Output pixel i has its centre at (i + 0.5) * repeated / to in the
// repeated picture; the pixels there around are those of source pixels (index / repeat).
std::vector<Tap> taps(int from, int to, int repeat) {
    const int repeated = from * repeat;
    std::vector<Tap> result(to);
    for (int i = 0; i < to; ++i) {
        const double centre =
            std::clamp((i + 0.5) * repeated / to - 0.5, 0.0, double(repeated - 1));
        const int left = static_cast<int>(centre);
        const int right = std::min(left + 1, repeated - 1);
        const int weight = static_cast<int>(std::lround((centre - left) * 256));
        result[i] = {left / repeat, right / repeat, weight};
    }
    return result;
}

// The mix of two colours, channel by channel, `weight` 256ths of the second.
uint32_t mix(uint32_t a, uint32_t b, int weight) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>(a >> shift & 0xFF),
                  cb = static_cast<int>(b >> shift & 0xFF);
        out |= static_cast<uint32_t>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return out;
}

} // namespace

std::vector<uint32_t> sharpScaled(std::span<const uint32_t> picture, PictureSize from,
                                  PictureSize to) {
    assert(picture.size() == static_cast<std::size_t>(from.width) * from.height);
    const PictureSize repeated = sharpPrescale(from, to);
    const std::vector<Tap> columns = taps(from.width, to.width, repeated.width / from.width);
    const std::vector<Tap> rows = taps(from.height, to.height, repeated.height / from.height);
    std::vector<uint32_t> out(static_cast<std::size_t>(to.width) * to.height);
    for (int y = 0; y < to.height; ++y) {
        const uint32_t* upper = &picture[static_cast<std::size_t>(rows[y].first) * from.width];
        const uint32_t* lower = &picture[static_cast<std::size_t>(rows[y].second) * from.width];
        uint32_t* line = &out[static_cast<std::size_t>(y) * to.width];
        for (int x = 0; x < to.width; ++x) {
            const Tap& c = columns[x];
            line[x] = mix(mix(upper[c.first], upper[c.second], c.weight),
                          mix(lower[c.first], lower[c.second], c.weight), rows[y].weight);
        }
    }
    return out;
}

} // namespace platform
