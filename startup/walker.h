#pragma once

#include <array>

#include "platform/controls.h"

namespace brenvik {

// The maker's mascot: three frames of its walk, and one standing.
inline constexpr std::array<PictureName, 4> WalkerPictures{"walker-0", "walker-1", "walker-2",
                                                           "walker-3"};

}  // namespace brenvik
