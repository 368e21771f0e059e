#pragma once

#include <algorithm>
#include <cstdint>

#include "common/mice_const.h"

// The sizes of the actors, and the geometry that their rules share.
namespace brenvik {

inline constexpr int MouseLength = 990;
inline constexpr int MouseThickness = 300;
inline constexpr Size CatSize{990, 990};
inline constexpr Size CheeseSize{700, 700};
inline constexpr Size TeleSize{480, 480};

// A standing mouse counts as lying.
constexpr Size MouseSize(MoveDir dir) {
    return IsVertical(dir) ? Size{MouseThickness, MouseLength} : Size{MouseLength, MouseThickness};
}

constexpr bool CloserThan(int distance, Point a, Point b) {
    const std::int64_t dx = a.X - b.X;
    const std::int64_t dy = a.Y - b.Y;
    return dx * dx + dy * dy < std::int64_t{distance} * distance;
}

// A step along one axis, on which an actor's place runs from 0 to `limit`. Only the edge ahead
// counts: a mouse that a turn left sticking out of the field walks back in, it does not jump.
struct AxisStep {
    int From;
    int Stride;
    int Limit;

    constexpr bool Blocked() const {
        return (Stride < 0 && From <= 0) || (Stride > 0 && From >= Limit);
    }
    constexpr int To() const {
        if (Stride < 0) {
            return std::max(From + Stride, 0);
        }
        return Stride > 0 ? std::min(From + Stride, Limit) : From;
    }
};

struct FieldStep {
    constexpr FieldStep(const Box& actor, Point stride, Size field)
        : X{actor.Left, stride.X, field.Width - actor.Width},
          Y{actor.Top, stride.Y, field.Height - actor.Height} {}

    constexpr bool Blocked() const { return X.Blocked() || Y.Blocked(); }
    constexpr Point To() const { return {X.To(), Y.To()}; }

    AxisStep X;
    AxisStep Y;
};

}  // namespace brenvik
