#pragma once

#include <random>

#include "support/player.h"

namespace brenvik {

// A player who acts at random, the same way for the same seed on every system.
struct Monkey : Player {
    explicit Monkey(unsigned seed) : dice_(seed) {}

    int Below(int count) { return static_cast<int>(dice_() % static_cast<unsigned>(count)); }

    template <typename Choices>
    auto OneOf(const Choices& choices) {
        return choices[dice_() % choices.size()];
    }

    void PressSomeKey() {
        Press(OneOf(std::array{KeyLeft, KeyRight, KeyUp, KeyDown, KeySpace, KeyOther}));
    }

    // Calls `watch` at the start of every tick.
    void WatchTicks(const Handler& watch) {
        Game.TimerGame.OnTimer = [watch, tick = Game.TimerGame.OnTimer] {
            watch();
            tick();
        };
    }

private:
    std::mt19937 dice_;
};

}  // namespace brenvik
