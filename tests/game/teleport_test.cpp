/*
 * Checks when the teleport comes and goes, what sets it off, how it pulses, and where it throws
 * the mouse and the cat. The random draws are queued beforehand, so a throw has a known direction,
 * pose and distance. A throw stops the ticks without halting the game; the pulse runs on its own
 * timer and starts the ticks again at its end.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Teleport = GameTest;

// The four draws of a throw: the row of the directions, the pose, and the two distances.
std::deque<float> ThrowDraws(int direction, float pose, Point distance) {
    // The distance across runs from 2377.5, a quarter of the field's 9510, up to its whole width,
    // and the one down from 1410 to 5640. The half added aims at the middle of a unit, so that
    // float rounding cannot tip it into the next.
    return {Drawing(direction - 1, 9), pose,
            static_cast<float>((distance.X + 0.5 - 2377.5) / 7133.5),
            Drawing(distance.Y - 1410, 4231)};
}

TEST_F(Teleport, ComesAndGoesForTheDrawnNumberOfTicks) {
    Game.TelePeriod = 0;
    // The draw of 0 gives 20 ticks in sight, the next two a place, and 540 gives 60 + 540 = 600
    // ticks out of sight. The 21st tick hides the teleport and the 621st shows it again.
    Desk.NextRandoms = {0, 0.9F, 0.9F, Drawing(540, 541)};
    for (const auto& [ticks, shown] : {std::pair{20, true}, {1, false}, {599, false}, {1, true}}) {
        Ticks(ticks);
        EXPECT_EQ(Game.ImgTele.Visible, shown) << ticks;
    }
}

TEST_F(Teleport, PulsesWhileTheGameStandsStill) {
    // An offset of 240, half the teleport's side, is still a miss; 239 below is a hit.
    RunInto({&Game.ImgTele}, {240, 0});
    EXPECT_TRUE(Ticking());

    for (const char* pulse : {"the first pulse", "the second"}) {
        SCOPED_TRACE(pulse);
        RunInto({&Game.ImgTele}, {239, 0});
        EXPECT_DOUBLE_EQ(Vars.GameSeconds, 0.05);

        const Point centre{7229, 1150};
        for (const int side : {630, 780, 630, 480, 330}) {
            Desk.Wait(100);
            EXPECT_EQ(BoxOf(Game.ImgTele), Box::Around(centre, {side, side}));
            EXPECT_FALSE(Ticking() || Halted());
        }
        Desk.Wait(100);
        // The last step restores the size but keeps the corner of the 330 square, 7229 - 165 =
        // 7064, so the centre is no longer the one above.
        EXPECT_EQ(BoxOf(Game.ImgTele), (Box{7064, 985, 480, 480}));
        EXPECT_TRUE(Ticking() && !Game.ImgTele.Visible);
        EXPECT_EQ(Game.TimerTele.Interval(), 0);
    }
}

TEST_F(Teleport, TakesTheCatWhenTheirBoxesOverlap) {
    // Half the cat's 990 and half the teleport's 480 make 735, at which the boxes merely touch. At
    // 734 along both axes only their corners overlap, and that is enough.
    for (const auto& [offset, thrown] :
         {std::pair{Point{735, 0}, false}, {{0, -735}, false}, {{734, -734}, true}}) {
        PutCat({1000, 1000}, DirStop);
        PutCentreAt(Game.ImgTele, Game.ImgCat.Centre() + offset);
        Ticks(1);
        EXPECT_EQ(!Ticking(), thrown);
    }
}

TEST(TeleportThrow, LandsTheMouseInTheFieldAndOffTheWalls) {
    struct Case {
        int Direction;
        MoveDir Pose;
        Point Distance;
        Point After;  // from (6000, 1000)
    };
    // The place aimed at is kept in the field: 6000 + 4000 becomes 9510 - 300 = 9210. Rows 5, 8
    // and 9 all throw left and down. A distance of 2530 puts the mouse's centre at 3470 + 495 =
    // 3965, on the wall's outer side, and the mouse is moved out to 2975. With 2529 the centre is
    // one further in, and the mouse lands in the middle of the room.
    const std::vector<Case> cases{
        {1, DirStop, {3000, 2000}, {3000, 1000}}, {1, DirLeft, {7000, 2000}, {0, 1000}},
        {2, DirUp, {4000, 2000}, {9210, 1000}},   {3, DirRight, {3000, 2000}, {6000, 0}},
        {4, DirDown, {3000, 5000}, {6000, 4650}}, {5, DirLeft, {4000, 3000}, {2000, 4000}},
        {6, DirLeft, {2400, 3000}, {8400, 4000}}, {7, DirLeft, {2400, 3000}, {8400, 0}},
        {8, DirLeft, {2530, 1500}, {2975, 2500}}, {9, DirLeft, {2529, 1500}, {4260, 2670}},
        {9, DirLeft, {2400, 2500}, {3600, 3610}},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutCat({0, 4650}, DirStop);
        stage.Desk.NextRandoms = ThrowDraws(c.Direction, Drawing(c.Pose, 5), c.Distance);
        stage.RunInto({&stage.Game.ImgTele});
        EXPECT_EQ(BoxOf(stage.Game.ImgMouse), Box::At(c.After, MouseSize(c.Pose))) << c.Direction;
        EXPECT_EQ(stage.Game.DirMouse, c.Pose);
    }
}

TEST(TeleportThrow, NeverLandsTheCatInTheRoom) {
    struct Case {
        int Pose;
        Point Distance;
        Point After;  // from (1000, 0), thrown right and down
        MoveDir Heading;
        PictureName Picture;
    };
    // The expected side is the one with the shortest way out. The last case is a tie: from (4360,
    // 2425) it is 1185 both to the right and down, and right wins.
    const std::vector<Case> cases{
        {0, {3260, 1500}, {4260, 1040}, DirDown, "cat-down"},
        {1, {3260, 3000}, {4260, 3610}, DirLeft, "cat-left"},
        {2, {2500, 2325}, {2975, 2325}, DirRight, "cat-right"},
        {3, {3360, 2425}, {5545, 2425}, DirUp, "cat-up"},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.PutCat({1000, 0}, DirStop);
        Stage::PutCentreAt(stage.Game.ImgTele, stage.Game.ImgCat.Centre());
        stage.Desk.NextRandoms = ThrowDraws(6, Drawing(c.Pose, 4), c.Distance);
        stage.Ticks(1);
        EXPECT_EQ(stage.Game.ImgCat.Place(), c.After);
        EXPECT_EQ(stage.Game.DirCat, c.Heading);
        EXPECT_EQ(stage.Game.ImgCat.Picture, c.Picture);
    }
}

}  // namespace
}  // namespace brenvik
