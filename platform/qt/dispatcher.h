#pragma once

#include "platform/controls.h"

namespace brenvik::qt {

// Every event reaches a form through one of these, which runs the handler, if there is one, and
// then brings the screen and the timers up to date.
using Dispatcher = std::function<void(const Handler&)>;

}  // namespace brenvik::qt
