// The real main window watched from inside: the tick's beat, and what goes on in a pause.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "platform/qt/real_desktop.h"
#include "startup/program.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the event loop going for the given time, so timers and paints go on while the caller
// waits.
void RunFor(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(1000 * seconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts timer and paint events on their way to their receivers. Returning false passes each one
// on, so that counting does not change what the window does.
struct EventCounter : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // RunFor's own single shot is left out, or the count for a pause could not be zero.
        const bool ourOwn = receiver->inherits("QSingleShotTimer");
        Timers += event->type() == QEvent::Timer && !ourOwn ? 1 : 0;
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int Timers = 0;
    int Paints = 0;
};

// Only between ticks that the game did not stop in between, for a catch or the teleport.
std::vector<double> MeasurePeriods(brenvik::FormCat& game) {
    std::vector<double> periods;
    Clock::time_point last;
    unsigned revision = 0;
    const brenvik::Handler tick = game.TimerGame.OnTimer;
    game.TimerGame.OnTimer = [&] {
        const Clock::time_point now = Clock::now();
        if (revision == game.TimerGame.Revision()) {
            periods.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        }
        // Noted before the game's handler runs: a stop made inside the tick then shows as a
        // changed revision at the next one, and that gap is dropped.
        revision = game.TimerGame.Revision();
        last = now;
        tick();
    };
    RunFor(40);
    // The wrapper refers to locals of this function, so the game's own handler must be back before
    // it returns.
    game.TimerGame.OnTimer = tick;
    return periods;
}

}  // namespace

int main(int /*argc*/, char* argv[]) {
    const auto desktop = brenvik::OpenDesktop(argv[0]);
    brenvik::Program program(*desktop);
    brenvik::FormCat& game = program.Game;
    desktop->Load(game);
    game.SubRestartGame();
    desktop->Show(game);
    RunFor(1);

    const std::vector<double> periods = MeasurePeriods(game);
    const auto count = static_cast<double>(periods.size());
    const auto close = std::ranges::count_if(periods, [](double p) { return p >= 47 && p <= 53; });
    std::printf(
        "tick period        mean %.3f ms, %.1f%% of %zu within 3 ms (goal: 50 ± 0.5, 99%%)\n",
        std::accumulate(periods.begin(), periods.end(), 0.0) / count,
        100 * static_cast<double>(close) / count, periods.size());

    // The seconds of play may have left the game in an interlude or with fewer mice, so it starts
    // anew before the pause.
    game.SubRestartGame();
    game.MiPause();
    desktop->Refresh(game);
    // Paints caused by the pause and the refresh get a second to pass before counting begins.
    RunFor(1);
    EventCounter counter;
    qApp->installEventFilter(&counter);
    RunFor(10);
    std::printf("paused for 10 s    %d timer events, %d repaints (goal: none)\n", counter.Timers,
                counter.Paints);

    desktop->End();
    return desktop->Run();
}
