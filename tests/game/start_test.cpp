/*
 * Checks how play begins: the state of the game window once loaded, the drawing of the room, and
 * what a new game resets. The loaded window ticks before it is shown, and its first tick places
 * objects from random draws, which the test supplies in the order in which the game takes them.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

TEST(Start, TheHiddenWindowIsSetUpAndAlreadyTicks) {
    Player player;
    FormCat& game = player.Game;
    player.Desk.Load(game);

    const RoomGeometry& room = player.Vars.Room;
    // The walls are 30 thick, so the inner box lies 30 inside the outer one. The doorways are 710
    // wide: 4400 to 5110 across and 2465 to 3175 down.
    EXPECT_EQ(room.Outer(), Box::Between({3965, 2030}, {5545, 3610}));
    EXPECT_EQ(room.Inner(), Box::Between({3995, 2060}, {5515, 3580}));
    EXPECT_EQ((Box::Between({room.RoomDoorLeft, room.RoomDoorTop},
                            {room.RoomDoorRight, room.RoomDoorBottom})),
              Box::Between({4400, 2465}, {5110, 3175}));
    // The mouse is 315 high until a new game makes it 300.
    EXPECT_EQ(BoxOf(game.ImgMouse), (Box{4260, 2670, 990, 315}));
    EXPECT_EQ(BoxOf(game.ImageRight), (Box{9165, 0, 345, 5640}));
    EXPECT_EQ(BoxOf(game.ImageBot2), (Box{0, 5295, 9510, 345}));
    EXPECT_EQ(game.ShagCat, 50);

    // The first tick draws for the dog, the big cheese, the teleport and the small cheese, in turn.
    player.Desk.NextRandoms = {Drawing(1, 101),
                               Drawing(100, 9081),
                               Drawing(200, 5211),
                               Drawing(2, 291),
                               Drawing(3, 101),
                               Drawing(9030, 9031),
                               0,
                               Drawing(290, 291),
                               Drawing(8810, 8811),
                               Drawing(4940, 4941)};
    // A period is the draw plus a base: 20 + 1 for the dog, 15 + 2 for the big cheese, 20 + 3 for
    // the teleport and 15 + 290 for the small cheese. The big cheese goes out of sight and so
    // draws no place. The small one gets the greatest left edge it can draw, flush with the
    // field's side: 8810 + 700 = 9510.
    player.Ticks(1);
    EXPECT_FALSE(player.Desk.IsShown(game));
    EXPECT_EQ(game.ImgDog.Place(), (Point{100, 200}));
    EXPECT_EQ(game.ImgTele.Place(), (Point{9030, 0}));
    EXPECT_EQ(BoxOf(game.ImgSyrok), (Box{8810, 4940, 700, 700}));
    EXPECT_TRUE(game.ImgDog.Visible && game.ImgTele.Visible && game.ImgSyrok.Visible);
    EXPECT_FALSE(game.ImgChees.Visible);
    EXPECT_EQ((std::array{game.DogPeriod, game.CheesPeriod, game.TelePeriod, game.SyrokPeriod}),
              (std::array{21, 17, 23, 305}));
}

TEST_F(GameTest, TheRoomIsDrawnWithAllItsWallsAndDoorMarks) {
    const auto piece = [](Colour colour, Point from, Point to) {
        return Stroke{Shape{Box::Between(from, to), colour}};
    };
    // The red walls break off at the doorways. Yellow marks 150 long stand at both ends of a gap,
    // such as 4400 to 4550 and 4960 to 5110, and leave 410 between them.
    const std::array room{
        piece(Red, {3965, 2030}, {4400, 2060}),    piece(Red, {5110, 2030}, {5545, 2060}),
        piece(Red, {3965, 3580}, {4400, 3610}),    piece(Red, {5110, 3580}, {5545, 3610}),
        piece(Red, {3965, 2030}, {3995, 2465}),    piece(Red, {3965, 3175}, {3995, 3610}),
        piece(Red, {5515, 2030}, {5545, 2465}),    piece(Red, {5515, 3175}, {5545, 3610}),
        piece(Yellow, {4400, 2030}, {4550, 2060}), piece(Yellow, {4960, 2030}, {5110, 2060}),
        piece(Yellow, {4400, 3580}, {4550, 3610}), piece(Yellow, {4960, 3580}, {5110, 3610}),
        piece(Yellow, {3965, 2465}, {3995, 2615}), piece(Yellow, {3965, 3025}, {3995, 3175}),
        piece(Yellow, {5515, 2465}, {5545, 2615}), piece(Yellow, {5515, 3025}, {5545, 3175}),
    };
    // The order of drawing is free, but a missing, extra or doubled stroke fails.
    EXPECT_THAT(Game.GameField.Drawing, testing::UnorderedElementsAreArray(room));
}

TEST_F(GameTest, ANewGameResetsThePlayButKeepsTheSettings) {
    // Settings are changed, cheese is eaten and a mouse is lost; then the game is paused in the
    // middle of the interlude, so the restart has both a pause and a running interlude to end.
    Game.Ura(4).OnClick();
    Game.ButStol.OnClick();
    Ticks(25);
    Game.MiceLeft = 2;
    RunInto({&Game.ImgChees});
    GetCaught();
    TogglePause();

    Game.FileRestart.OnClick();

    EXPECT_TRUE(Ticking() && !Halted());
    EXPECT_FALSE(Game.PicPause.Visible || Game.PicNetMice.Visible);
    EXPECT_EQ(Game.TimerPaus.Interval(), 0);
    EXPECT_EQ(Vars.GramsEaten + Vars.PiecesEaten + Game.CheesThisLevel + Game.ShownSeconds, 0);
    EXPECT_EQ(Vars.GameSeconds, 0);
    EXPECT_EQ(Game.LblNomMic.Caption + Game.LblMicN.Caption + Game.LblNomSyr.Caption, "10мышек0");
    EXPECT_EQ(Game.LblNomMic.Style.ForeColor, Black);
    EXPECT_EQ(BoxOf(Game.ImgMouse), (Box{4260, 2670, 990, 300}));
    EXPECT_EQ(BoxOf(Game.ImgCat), (Box{0, 0, 990, 990}));
    EXPECT_EQ(BoxOf(Game.ImgChees), (Box{8600, 4800, 700, 700}));
    EXPECT_TRUE(Game.ImgMouse.Visible && Game.ImgChees.Visible && Game.ImgTele.Visible);
    EXPECT_EQ(Game.DirMouse, DirStop);
    EXPECT_EQ(Game.DirCat, DirRight);

    EXPECT_EQ(Game.ShagCat, 100);
    EXPECT_TRUE(Game.ImageRight.Visible);
    // The 25 ticks of 0.05 seconds gave 1.25, shown as 1. The label keeps that text although the
    // seconds behind it are back at zero.
    EXPECT_EQ(Game.LabSec.Caption, "1");
    Game.MenuOptcii.OnClick();
    EXPECT_FALSE(Game.OptcPaus.Checked);
}

}  // namespace
}  // namespace brenvik
