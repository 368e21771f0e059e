/*
 * Follows the program from the intro through the splash to the game, and tries the about box by
 * itself. Time moves only when a test calls Ticks or Wait, so exact counts can be checked. The
 * intro draws one stroke a tick, then sends a figure across the screen, fades twice and gives way
 * to the splash. The splash loads the game out of sight and shows it at a key press.
 */
#include "startup/frm_about.h"
#include "support/game_test.h"

namespace brenvik {
namespace {

class Startup : public testing::Test, public Player {
protected:
    FormPlumsy& Intro = Running.Intro;
    FormZastavka& Splash = Running.Splash;
};

TEST(PenPath, StaysInItsFrameAndDarkensDownwards) {
    const std::array inks{Rgb(34, 137, 251), Rgb(34, 137, 251), Rgb(34, 140, 251), Rgb(34, 39, 251),
                          Rgb(34, 39, 251),  Rgb(0, 0, 190),    Rgb(0, 0, 172)};
    int lifted = 0;
    // Steps in the Black passed in are those with the pen lifted; the others take the ink of their
    // band, 200 high.
    for (const PenStep& step : MakePenPath(Black)) {
        ASSERT_TRUE(Box::Between({200, 0}, {5200, 1400}).Contains(Point{step.X, step.Y}));
        if (step.Color == Black) {
            // Heights on the border of two bands are not checked, which also keeps 1400 from
            // asking for an eighth ink. A height of 1380 gives index 6, the last.
            ++lifted;
        } else if (step.Y % 200 != 0) {
            EXPECT_EQ(step.Color, inks.at(static_cast<std::size_t>(step.Y / 200)));
        }
    }
    EXPECT_EQ(lifted, 14);
}

TEST_F(Startup, TheIntroWritesUnderlinesAndWalks) {
    Desk.Show(Intro);
    const std::vector<Stroke>& drawn = Intro.Client.Drawing;
    Ticks(206);
    EXPECT_EQ(std::get<Line>(drawn.front()).From, (Point{3100, 1380}));
    // The underline starts as a line of no length at 2400. At 100 a tick it needs 52 more ticks to
    // reach 7600, which makes 258 in all.
    EXPECT_EQ(std::get<Line>(drawn.back()), (Line{{2400, 2300}, {2400, 2300}, Rgb(0, 0, 190), 4}));
    Ticks(51);
    EXPECT_FALSE(Intro.Label1.Visible || Intro.Image2.Visible);
    Ticks(1);
    EXPECT_EQ(std::get<Line>(drawn.back()).To, (Point{7600, 2300}));
    EXPECT_TRUE(Intro.Label1.Visible && Intro.Image2.Visible);
    EXPECT_EQ(Intro.Image2.Left, -450);

    for (int step = 0; step < 70; ++step) {
        Ticks(1);
        EXPECT_EQ(Intro.Image2.Left, 100 * step);
        EXPECT_EQ(Intro.Image2.Picture, "walker-" + std::to_string((step + 1) % 3));
        for (const Label* caption : {&Intro.Label2, &Intro.Label3, &Intro.Label4}) {
            // A caption appears once the figure's left edge has reached the caption's right edge.
            EXPECT_EQ(caption->Visible, 100 * step >= caption->Right());
        }
    }
    // Still one stroke for each of the first 258 ticks: the walk draws none.
    EXPECT_EQ(drawn.size(), 258U);
}

TEST(Intro, EndsWithBothFadesOnAScreenOfAnyWidth) {
    // The walk ends at the first step beyond the screen's width. Step n stands at 100 * (n - 1),
    // so 15360 is passed at step 155, at 15400, while a screen of 15400 needs one step more.
    for (const auto& [width, walk] : {std::pair{15360, 155}, {15400, 156}, {57600, 578}}) {
        Player player;
        player.Desk.Screen.Width = width;
        std::vector<Colour> painted;
        player.Desk.OnRefresh = [&](Form& form) {
            painted.push_back(form.Client.BackColor.value());
            EXPECT_TRUE(form.Client.Drawing.empty());
        };
        player.Desk.Show(player.Running.Intro);
        player.Ticks(258 + walk - 1);
        EXPECT_TRUE(painted.empty());
        player.Ticks(1);

        // Both fades, of 256 colours each, run within that single tick.
        ASSERT_EQ(painted.size(), 512U);
        EXPECT_EQ((std::array{painted[0], painted[255], painted[256], painted[511]}),
                  (std::array{Black, White, White, Green}));
        EXPECT_FALSE(player.Desk.IsLoaded(player.Running.Intro));
        EXPECT_TRUE(player.Desk.IsLoaded(player.Running.Splash));
        EXPECT_FALSE(player.Desk.IsShown(player.Running.Splash));
    }
}

TEST_F(Startup, TheSplashWaitsASecondAndThenAnyKeyStartsTheGame) {
    Running.Main();  // the intro is closed at once
    Desk.Wait(999);
    Desk.Press(Splash, KeyOther);
    // Neither a key nor a click may start the game before the second is over.
    Splash.Client.OnClick();
    EXPECT_FALSE(Desk.IsLoaded(Game));

    Desk.Wait(1001);
    EXPECT_TRUE(Desk.IsShown(Splash) && !Desk.IsShown(Game));
    // The game's clock already runs behind the splash, so it has to be set back to 0 when the game
    // is shown.
    EXPECT_GT(Vars.GameSeconds, 0);

    Desk.Press(Splash, KeyOther);
    // Here the splash is unloaded without ending the program, unlike when it is closed in the next
    // test.
    EXPECT_TRUE(Desk.IsShown(Game) && !Desk.IsLoaded(Splash) && !Desk.Ended);
    EXPECT_EQ(Vars.GameSeconds, 0);
    Press(KeyUp);
    EXPECT_EQ(Game.ImgMouse.Picture, "mouse-up");
}

TEST_F(Startup, ClosingTheSplashEndsTheProgram) {
    Running.Main();
    Desk.Wait(1000);
    Desk.Unload(Splash);
    EXPECT_TRUE(Desk.Ended);
}

TEST_F(Startup, TheAboutBoxHandsEnterEscAndTheFocusRound) {
    FrmAbout box(Desk, Game);
    Desk.Show(box);
    EXPECT_EQ(box.Caption, "Brenvik");
    EXPECT_EQ(box.Label2.Caption, "1.2.99");
    EXPECT_EQ(box.Label6.Caption, "Brenvik");
    EXPECT_EQ(box.Label8.Caption, "Plumsy Dorn Soft.Inc.");

    const auto expectState = [&](bool credits, CommandButton& enter, CommandButton& escape) {
        EXPECT_EQ(box.PicProgr.Visible, credits);
        EXPECT_EQ(box.Command1.Enabled, !credits);
        EXPECT_EQ(box.ComYes.Enabled, !credits);
        EXPECT_EQ(box.DefaultButton, &enter);
        EXPECT_EQ(box.CancelButton, &escape);
        EXPECT_EQ(Desk.FocusOf(box), Control{&enter});
    };
    expectState(false, box.ComYes, box.ComYes);
    box.Command1.OnClick();
    expectState(true, box.OKProgr, box.OKProgr);
    box.OKProgr.OnClick();
    // Closing the credits gives Enter and the focus to Command1, which opened them, while Esc goes
    // back to ComYes.
    expectState(false, box.Command1, box.ComYes);
    box.ComYes.OnClick();
    EXPECT_FALSE(Desk.IsLoaded(box));
}

}  // namespace
}  // namespace brenvik
