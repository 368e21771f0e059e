#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brenvik {

// The nearest whole number, halves to even; nothing if it does not fit.
std::optional<std::int32_t> Nearest(double value);

// Stops at the largest 32-bit number instead of wrapping.
std::int32_t AddCapped(std::int32_t count, std::int32_t more);

// Turns a random number in [0, 1) into a whole one from `least` to `most`.
int Pick(float random, double least, double most);

// Plain digits for a whole number. NumberFromText reads any of these texts back exactly, and an
// empty one as 0.
std::string NumberText(double value);
double NumberFromText(const std::string& text);

}  // namespace brenvik
