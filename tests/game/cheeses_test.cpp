/*
 * Checks when the two cheeses show, what they weigh and how they raise the level, up to the
 * largest weight a game can hold. Draws are queued in NextRandoms in the order the game takes
 * them, which fixes where a cheese lands. RunInto makes the mouse meet the pictures it is given.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Cheeses = GameTest;

TEST_F(Cheeses, TheBigOneWaitsForTheSmallOneToGo) {
    Game.SyrokPeriod = 0;
    // The last two draws give the left and the top; the first is not part of the place.
    Desk.NextRandoms = {0, Drawing(10, 8811), Drawing(20, 4941)};
    Ticks(1);
    EXPECT_EQ(Game.ImgSyrok.Place(), (Point{10, 20}));

    // The big cheese is due from now on but has to wait. The small one shows on ticks 1 to 15 and
    // is gone on 16; the big one can come from 17 and is gone on 32.
    Game.CheesPeriod = 0;
    Ticks(14);
    EXPECT_TRUE(Game.ImgSyrok.Visible);
    Ticks(1);
    EXPECT_FALSE(Game.ImgSyrok.Visible || Game.ImgChees.Visible);

    Desk.NextRandoms = {0, Drawing(30, 8811), Drawing(40, 4941)};
    Ticks(15);
    EXPECT_TRUE(Game.ImgChees.Visible);
    EXPECT_EQ(Game.ImgChees.Place(), (Point{30, 40}));
    Ticks(1);
    EXPECT_FALSE(Game.ImgChees.Visible);
}

TEST_F(Cheeses, WeighByTheLevelAndShowInTheStatusBar) {
    RunInto({&Game.ImgChees, &Game.ImgSyrok});
    EXPECT_EQ(Vars.GramsEaten, 10 + 5);
    Game.Ura(11).OnClick();
    RunInto({&Game.ImgChees, &Game.ImgSyrok});
    EXPECT_EQ(Vars.PiecesEaten, 4);
    // The first pair brought 15 grams, the second, at level 11, another 315.
    EXPECT_EQ(Game.LblNomSyr.Caption, "330");
    // The unit's label moves with the number's width: three digits, then a gap of 20.
    EXPECT_EQ(Game.LabelGram.Left, 6735 + 3 * HeadlessDesktop::TwipsPerLetter + 20);
}

TEST_F(Cheeses, EveryTenthBigOneRaisesTheLevelUpToEleven) {
    const auto eat = [this](int count) {
        for (int i = 0; i < count; ++i) {
            PutCat({0, 4000}, DirStop);
            RunInto({&Game.ImgChees, &Game.ImgSyrok});
        }
    };
    eat(7);
    // Choosing a level keeps the count: 7 before it and 2 after make 9, and the next cheese raises
    // the level.
    Game.Ura(9).OnClick();
    eat(2);
    EXPECT_EQ(Game.Level, 9);
    eat(1);
    EXPECT_EQ(Game.Level, 10);
    eat(9);
    EXPECT_EQ(Game.Level, 10);
    eat(1);
    EXPECT_EQ(Game.LabelUr.Caption, "11");
    eat(10);
    EXPECT_EQ(Game.Level, 11);
}

TEST_F(Cheeses, PastTheGramsLimitTheGameIsTakenAway) {
    // This is 57 below 2147483647, the largest int. The starting level's 10 grams still fit, level
    // 11's do not.
    Vars.GramsEaten = 2147483590;
    RunInto({&Game.ImgChees});
    EXPECT_TRUE(Desk.Messages.empty());

    Game.Ura(11).OnClick();
    Vars.PiecesEaten = 2147483647;
    std::string offered;
    InHighScoreWindow([&](FormCTabl& window) {
        EXPECT_TRUE(Halted() && !Ticking());
        offered = window.LblObzChis[0].Caption;
    });
    RunInto({&Game.ImgChees});

    // The weight is held at the largest int and does not wrap round.
    EXPECT_EQ(offered, "2147483647");
    ASSERT_EQ(Desk.Messages.size(), 1U);
    EXPECT_EQ(Desk.Messages[0].Style, MessageStyle::Critical);
    EXPECT_EQ(Desk.Messages[0].Text,
              "Такого обжору свет еще не видел!\r\nПримите наше поздравления и\r\n"
              "глубочайшие соболезнования вашим мышкам.\r\n\r\n(Нет, ну бывают же такие чокнутые)");
    EXPECT_TRUE(Ticking() && !Halted());
    EXPECT_EQ(Game.LblNomSyr.Caption, "0");
    // The new game starts in the middle of the step, so the cheese that ended the old one is
    // counted in the new.
    EXPECT_EQ(Game.CheesThisLevel, 1);
    EXPECT_EQ(Game.ImgMouse.Place(), (Point{6200, 1000}));  // the step still completes
}

}  // namespace
}  // namespace brenvik
