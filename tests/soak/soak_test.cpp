/*
 * Plays at random for a set number of ticks per seed and checks the rules of the game all the
 * while. The constructor answers messages, windows and file dialogs, and lets time pass in each
 * before it does so. The main loop waits, presses a key and now and then gives a command, while
 * the tick watcher counts ticks, notes levels and checks the cat. The closing checks ask whether
 * the run was varied enough to mean something.
 */
#include <gtest/gtest.h>

#include "support/monkey.h"

namespace brenvik {
namespace {

constexpr int TicksPerSeed = 300'000;
// An interlude is the longest that the game stops by itself.
constexpr int LongestOwnStop = 2000 + 50;

class Soak : public testing::TestWithParam<unsigned>, public Monkey {
protected:
    Soak() : Monkey(GetParam()) {
        // A day has 86,400,000 milliseconds, which leaves 400 seconds until the clock wraps.
        Desk.Now = 86'000'000;  // midnight comes early on
        Desk.OnMessage = [this](const Message&) {
            Dawdle();
            // The answer No also turns down the exit question, so FileExit does not end the run.
            return Answer::No;
        };
        Desk.OnModal = [this](Form& form) {
            Dawdle();
            auto* table = dynamic_cast<FormCTabl*>(&form);
            if (table != nullptr && table->ComTabYes.Enabled) {
                ++entries;
                // ComTabYes stands here twice to be pressed half the time.
                OneOf(std::array{&table->ComTabYes, &table->ComTabYes, &table->ComTabNo,
                                 &table->ComTabNew})
                    ->OnClick();
            }
        };
        Desk.OnFileDialog = [this](FileDialogKind kind, const CommonDialog&) {
            Dawdle();
            return Below(5) == 0 ? std::nullopt : SomeFile(kind);
        };
        // One slot in eight refuses to be written, so saving also fails in the midst of play.
        Desk.Unwritable.insert(Slot(0));
        WatchTicks([this] {
            ++ticks;
            levelsPlayed.insert(Game.Level);
            // A failed ASSERT leaves only this handler, which is why the main loop asks HasFailure
            // as well.
            ASSERT_FALSE(Halted());
            ExpectCatOutside();
        });
        StartGame();
    }

    static Path Slot(int number) { return "/saves/" + std::to_string(number); }

    std::optional<Path> SomeFile(FileDialogKind kind) {
        const Path file = Slot(Below(8));
        // A save may name a new file, but a load can only pick one that exists; otherwise the
        // dialog counts as cancelled.
        const bool possible = kind == FileDialogKind::Save || Desk.FileExists(file);
        return possible ? std::optional(file) : std::nullopt;
    }

    // Timers go on behind whatever is open.
    void Dawdle() { Desk.Wait(Below(3000)); }

    void ExpectCatOutside() const {
        ASSERT_FALSE(Vars.Room.Outer().StrictlyContains(Game.ImgCat.Centre()));
    }

    void GiveSomeCommand() {
        Form& window = Game;
        const Handler minimise = [&window] {
            for (const bool minimised : {true, false}) {
                window.Minimised = minimised;
                window.Form_Resize();
            }
        };
        const Handler saveAndCheck = [this] {
            Game.ComSave.OnClick();
            // The dialog may have been cancelled or the write refused, so there may be no file to
            // check. One that exists must load into a fresh game, which a load leaves halted.
            if (Desk.FileExists(Game.SaveFile)) {
                Player other;
                other.StartGame();
                other.LoadGame(Desk.Files[Game.SaveFile]);
                ASSERT_TRUE(other.Halted()) << other.Desk.Warnings.back();
            }
        };
        OneOf(std::array{Game.OptcPaus.OnClick, minimise, saveAndCheck, saveAndCheck,
                         Game.ComLoad.OnClick, Game.ButStol.OnClick, Game.MnuAbout.OnClick,
                         Game.OptciiRezalt.OnClick, Game.FileExit.OnClick, Game.ComHelp.OnClick,
                         Game.Ura(1 + Below(TopLevel)).OnClick})();
        if (Below(40) == 0) {
            Game.ComStart.OnClick();
        }
    }

    int ticks = 0;
    int entries = 0;
    std::set<int> levelsPlayed;
};

TEST_P(Soak, RandomPlayKeepsTheRules) {
    int stillFor = 0;
    while (ticks < TicksPerSeed && !HasFailure()) {
        const int ticksBefore = ticks;
        const int wait = Below(400);
        Desk.Wait(wait);
        // Adds up the waits without a tick, and starts again at a tick or a halt. Seven waits of
        // 300 make 2100, more than the 2050 allowed.
        stillFor = ticks > ticksBefore || Halted() ? 0 : stillFor + wait;
        ASSERT_LE(stillFor, LongestOwnStop) << "not halted, and yet it does not tick";
        ASSERT_FALSE(Halted() && Ticking());
        ExpectCatOutside();

        PressSomeKey();
        if (Halted() && Below(6) == 0) {
            TogglePause();
        } else if (Below(25) == 0) {
            GiveSomeCommand();
            stillFor = 0;  // a command may start the wait over
        }
    }
    EXPECT_EQ(Desk.Warnings, std::vector<std::string>{});
    // Fails if some level was never reached, since the set holds each level once.
    EXPECT_EQ(levelsPlayed.size(), std::size_t{TopLevel});
    EXPECT_GT(entries, 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, Soak, testing::Values(1U, 2U, 3U, 4U));

}  // namespace
}  // namespace brenvik
