/*
 * Checks where the dog appears, how long it stays and what meeting it does to the cat. Queued
 * draws fix its place and its times. The cat's absence runs on real time and not on ticks, so
 * those tests move the desktop's clock as well.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Dog = GameTest;

TEST(DogSchedule, KeepsTheDogOutOfTheRoom) {
    // A dog drawn inside the room leaves by the nearest side: (5400, 2800) moves 145 right to
    // 5545. On a tie the top comes first, as at (4540, 2605), which is 1005 from each side, and
    // left or right comes before the bottom.
    const std::vector<std::pair<Point, Point>> cases{
        {{4500, 1700}, {4500, 1600}}, {{5400, 2800}, {5545, 2800}}, {{3600, 2800}, {3535, 2800}},
        {{4500, 3400}, {4500, 3610}}, {{3535, 1700}, {3535, 1700}}, {{4540, 2605}, {4540, 1600}},
        {{4640, 2705}, {5545, 2705}}, {{4440, 2705}, {3535, 2705}},
    };
    for (const auto& [drawn, shown] : cases) {
        Stage stage;
        stage.Game.DogPeriod = 0;
        stage.Desk.NextRandoms = {0, Drawing(drawn.X, 9081), Drawing(drawn.Y, 5211)};
        stage.Ticks(1);
        EXPECT_EQ(stage.Game.ImgDog.Place(), shown);
    }
}

TEST_F(Dog, ComesAndGoesForTheDrawnNumberOfTicks) {
    Game.DogPeriod = 0;
    // The highest draws give the longest times, 120 ticks shown and 1140 hidden. The hidden ones
    // are the 1 and the 1139 below.
    Desk.NextRandoms = {Drawing(100, 101), 0, 0, Drawing(1080, 1081)};
    for (const auto& [ticks, shown] :
         {std::pair{120, true}, {1, false}, {1139, false}, {1, true}}) {
        Ticks(ticks);
        EXPECT_EQ(Game.ImgDog.Visible, shown) << ticks;
    }
}

TEST_F(Dog, SendsTheCatAwayForFiveSecondsOfRealTime) {
    // At 350 from the dog the mouse is still too far away; at 349 they meet.
    RunInto({&Game.ImgDog}, {350, 0});
    EXPECT_TRUE(Game.ImgCat.Visible);
    RunInto({&Game.ImgDog}, {349, 0});
    EXPECT_FALSE(Game.ImgCat.Visible || Game.ImgDog.Visible);

    Game.IntervCat = 0;
    Game.DirCat = DirRight;
    GetCaught();
    EXPECT_EQ(Game.MiceLeft, 10);
    EXPECT_EQ(Game.ImgCat.Place(), (Point{1050, 1000}));  // it walks on without aiming

    TogglePause();
    // The catch above took one tick of 50 ms, and 50 + 4949 + 1 make the five seconds, pause
    // included.
    Desk.Wait(4949);
    EXPECT_FALSE(Game.ImgCat.Visible);
    Desk.Wait(1);
    EXPECT_TRUE(Game.ImgCat.Visible);
    TogglePause();
    Ticks(1);
    EXPECT_EQ(Game.MiceLeft, 9);
}

TEST_F(Dog, AnAbsentCatShowsWhenACornerTurnsIt) {
    RunInto({&Game.ImgDog});
    PutCat({0, 0}, DirLeftUp);
    Ticks(3);
    EXPECT_TRUE(Game.ImgCat.Visible);
    EXPECT_EQ(Game.CatPresent, 0);
}

}  // namespace
}  // namespace brenvik
