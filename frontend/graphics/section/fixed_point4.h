// Coordinates of the section grid: 64-bit integers counting ten-thousandths of a centimetre, so that the
// coarse axes add their steps without drift and compare exactly.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace torvi::graphics {

class FixedPoint4 {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr FixedPoint4() = default;

    // The nearest ten-thousandth, halves to even (0.03125 -> 0.0312, 0.09375 -> 0.0938).
    static FixedPoint4 fromDouble(double value) {
        return fromTicks(static_cast<std::int64_t>(std::nearbyint(value * static_cast<double>(kScale))));
    }
    static constexpr FixedPoint4 fromTicks(std::int64_t ticks) {
        FixedPoint4 f;
        f.ticks_ = ticks;
        return f;
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    double toDouble() const { return static_cast<double>(ticks_) / static_cast<double>(kScale); }

    constexpr FixedPoint4 operator+(FixedPoint4 other) const { return fromTicks(ticks_ + other.ticks_); }
    constexpr FixedPoint4 operator-(FixedPoint4 other) const { return fromTicks(ticks_ - other.ticks_); }
    constexpr FixedPoint4& operator+=(FixedPoint4 other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const FixedPoint4&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace torvi::graphics
