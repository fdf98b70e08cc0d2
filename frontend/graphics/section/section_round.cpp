#include "frontend/graphics/section/section_round.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace torvi::graphics {

double roundCoordinate(FixedPoint4 x, int s) {
    std::int64_t p = 1;
    for (int i = 0; i < std::abs(s); ++i) p *= 10;
    const std::int64_t ticks = x.ticks();
    const std::int64_t magnitude = ticks < 0 ? -ticks : ticks;
    const double sign = ticks < 0 ? -1.0 : 1.0;
    constexpr std::int64_t scale = FixedPoint4::kScale;

    if (s >= 0) {
        // t = |x| * p in ten-thousandths; no fractional part: x already has at most s decimals.
        const __int128 t = static_cast<__int128>(magnitude) * p;
        if (t % scale == 0) return x.toDouble();
        const __int128 halfUp = (t + scale / 2) / scale;  // floor(t + 0.5)
        return sign * static_cast<double>(halfUp) / static_cast<double>(p);
    }
    // q = |x| / p, computed in floating point and kept to four decimals.
    const FixedPoint4 q = FixedPoint4::fromDouble(static_cast<double>(magnitude) / scale / static_cast<double>(p));
    const std::int64_t floorQ = q.ticks() / scale;
    const bool onMultiple = magnitude <= floorQ * p * scale;
    const std::int64_t multiple = onMultiple ? floorQ : (q.ticks() + scale / 2) / scale;
    return sign * static_cast<double>(multiple) * static_cast<double>(p);
}

}  // namespace torvi::graphics
