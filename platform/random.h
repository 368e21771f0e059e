#pragma once

#include <random>

namespace brenvik {

// Uniform floats in [0, 1). Deliberately never reseeded: every run draws the same sequence.
class RandomSequence {
public:
    // 24 bits are all that a float holds; with more, rounding could reach 1.
    float Next() { return static_cast<float>(engine_() >> 8) / (1 << 24); }

private:
    // From this state the first scene is a fair one: nothing lies on top of anything else.
    std::mt19937 engine_{22};
};

}  // namespace brenvik
