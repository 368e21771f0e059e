#pragma once

#include <array>

#include "platform/controls.h"

namespace brenvik {

// A straight line from the previous step's end to this one's, relative to the drawing's origin.
struct PenStep {
    int X = 0;
    int Y = 0;
    Colour Color = Black;
};

inline constexpr std::size_t PenStepCount = 205;

// From the top band of the writing to the bottom one.
inline constexpr Colour PenColor1 = Rgb(34, 137, 251);
inline constexpr Colour PenColor2 = Rgb(34, 137, 251);
inline constexpr Colour PenColor3 = Rgb(34, 140, 251);
inline constexpr Colour PenColor4 = Rgb(34, 39, 251);
inline constexpr Colour PenColor5 = Rgb(34, 39, 251);
inline constexpr Colour PenColor6 = Rgb(0, 0, 190);
inline constexpr Colour PenColor7 = Rgb(0, 0, 172);

// "Plumsy Dorn" in handwriting. The moves between strokes are drawn too, in `penBack`.
std::array<PenStep, PenStepCount> MakePenPath(Colour penBack);

}  // namespace brenvik
