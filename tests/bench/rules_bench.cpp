// How fast the rules alone run, with a random player at the keys.
#include <chrono>
#include <cstdio>

#include "support/monkey.h"

int main() {
    constexpr int Ticks = 10'000'000;
    brenvik::Monkey monkey(1);
    int ticks = 0;
    monkey.WatchTicks([&ticks] { ++ticks; });
    monkey.StartGame();

    const auto start = std::chrono::steady_clock::now();
    while (ticks < Ticks) {
        monkey.Ticks(5);
        monkey.PressSomeKey();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("rules alone        %.1f million ticks a second (goal: 1 or more)\n",
                ticks / took.count() / 1e6);
}
