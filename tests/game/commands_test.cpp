/*
 * Calls the handlers of buttons and menu items and checks what they leave behind in the window and
 * on the test desktop. That desktop stands in for the screen, the files, the help viewer and the
 * message boxes, so a test can set a screen size or an answer beforehand. It also records writes,
 * help calls and the window's place for checking afterwards.
 */
#include "support/game_test.h"

namespace brenvik {
namespace {

using Commands = GameTest;

TEST_F(Commands, TheKeyboardComesBackToTheSteering) {
    for (const Handler& event :
         {Game.ComLoad.OnClick, Game.ComSave.OnClick, Game.ComStart.OnClick, Game.ComHelp.OnClick,
          Game.ComWindPos.OnClick, Game.ButStol.OnClick, Game.GameField.OnGotFocus,
          Game.PicTops.OnGotFocus, Game.PicBots.OnGotFocus}) {
        // Moved away before each event, since the one before has left the focus on PicControl.
        Game.SetFocus(&Game.GameField);
        event();
        EXPECT_EQ(Desk.FocusOf(Game), Control{&Game.PicControl});
    }
}

TEST_F(Commands, TheNewGameButtonStartsAGame) {
    GetCaught();
    Game.ComStart.OnClick();
    EXPECT_EQ(Game.MiceLeft, 10);
    EXPECT_TRUE(Ticking());
}

TEST_F(Commands, TheTablesButtonToggles) {
    for (const bool shown : {true, false}) {
        Game.ButStol.OnClick();
        EXPECT_EQ(Game.ImageRight.Visible, shown);
        EXPECT_EQ(Game.ImageBot2.Visible, shown);
        EXPECT_EQ(Game.ButStol.Picture, shown ? "tables-shown" : "tables-hidden");
    }
}

TEST_F(Commands, CentringRoundsDownAlsoOnATooSmallScreen) {
    Desk.Screen = {15375, 7185};
    Game.ComWindPos.OnClick();
    // Halves go down and not towards zero: -7.5 becomes -8, where integer division would give -7.
    EXPECT_EQ(Desk.WindowPlace, (Point{2887, -8}));
}

TEST_F(Commands, HelpIsSoughtInTheCurrentFolderThenBesideTheProgram) {
    // Saving makes /saves the current folder, which has no help file yet, so the first call falls
    // back on the program's folder.
    SaveGame();
    Game.ComHelp.OnClick();
    Desk.Files["/saves/BRENVIK.HLP"] = {};
    Game.MnuHelpHelp.OnClick();
    EXPECT_THAT(Desk.HelpShown,
                testing::ElementsAre(testing::Pair("/games/BRENVIK.HLP", 2),
                                     testing::Pair("/saves/BRENVIK.HLP", HelpContents)));
    EXPECT_TRUE(Ticking());
}

TEST_F(Commands, ExitWritesTheRecordsAndAsksWithTheGameRunning) {
    Answer answer = Answer::No;
    Desk.OnMessage = [&](const Message& question) {
        EXPECT_EQ(question.Text, "Вы действительно хотите \r\nвыйти из ИГРЫ ?!");
        EXPECT_EQ(question.Style, MessageStyle::YesNoQuestion);
        // The game runs on under the question, and these twenty ticks are the one second seen on
        // the clock below.
        Ticks(20);
        return answer;
    };
    Desk.Writes.clear();
    Game.FileExit.OnClick();
    // The menu item writes twice even when the answer is no; unloading the window directly adds
    // one more.
    EXPECT_EQ(Desk.Writes[RecordsPath], 2);
    EXPECT_EQ(Game.LabSec.Caption, "1");
    EXPECT_TRUE(Desk.IsShown(Game) && Ticking() && !Desk.Ended);

    answer = Answer::Yes;
    Desk.Unload(Game);
    EXPECT_EQ(Desk.Writes[RecordsPath], 3);
    EXPECT_TRUE(Desk.Ended);
}

}  // namespace
}  // namespace brenvik
