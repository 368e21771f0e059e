/*
 * Pins down how the cat aims, steps, turns at the field's edges and stops at the room in the
 * middle. Most tests place the cat, run a tick and compare its place and heading. The room cases
 * instead call SubStopCatAtWall directly with a step already taken, which lets them choose both
 * ends of the step.
 */
#include "game/room.h"
#include "support/game_test.h"

namespace brenvik {
namespace {

using Cat = GameTest;

// The offset is the cat's centre minus the mouse's, so positive X aims left and positive Y up;
// zero counts as left or up. The cases fit one rule: the aim is diagonal while X and Y, signs
// included, differ by at most 1500. So 700 and -700 differ by 1400 and give a diagonal, while 800
// and -800 differ by 1600 and give the longer axis, with the horizontal one winning a tie.
TEST(CatAim, GoesByTheOffsetToTheMouse) {
    const std::vector<std::pair<Point, MoveDir>> cases{
        {{1500, 0}, DirLeftUp},     {{1501, 0}, DirLeft},           {{3000, 2000}, DirLeftUp},
        {{700, -700}, DirLeftDown}, {{800, -800}, DirLeft},         {{800, -801}, DirDown},
        {{-700, 700}, DirRightUp},  {{-2000, 2000}, DirRight},      {{0, 1501}, DirUp},
        {{0, -1500}, DirLeftDown},  {{-3000, -2000}, DirRightDown},
    };
    for (const auto& [offset, aim] : cases) {
        Stage stage;
        stage.Game.IntervCat = 1.5F;
        stage.PutCat({1500, 2000}, DirStop);
        Stage::PutCentreAt(stage.Game.ImgMouse, stage.Game.ImgCat.Centre() - offset);
        stage.Ticks(1);
        EXPECT_EQ(stage.Game.DirCat, aim) << testing::PrintToString(offset);
    }
}

TEST_F(Cat, AimsOncePerIntervalAlsoOverMidnight) {
    Game.IntervCat = 1.5F;
    const auto ticksUntilItAims = [this] {
        int ticks = 0;
        // Each count begins with the cat at DirStop, so any other heading means that it has aimed.
        // The cap of 100 ends the loop if it does not.
        for (PutCat({0, 0}, DirStop); Game.DirCat == DirStop && ticks < 100; ++ticks) {
            Ticks(1);
        }
        return ticks;
    };
    EXPECT_EQ(ticksUntilItAims(), 1);
    EXPECT_EQ(ticksUntilItAims(), 30);

    TogglePause();
    // Waits in a pause, so that no tick runs, until 86,399 seconds. The first tick then aims at
    // 86,399.05, and 19 more of 0.05 seconds reach 86,400, where the cat aims without waiting out
    // its 30 ticks.
    Desk.Wait(static_cast<int>(std::int64_t{86'399'000} - Desk.Now));
    TogglePause();
    EXPECT_EQ(ticksUntilItAims(), 1);
    EXPECT_EQ(ticksUntilItAims(), 19);  // the stroke of midnight
    EXPECT_EQ(ticksUntilItAims(), 30);
}

TEST(CatStep, IsUnevenAndTurnsAtTheEdges) {
    struct Case {
        Point From;
        MoveDir Heading;
        Point After;
        MoveDir HeadingAfter;
        PictureName Picture;
    };
    // A full step is 50 left, right or up but 35 down. Left-down keeps the 50 to the left, while
    // the other diagonals move 35 each way. A step is cut at the edge: 8500 + 35 would be 8535 and
    // ends at 8520. A diagonal that is already at an edge stays put, loses the blocked half of its
    // heading and gets a new picture.
    const std::vector<Case> cases{
        {{500, 500}, DirLeft, {450, 500}, DirLeft, "cat-right"},
        {{500, 500}, DirRight, {550, 500}, DirRight, "cat-right"},
        {{500, 500}, DirUp, {500, 450}, DirUp, "cat-right"},
        {{500, 500}, DirDown, {500, 535}, DirDown, "cat-right"},
        {{500, 500}, DirLeftDown, {450, 535}, DirLeftDown, "cat-right"},
        {{500, 500}, DirLeftUp, {465, 465}, DirLeftUp, "cat-right"},
        {{500, 500}, DirRightDown, {535, 535}, DirRightDown, "cat-right"},
        {{500, 500}, DirRightUp, {535, 465}, DirRightUp, "cat-right"},
        {{8500, 4640}, DirRightDown, {8520, 4650}, DirRightDown, "cat-right"},
        {{8520, 500}, DirRight, {8520, 500}, DirRight, "cat-right"},
        {{0, 4650}, DirLeftDown, {0, 4650}, DirDown, "cat-down"},
        {{500, 0}, DirLeftUp, {500, 0}, DirLeft, "cat-left"},
        {{8520, 500}, DirRightUp, {8520, 500}, DirUp, "cat-up"},
        // The room turns it without a new picture.
        {{2950, 1500}, DirRight, {2975, 1500}, DirDown, "cat-right"},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutCat(c.From, c.Heading);
        stage.Ticks(1);
        SCOPED_TRACE(c.Heading);
        EXPECT_EQ(stage.Game.ImgCat.Place(), c.After);
        EXPECT_EQ(stage.Game.DirCat, c.HeadingAfter);
        EXPECT_EQ(stage.Game.ImgCat.Picture, c.Picture);
    }
}

TEST_F(Cat, StopsAtTheRoomAndChoosesTheWayRound) {
    struct Case {
        const char* What;
        Point From;
        Point To;
        MoveDir Heading;
        Point Mouse;
        Point After;
        MoveDir HeadingAfter;
    };
    // Flush with the room, the cat's corner is at x 2975 or 5545, or at y 1040 or 3610. Touching
    // is no hit, so at y 1040 it slides past above. With the mouse at (0, 0), the diagonals
    // stopped by a side wall turn up and those stopped by the top or bottom wall turn left.
    const std::vector<Case> cases{
        {"shorter below", {5580, 2200}, {5530, 2200}, DirLeft, {3500, 3300}, {5545, 2200}, DirDown},
        {"shorter above", {5580, 1605}, {5530, 1605}, DirLeft, {3500, 3300}, {5545, 1605}, DirUp},
        {"a tie", {5595, 2325}, {5545, 2325}, DirLeft, {3500, 2820}, {5545, 2325}, DirDown},
        {"mouse above", {2950, 3000}, {3000, 3000}, DirRight, {7000, 2030}, {2975, 3000}, DirUp},
        {"mouse inside", {2950, 2500}, {3000, 2500}, DirRight, {4755, 2820}, {2975, 2500}, DirUp},
        {"shorter left", {3805, 1020}, {3805, 1055}, DirDown, {4755, 4000}, {3805, 1040}, DirLeft},
        {"mouse right", {3805, 3640}, {3805, 3590}, DirUp, {5545, 100}, {3805, 3610}, DirRight},
        {"passes above", {5580, 1040}, {5530, 1040}, DirLeft, {0, 0}, {5530, 1040}, DirLeft},
        {"passes beside", {2975, 2000}, {2975, 2035}, DirDown, {0, 0}, {2975, 2035}, DirDown},
        {"flush", {5595, 2500}, {5545, 2535}, DirLeftDown, {0, 0}, {5545, 2535}, DirLeftDown},
        {"left-down", {5580, 2500}, {5530, 2535}, DirLeftDown, {0, 0}, {5545, 2535}, DirUp},
        {"left-down", {4500, 1020}, {4450, 1055}, DirLeftDown, {0, 0}, {4450, 1040}, DirLeft},
        {"left-up", {4500, 3630}, {4465, 3595}, DirLeftUp, {0, 0}, {4465, 3610}, DirLeft},
        {"left-up", {5560, 2500}, {5525, 2465}, DirLeftUp, {0, 0}, {5545, 2465}, DirUp},
        {"right-down", {4500, 1020}, {4535, 1055}, DirRightDown, {0, 0}, {4535, 1040}, DirLeft},
        {"right-down", {2960, 2500}, {2995, 2535}, DirRightDown, {0, 0}, {2975, 2535}, DirUp},
        {"right-up", {4500, 3630}, {4535, 3595}, DirRightUp, {0, 0}, {4535, 3610}, DirLeft},
        {"right-up", {2960, 2500}, {2995, 2465}, DirRightUp, {0, 0}, {2975, 2465}, DirUp},
    };
    for (const Case& c : cases) {
        Box cat = Box::At(c.To, CatSize);
        MoveDir heading = c.Heading;
        // The start of the step goes in as a centre, its end as a box. The box and the heading are
        // corrected in place.
        MiceSub1::SubStopCatAtWall(Vars.Room, c.From + CatSize.Half(), cat, heading,
                                   Box::Around(c.Mouse, MouseSize(DirLeft)));
        EXPECT_EQ(cat.Place(), c.After) << c.What;
        EXPECT_EQ(heading, c.HeadingAfter) << c.What;
    }
}

}  // namespace
}  // namespace brenvik
