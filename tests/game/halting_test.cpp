/*
 * Checks the ways play comes to rest and how it resumes. Halted tells a pause or an open window
 * from an interlude, in which the ticks stop but Halted stays false. Several reasons to stop can
 * overlap, and the tests move the time on to show that the end of one does not restart play while
 * another still holds.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Halting = GameTest;

TEST_F(Halting, ThePauseFreezesTheGameAndIgnoresKeys) {
    Press(KeyLeft);
    TogglePause();
    EXPECT_TRUE(Game.PicPause.Visible && Game.OptcPaus.Checked);
    Press(KeyUp);
    Press(KeySpace);
    Ticks(100);
    EXPECT_EQ(Vars.GameSeconds, 0);

    TogglePause();
    Ticks(1);
    EXPECT_FALSE(Game.PicPause.Visible || Game.OptcPaus.Checked);
    // One step of 200 from 4260: the key pressed before the pause counts, those pressed during it
    // do not.
    EXPECT_EQ(Game.ImgMouse.Place(), (Point{4060, 2670}));
}

TEST_F(Halting, MinimisingPausesAndNothingButThePlayerResumes) {
    Form& window = Game;
    for (const bool minimised : {true, false, true, false}) {
        window.Minimised = minimised;
        // Restoring the window comes through here too and must leave the pause on, not toggle it.
        window.Form_Resize();
        EXPECT_TRUE(Halted() && !Ticking() && Game.PicPause.Visible);
    }
}

TEST_F(Halting, TheMenuWindowsHaltTheGameAndLeaveItAsTheyFoundIt) {
    int opened = 0;
    Desk.OnModal = [&](Form&) {
        ++opened;
        EXPECT_TRUE(Halted() && !Ticking());
    };
    // Each item is opened from running play, from a pause and from an interlude, which makes the
    // six openings counted at the end.
    for (const Menu* item : {&Game.MnuAbout, &Game.OptciiRezalt}) {
        item->OnClick();
        EXPECT_TRUE(Ticking() && !Halted());

        TogglePause();
        item->OnClick();
        EXPECT_TRUE(Halted() && !Ticking() && Game.PicPause.Visible);
        TogglePause();

        GetCaught();
        item->OnClick();
        EXPECT_FALSE(Ticking() || Halted());
        Desk.Wait(2000);
        EXPECT_TRUE(Ticking());
    }
    EXPECT_EQ(opened, 6);
}

TEST_F(Halting, TheInterludeWaitsOutAPause) {
    GetCaught();
    TogglePause();
    Desk.Wait(4500);
    TogglePause();
    // The interlude's two seconds ran out during the pause, but play does not start the moment the
    // pause ends: 4500 + 499 + 1 put it at 5000 ms after the catch.
    Desk.Wait(499);
    EXPECT_TRUE(Game.PicNetMice.Visible && !Ticking());
    Desk.Wait(1);
    EXPECT_TRUE(Ticking() && Game.ImgMouse.Visible && !Game.PicNetMice.Visible);
}

TEST_F(Halting, ThePulseDoesNotEndAPause) {
    RunInto({&Game.ImgTele});
    TogglePause();
    Desk.Wait(1000);
    EXPECT_FALSE(Game.ImgTele.Visible || Ticking());
}

TEST_F(Halting, ThePulseDoesNotEndAnInterlude) {
    PutCat({0, 700}, DirStop);
    Desk.NextRandoms = {0, 0, 0.99F, 0};  // far to the left, into the cat's paws
    RunInto({&Game.ImgTele});
    EXPECT_EQ(Game.MiceLeft, 9);
    // The teleport's pulse and the interlude are both under way here, and only the end of the
    // interlude may start the ticks.
    Desk.Wait(1999);
    EXPECT_FALSE(Ticking());
    Desk.Wait(1);
    EXPECT_TRUE(Ticking());
}

}  // namespace
}  // namespace brenvik
