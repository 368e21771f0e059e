/*
 * Checks what a catch costs and how a game ends. A catch takes a mouse at once and stops the ticks
 * for a two-second interlude, after which the mouse is back at its starting place. LoseWith ends a
 * game with the given grams, pieces and seconds, and the tests then read the messages left on the
 * desktop or note whether the high score window opened.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Catches = GameTest;

// One unit decides: from 997 the mouse is at 797 when the cat looks and gets away, from 996 it is
// at 796 and is caught. Stopped at 1000 it takes no step and is caught all the same, by its other
// centre.
TEST(Catch, GoesByTheCentreOfTheMousesDirection) {
    struct Case {
        int Top;
        MoveDir Heading;
        int MiceAfter;
    };
    // The upright mouse steps 200 up before the cat looks. Stopped, it counts as lying.
    for (const Case c : {Case{997, DirUp, 10}, {996, DirUp, 9}, {1000, DirStop, 9}}) {
        Stage stage;
        stage.PutMouse({345, c.Top}, DirUp);
        stage.Game.DirMouse = c.Heading;
        stage.Ticks(1);
        EXPECT_EQ(stage.Game.MiceLeft, c.MiceAfter) << c.Top;
    }
}

TEST_F(Catches, CostAMouseAndTwoSeconds) {
    // The noun changes with the number: one form down to 5, another from 4 to 2, a third for 1.
    for (const char* status : {"9 мышек", "8 мышек", "7 мышек", "6 мышек", "5 мышек", "4 мышки",
                               "3 мышки", "2 мышки", "1 мышка"}) {
        // Still black in the last round, which starts with two mice; red comes with the last
        // mouse.
        EXPECT_EQ(Game.LblNomMic.Style.ForeColor, Black);
        // Put up by hand, so that the check below shows the catch taking it away.
        Game.ImgSyrok.Visible = true;
        GetCaught();
        EXPECT_EQ(Game.LblNomMic.Caption + " " + Game.LblMicN.Caption, status);
        Desk.Wait(1999);
        EXPECT_TRUE(Game.PicNetMice.Visible && Game.ImgCat.Visible && !Ticking());
        EXPECT_FALSE(Game.ImgMouse.Visible || Game.ImgChees.Visible || Game.ImgSyrok.Visible);
        Desk.Wait(1);
        EXPECT_EQ(Game.ImgMouse.Place(), (Point{4260, 2670}));
    }
    EXPECT_EQ(Game.LblNomMic.Style.ForeColor, Red);
    EXPECT_EQ(Vars.GameSeconds, 0);
    EXPECT_TRUE(Desk.Messages.empty());
}

TEST_F(Catches, APoorGameEndsInConsolationAndANewGameInItsInterlude) {
    Vars.ObzThreshold = 300;
    Vars.BysThreshold = 2;
    Desk.OnMessage = [this](const Message&) {
        // Five times the interlude's length passes under the open message, yet the interlude must
        // still be on once it is answered.
        Desk.Wait(10'000);
        EXPECT_TRUE(Halted() && !Ticking());
        return Answer::Ok;
    };
    // Just short of both thresholds: 299 grams against 300, and 3 pieces in 90.9 seconds, which is
    // 1.98 a minute against 2. The message drops the fraction of the seconds.
    LoseWith(299, 3, 90.9);

    ASSERT_EQ(Desk.Messages.size(), 1U);
    EXPECT_EQ(Desk.Messages[0].Title, "Brenvik");
    EXPECT_EQ(Desk.Messages[0].Style, MessageStyle::Information);
    EXPECT_EQ(Desk.Messages[0].Text,
              "Увы, но сегодня вам не везет!\r\nХоть Ваши мышки и съели 3  кусочков сыра\r\n"
              "общим весом 299  грамм.\r\nПотратив 90  секунд.\r\n\r\nПОПРОБУЙТЕ СНОВА!!!");
    EXPECT_EQ(Game.LblNomMic.Caption, "10");
    EXPECT_TRUE(Game.PicNetMice.Visible && !Ticking() && !Halted());
    EXPECT_EQ(Game.ImgCat.Place(), (Point{50, 0}));
    Desk.Wait(2000);
    EXPECT_TRUE(Ticking());
}

TEST_F(Catches, AGoodGameEndsInCongratulations) {
    LoseWith(45, 4, 61.5);
    ASSERT_EQ(Desk.Messages.size(), 1U);
    EXPECT_EQ(Desk.Messages[0].Text,
              "Всех Ваших мышек съел хозяйский кот\r\nи, как это ни прискорбно, не подавился.\r\n"
              "\r\nОднако им все-таки удалось\r\nсъесть 4  кусочков сыра\r\n"
              "общим весом 45  грамм.\r\nПричем всего за 61  секунд.\r\n\r\n"
              "ПРИМИТЕ НАШИ ПОЗДРАВЛЕНИЯ!!!");
}

// Grams count as a total and pieces by the minute. Two pieces in 60 seconds reach the threshold of
// 2, two in 61 make about 1.97 and do not. With no time played there is no rate, so five pieces in
// 0 seconds do not count.
TEST(GameOver, ReachingEitherThresholdOpensTheEntryWindow) {
    struct Case {
        int Grams;
        int Pieces;
        double Seconds;
        bool Offered;
    };
    for (const Case c :
         {Case{300, 0, 60, true}, {0, 2, 60, true}, {299, 2, 61, false}, {0, 5, 0, false}}) {
        Stage stage;
        stage.Vars.ObzThreshold = 300;
        stage.Vars.BysThreshold = 2;
        bool offered = false;
        stage.InHighScoreWindow([&offered](FormCTabl&) { offered = true; });
        stage.LoseWith(c.Grams, c.Pieces, c.Seconds);
        EXPECT_EQ(offered, c.Offered) << c.Grams << " grams in " << c.Seconds;
    }
}

}  // namespace
}  // namespace brenvik
