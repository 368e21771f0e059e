/*
 * Checks how the mouse turns, runs, meets the room's walls and picks up cheese. A case builds its
 * own stage, puts the mouse down with a heading, then presses a key or lets ticks pass, and
 * compares the box, place or heading that results. Places are top-left corners. The mouse is 990
 * by 300 lying and 300 by 990 upright, so a change between the two also moves its corner.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

TEST(Mouse, TurnsAboutItsCentreAndIsFittedAgainstTheWalls) {
    struct Case {
        const char* What;
        Point From;
        MoveDir Heading;
        Key Arrow;
        Box After;
        MoveDir HeadingAfter;
    };
    // A turn keeps the centre: lying at (4260, 2670) it is (4755, 2820), so the upright box starts
    // at (4755 - 150, 2820 - 495) = (4605, 2325). A box that would then cut a wall is moved flush
    // with it, such as to 2060 under the top wall. Across a doorway a sideways key is ignored, and
    // a key for the present heading moves nothing.
    const std::vector<Case> cases{
        {"from the start", {4260, 2670}, DirStop, KeyUp, {4605, 2325, 300, 990}, DirUp},
        {"out of the field", {1000, 0}, DirLeft, KeyUp, {1345, -345, 300, 990}, DirUp},
        {"under the top wall", {4260, 2060}, DirLeft, KeyDown, {4605, 2060, 300, 990}, DirDown},
        {"back in a doorway", {3485, 2670}, DirLeft, KeyRight, {3485, 2670, 990, 300}, DirRight},
        {"not sideways there", {3485, 2670}, DirLeft, KeyUp, {3485, 2670, 990, 300}, DirLeft},
        {"pulled inside", {3660, 2670}, DirLeft, KeyRight, {3995, 2670, 990, 300}, DirRight},
        {"pushed outside", {3200, 2670}, DirRight, KeyLeft, {2975, 2670, 990, 300}, DirLeft},
        {"held key", {3200, 2670}, DirRight, KeyRight, {3200, 2670, 990, 300}, DirRight},
        {"off the bottom wall", {4605, 3200}, DirUp, KeyLeft, {4260, 3610, 990, 300}, DirLeft},
        {"off a corner", {5200, 1700}, DirLeft, KeyDown, {5545, 1040, 300, 990}, DirDown},
        {"stop", {500, 800}, DirUp, KeySpace, {500, 800, 300, 990}, DirStop},
        {"other key", {500, 800}, DirUp, KeyOther, {500, 800, 300, 990}, DirUp},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutMouse(c.From, c.Heading);
        stage.Press(c.Arrow);
        EXPECT_EQ(BoxOf(stage.Game.ImgMouse), c.After) << c.What;
        EXPECT_EQ(stage.Game.DirMouse, c.HeadingAfter) << c.What;
    }
}

TEST(Mouse, StoppedInADoorwayItCanGoOnOrBackButNotSideways) {
    // The first place lies across the left wall, the second stands across the bottom one. The
    // stopped mouse obeys an arrow only along the axis on which it came in; the other two arrows
    // leave it stopped, and none of the four shifts it.
    for (const auto& [arrow, dir] :
         {std::pair{KeyLeft, DirLeft}, {KeyRight, DirRight}, {KeyUp, DirUp}, {KeyDown, DirDown}}) {
        for (const auto& [place, came] :
             {std::pair{Point{3485, 2670}, DirLeft}, {Point{4605, 3100}, DirDown}}) {
            Stage stage;
            stage.PutMouse(place, came);
            stage.Press(KeySpace);
            stage.Press(arrow);
            EXPECT_EQ(stage.Game.DirMouse, IsVertical(dir) == IsVertical(came) ? dir : DirStop);
            EXPECT_EQ(stage.Game.ImgMouse.Place(), place);
        }
    }
}

TEST(Mouse, RunsUntilAWallOrTheEdgeAndPassesOnlyWholeThroughADoorway) {
    struct Case {
        Point From;
        MoveDir Heading;
        int Ticks;
        Point After;
    };
    // A tick moves 200, and the last step is cut short at the obstacle: 30 ticks from 4260 end at
    // 0, not at -1740. The side doorways span 2465 to 3175, so a lying mouse passes with its top
    // from 2465 to 3175 - 300 = 2875.
    const std::vector<Case> cases{
        {{4260, 2670}, DirStop, 5, {4260, 2670}},
        // Through the doorways to the field's edges.
        {{4260, 2670}, DirLeft, 2, {3860, 2670}},
        {{4260, 2670}, DirLeft, 30, {0, 2670}},
        {{4260, 2875}, DirRight, 30, {8520, 2875}},
        {{4400, 2325}, DirUp, 30, {4400, 0}},
        {{4810, 2325}, DirDown, 30, {4810, 4650}},
        {{2000, 2465}, DirRight, 40, {8520, 2465}},
        // One twip off the doorway, from inside and from outside.
        {{4260, 2464}, DirLeft, 9, {3995, 2464}},
        {{4260, 2876}, DirRight, 9, {4525, 2876}},
        {{4399, 2325}, DirUp, 9, {4399, 2060}},
        {{4811, 2325}, DirDown, 9, {4811, 2590}},
        {{2000, 2464}, DirRight, 9, {2975, 2464}},
        {{6000, 2876}, DirLeft, 9, {5545, 2876}},
        {{4399, 4000}, DirUp, 9, {4399, 3610}},
        {{4811, 100}, DirDown, 9, {4811, 1040}},
        // Brushing along a wall, and sticking out of the field.
        {{2000, 1730}, DirRight, 20, {6000, 1730}},
        {{2000, -345}, DirUp, 3, {2000, -345}},
        {{2000, -345}, DirDown, 1, {2000, -145}},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutMouse(c.From, c.Heading);
        stage.Ticks(c.Ticks);
        EXPECT_EQ(stage.Game.ImgMouse.Place(), c.After) << testing::PrintToString(c.From);
    }
}

TEST(Mouse, PicksUpAtItsNoseUnlessItStandsOrIsAtTheEdge) {
    struct Case {
        Point Place;
        MoveDir Heading;
        Point Cheese;
        bool Eaten;
    };
    // The nose is the middle of the leading side, and a cheese is eaten when its centre is less
    // than 350 away. Heading left, the nose is at (2000, 4150): a centre at 1651 is 349 off and
    // eaten, 1650 is not. (1790, 4430) is 210 and 280 off along the axes, exactly 350, so it stays
    // although the boxes overlap.
    const std::vector<Case> cases{
        {{2000, 4000}, DirLeft, {1651, 4150}, true},  {{2000, 4000}, DirRight, {3339, 4150}, true},
        {{2000, 4000}, DirUp, {2150, 3651}, true},    {{2000, 4000}, DirDown, {2150, 5339}, true},
        {{2000, 4000}, DirLeft, {1650, 4150}, false}, {{2000, 4000}, DirLeft, {1790, 4430}, false},
        {{2000, 4000}, DirStop, {2990, 4150}, false}, {{0, 4000}, DirLeft, {0, 4150}, false},
        {{2975, 2100}, DirRight, {3965, 2250}, true},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutMouse(c.Place, c.Heading);
        Stage::PutCentreAt(stage.Game.ImgChees, c.Cheese);
        stage.Ticks(1);
        EXPECT_EQ(!stage.Game.ImgChees.Visible, c.Eaten) << testing::PrintToString(c.Cheese);
    }
}

}  // namespace
}  // namespace brenvik
