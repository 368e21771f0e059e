#pragma once

#include "common/numbers.h"
#include "platform/desktop.h"

// When and where things turn up on the field. The order of the random draws is part of the game:
// the wait first, then x, then y.
namespace brenvik {

struct TickRange {
    int Least;
    int Most;
};

// Counts a tick. True when that ends the wait; the length of the next one has then been drawn.
inline bool WaitEnds(Desktop& desktop, int& ticks, int& period, TickRange next) {
    if (++ticks < period) {
        return false;
    }
    ticks = 0;
    period = Pick(desktop.Random(), next.Least, next.Most);
    return true;
}

inline Point RandomPlace(Desktop& desktop, Size field, Size thing) {
    const int x = Pick(desktop.Random(), 0, field.Width - thing.Width);
    const int y = Pick(desktop.Random(), 0, field.Height - thing.Height);
    return {x, y};
}

// The dog's and the teleport's schedule. It goes by its own phase, not by the picture, which a
// contact hides early.
struct Visits {
    TickRange ShownFor;
    TickRange HiddenFor;

    // Counts a tick. True when that begins a new phase.
    bool Changes(Desktop& desktop, bool& shown, int& shownTicks, int& hiddenTicks,
                 int& period) const {
        const bool changes = shown ? WaitEnds(desktop, shownTicks, period, HiddenFor)
                                   : WaitEnds(desktop, hiddenTicks, period, ShownFor);
        if (changes) {
            shown = !shown;
        }
        return changes;
    }
};

}  // namespace brenvik
