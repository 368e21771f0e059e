/*
 * Checks the game clock and what choosing a level does to the cat. Each tick adds 0.05 to
 * GameSeconds, and three labels show hours, minutes and whole seconds without leading zeros. The
 * level test goes through the eleven menu items and reads the cat's pace from a single step.
 */
#include "support/game_test.h"

#include <cmath>

namespace brenvik {
namespace {

std::string ClockOf(const FormCat& game) {
    return game.LabHon.Caption + ":" + game.LabMin.Caption + ":" + game.LabSec.Caption;
}

// The ticks add up, so the clock is read after 19, 20, 60 and 61 of them.
TEST_F(GameTest, TheClockCountsTicks) {
    // Sixty twentieths add up to just under three.
    for (const auto& [ticks, shown] :
         {std::pair{19, "0:0:0"}, {1, "0:0:1"}, {40, "0:0:2"}, {1, "0:0:3"}}) {
        Ticks(ticks);
        EXPECT_EQ(ClockOf(Game), shown);
    }
}

// 117964799 seconds are 32767 hours, 59 minutes and 59 seconds. One more makes 32768 hours, too
// many for a signed 16-bit number; the clock then shows question marks and the time goes back to
// 0.
TEST(Clock, ShowsLongGamesAndGivesUpOnlyOnImpossibleTimes) {
    const std::vector<std::pair<double, std::string>> cases{
        {59.7, "0:0:59"},     {32820, "9:7:0"}, {117964799, "32767:59:59"},
        {117964800, "?:?:?"}, {3e9, "?:?:?"},   {NAN, "?:?:?"},
    };
    for (const auto& [seconds, shown] : cases) {
        Stage stage;
        stage.Vars.GameSeconds = seconds;
        stage.Ticks(1);
        EXPECT_EQ(ClockOf(stage.Game), shown);
        EXPECT_DOUBLE_EQ(stage.Vars.GameSeconds, shown == "?:?:?" ? 0 : seconds + 0.05);
    }
}

TEST_F(GameTest, ALevelFromTheMenuSetsTheCatsPaceAtOnce) {
    const std::array steps{55, 70, 85, 100, 115, 130, 145, 160, 180, 210, 250};
    // Each is the step above divided by the square root of 2 and rounded down: 250 gives 176.
    const std::array downSteps{38, 49, 60, 70, 81, 91, 102, 113, 127, 148, 176};
    // From level 8 on the interval stays at 0.15 and only the step grows.
    const std::array intervals{1.5F, 1.3F, 1.1F, .9F, .7F, .5F, .3F, .15F, .15F, .15F, .15F};
    for (std::size_t row = 0; row < steps.size(); ++row) {
        const int level = static_cast<int>(row) + 1;
        Game.Ura(level).OnClick();
        EXPECT_EQ(Game.IntervCat, intervals[row]);
        EXPECT_EQ(Game.LabelUr.Caption, std::to_string(level));
        EXPECT_TRUE(Game.Ura(level).Checked);
        EXPECT_EQ(std::ranges::count(Game.LevelItems, true, &Menu::Checked), 1);

        // An aim during the tick could turn the cat away from left-down and spoil the measurement.
        StopCatAiming();
        PutCat({1000, 0}, DirLeftDown);
        Ticks(1);
        EXPECT_EQ(Game.ImgCat.Place(), (Point{1000 - steps[row], downSteps[row]}));
    }
}

}  // namespace
}  // namespace brenvik
