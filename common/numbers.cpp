/*
 * Rounds, adds, picks and prints numbers, computing in a wider type before narrowing to 32 bits.
 * Texts go through the charconv functions, which ignore the locale.
 */
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace brenvik {

using Int32Limits = std::numeric_limits<std::int32_t>;

std::optional<std::int32_t> Nearest(double value) {
    const double whole = std::nearbyint(value);
    // The check must precede the cast, which is undefined outside the 32-bit range. NaN fails both
    // comparisons and so gives nothing.
    if (whole >= Int32Limits::min() && whole <= Int32Limits::max()) {
        return static_cast<std::int32_t>(whole);
    }
    return std::nullopt;
}

std::int32_t AddCapped(std::int32_t count, std::int32_t more) {
    const std::int64_t sum = std::int64_t{count} + more;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, Int32Limits::max()));
}

// floor rounds down below zero too, where a plain cast would round up. With 0.5, 1 and 6 the
// result is 0.5 * 6 + 1 = 4.
int Pick(float random, double least, double most) {
    // Exact in doubles. In floats the largest random numbers would round up to most + 1.
    return static_cast<int>(std::floor(double{random} * (most - least + 1) + least));
}

std::string NumberText(double value) {
    constexpr double TooManyDigits = 1e15;
    const bool plain = value == std::floor(value) && std::abs(value) < TooManyDigits;
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value,
                      plain ? std::chars_format::fixed : std::chars_format::general);
    return {text.data(), written.ptr};
}

double NumberFromText(const std::string& text) {
    double value = 0;
    // If the text does not start with a number, from_chars leaves the 0 in place; "12abc" gives
    // 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace brenvik
