/*
 * Loses a game, or asks for the stored results, and checks what the high score window does to the
 * two tables, grams eaten and pieces a minute. A test first puts in the handler that will act on
 * the open window, then triggers the window, and last compares Vars with the tables laid down by
 * the fixture. The handler has to come first, because it does its work while the window is open.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

class HighScores : public GameTest {
protected:
    HighScores() {
        Vars.ObzNames = Vars.BysNames = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        Vars.ObzGrams = OldGrams;
        Vars.BysPerMin = OldRates;
    }

    static void Type(FormCTabl& window, const std::string& name) {
        // The text is set before the handler runs, so that the handler finds the new name.
        window.TxtEnterNew.Text = name;
        window.TxtEnterNew.OnChange();
    }

    static constexpr TableValues OldGrams{900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
    static constexpr TableValues OldRates{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
};

TEST_F(HighScores, AResultIsShownWhereItRanksAndStoredByOk) {
    InHighScoreWindow([this](FormCTabl& window) {
        EXPECT_EQ(Desk.FocusOf(window), Control{&window.TxtEnterNew});
        EXPECT_EQ(window.LblObzNam[4].Caption, "Мышастик");
        Type(window, "Вася");
        for (const Label& name : {window.LblObzNam[4], window.LblBysNam[7]}) {
            EXPECT_EQ(name.Caption, "Вася");
            EXPECT_TRUE(name.Style.ForeColor == Red && name.Style.Font.Bold);
        }
        EXPECT_EQ(Vars.ObzGrams, OldGrams);
        window.DefaultButton->OnClick();
    });
    // 500 grams go in above the old 500, at index 4. The 3.9 falls between 4 and 3, at index 7,
    // and is stored as 3: the fraction is cut off, not rounded.
    LoseWith(500, 39, 600);  // a tie in grams, and 3.9 a minute

    EXPECT_EQ(Vars.ObzNames, (TableNames{"a", "b", "c", "d", "Вася", "e", "f", "g", "h", "i"}));
    EXPECT_EQ(Vars.ObzGrams, (TableValues{900, 800, 700, 600, 500, 500, 400, 300, 200, 100}));
    EXPECT_EQ(Vars.BysPerMin, (TableValues{10, 9, 8, 7, 6, 5, 4, 3, 3, 2}));

    // It is on the disk already, with the new thresholds, should the program be killed now.
    Player nextRun;
    nextRun.Desk.Files = Desk.Files;
    nextRun.StartGame();
    EXPECT_EQ(nextRun.Vars.BysNames[7], "Вася        ");
    EXPECT_EQ(nextRun.Vars.BysThreshold, 2);
}

TEST_F(HighScores, ATableInWhichItDoesNotRankIsLeftAlone) {
    const TableNames oldNames = Vars.ObzNames;
    InHighScoreWindow([](FormCTabl& window) {
        Type(window, "");
        window.ComTabYes.OnClick();
    });
    // 49 grams stay below the tenth row's 50, but one piece in 60 seconds ties with the tenth rate
    // of 1 and takes that row, under the empty name.
    LoseWith(49, 1, 60);
    EXPECT_EQ(Vars.ObzNames, oldNames);
    EXPECT_EQ(Vars.ObzGrams, OldGrams);
    EXPECT_EQ(Vars.BysNames[9], "");
}

TEST_F(HighScores, DecliningStoresNothing) {
    InHighScoreWindow([this](FormCTabl& window) {
        window.CancelButton->OnClick();
        EXPECT_FALSE(Desk.IsShown(window));
    });
    LoseWith(1000, 100, 60);
    EXPECT_EQ(Vars.ObzGrams, OldGrams);
    EXPECT_EQ(Vars.BysPerMin, OldRates);
}

TEST_F(HighScores, TheViewShowsTheStoredRowsAndClearsThemButNotTheThresholds) {
    Vars.ObzThreshold = 450;
    Vars.GramsEaten = 5000;
    GetCaught();
    InHighScoreWindow([this](FormCTabl& window) {
        EXPECT_FALSE(window.ComTabYes.Enabled || window.TxtEnterNew.Visible ||
                     window.LblEnterNew.Visible || Game.PicNetMice.Visible);
        // Joins the first grams value to the last rate name, so one check reaches both tables.
        EXPECT_EQ(window.LblObzChis[0].Caption + window.LblBysNam[9].Caption, "900j");
        window.ComTabNew.OnClick();
        EXPECT_FALSE(Desk.IsShown(window));
    });
    Game.OptciiRezalt.OnClick();

    EXPECT_THAT(Vars.ObzNames, testing::Each(" "));
    EXPECT_THAT(Vars.BysPerMin, testing::Each(0));
    EXPECT_EQ(Vars.ObzThreshold, 450);
    EXPECT_EQ(Vars.TablViewOnly, FlagOff);
}

}  // namespace
}  // namespace brenvik
