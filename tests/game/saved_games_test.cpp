/*
 * Checks saving and loading through the game's own commands, on a simulated desktop that keeps
 * files, messages and warnings in memory. A saved game is a short run of bytes with numbers stored
 * low byte first; the tests change a few of them at an offset and look at what the loaded game
 * does. A load that succeeds leaves the game paused, so a test that needs play to go on must
 * resume it first. A refused load leaves play as it was.
 */
#include "support/bytes.h"
#include "support/game_test.h"

namespace brenvik {
namespace {

using SavedGames = GameTest;

TEST_F(SavedGames, LoadEveryFieldPausedAndSaveTheSameBytes) {
    LoadGame(SampleSavedGame());

    EXPECT_TRUE(Halted() && !Ticking() && Game.PicPause.Visible && Game.OptcPaus.Checked);
    EXPECT_EQ(Vars.GameSeconds, 125.5);
    EXPECT_EQ(Game.ShownSeconds, 125);
    EXPECT_EQ(Vars.PiecesEaten, 31);
    EXPECT_EQ(Game.LblNomSyr.Caption, "1234");
    EXPECT_EQ(Game.LblNomMic.Caption + Game.LblMicN.Caption, "3мышки");
    EXPECT_EQ(Game.ShagCat, 115);
    EXPECT_EQ(Game.ImgChees.Place(), (Point{7000, 100}));
    EXPECT_EQ(Game.ImgSyrok.Place(), (Point{7500, 3000}));
    EXPECT_EQ(Game.ImgCat.Place(), (Point{1000, 4000}));
    EXPECT_EQ(Game.ImgTele.Place(), (Point{6000, 4500}));
    EXPECT_EQ(Game.ImgDog.Place(), (Point{8000, 200}));
    EXPECT_EQ(BoxOf(Game.ImgMouse), (Box{500, -345, 300, 990}));
    EXPECT_EQ(Game.ImgMouse.Picture, "mouse-down");
    EXPECT_EQ(Game.DirCat, DirRightUp);
    EXPECT_TRUE(Game.ImgChees.Visible && Game.ImgDog.Visible && Game.ImageRight.Visible);
    EXPECT_FALSE(Game.ImgSyrok.Visible || Game.ImgTele.Visible);

    // With the earlier files dropped, the save starts from nothing and no byte compared here can
    // be left over from before.
    Desk.Files.clear();
    EXPECT_EQ(SaveGame(), SampleSavedGame());
}

TEST_F(SavedGames, AMovingMouseLandsOnItsPlaceAndAStandingOneKeepsItsShape) {
    for (const int left : {3485, 3660, 3200}) {  // three depths in the left doorway
        PutMouse({left, 2670}, DirRight);
        const Bytes saved = SaveGame();
        // The mouse is set upright elsewhere, so the load has to turn it as well as move it. It
        // must not be fitted as after a turn by key, which can pull a mouse at 3660 inside to
        // 3995.
        PutMouse({500, 800}, DirUp);
        LoadGame(saved);
        EXPECT_EQ(BoxOf(Game.ImgMouse), (Box{left, 2670, 990, 300}));
    }
    PutMouse({2000, 800}, DirUp);
    // Offset 82 holds the mouse's heading. Zero means standing, which does not tell lying from
    // upright, so the shape it has on the screen stays.
    LoadGame(Patched(SampleSavedGame(), 82, "00 00"));
    EXPECT_EQ(BoxOf(Game.ImgMouse), (Box{500, -345, 300, 990}));
}

TEST_F(SavedGames, AnAbsentCatComesBackAfterFiveSeconds) {
    // Offset 68 says whether the cat is present. Its five seconds run although the loaded game is
    // paused.
    LoadGame(Patched(SampleSavedGame(), 68, "00 00"));
    Desk.Wait(4999);
    EXPECT_EQ(Game.CatPresent, 0);
    Desk.Wait(1);
    EXPECT_EQ(Game.CatPresent, 1);
}

TEST_F(SavedGames, AnInterludeIsSavedAndEndsOnlyAfterResuming) {
    GetCaught();
    const Bytes saved = SaveGame();
    EXPECT_EQ(Bytes(saved.begin() + 60, saved.begin() + 64), Hex("00 00  ff ff"));
    EXPECT_EQ(Bytes(saved.begin() + 76, saved.begin() + 82), Hex("ff ff  d0 07  00 00"));
    // The new game clears the interlude, so what is seen after the load comes from the saved
    // bytes.
    Game.FileRestart.OnClick();
    LoadGame(saved);
    // The pause holds the interlude: 5000 milliseconds do not end it here, while 1000 are enough
    // once play is resumed.
    Desk.Wait(5000);
    EXPECT_TRUE(Game.PicNetMice.Visible && !Game.ImgMouse.Visible && !Ticking());
    TogglePause();
    Desk.Wait(1000);
    EXPECT_TRUE(Ticking() && !Game.PicNetMice.Visible);
}

TEST_F(SavedGames, OddButPlayableValuesAreTaken) {
    // The levels 0 and 12 are both taken and shown as 11.
    for (const char* level : {"00 00", "0c 00"}) {
        LoadGame(Patched(SampleSavedGame(), 54, level));
        EXPECT_EQ(Game.LabelUr.Caption, "11");
    }
    LoadGame(Patched(SampleSavedGame(), 70, "01 00"));
    EXPECT_EQ(Game.StolShown, FlagOn);
    LoadGame(Patched(SampleSavedGame(), 84, "00 00"));
    LoadGame(Patched(SampleSavedGame(), 8, "ff ff ff 7f  ff ff ff 7f"));
    LoadGame(Patched(SampleSavedGame(), 28, "01 00"));
    EXPECT_EQ(Game.LblNomMic.Style.ForeColor, Red);

    // The count of mice is set to 0 and to -32768. One catch then brings it to ten, the number a
    // new game starts with, instead of counting further down.
    for (const char* mice : {"00 00", "00 80"}) {
        LoadGame(Patched(SampleSavedGame(), 28, mice));
        EXPECT_EQ(Game.LblNomMic.Style.ForeColor, Black);
        TogglePause();
        GetCaught();
        EXPECT_EQ(Game.MiceLeft, 10);
    }
    EXPECT_THAT(Desk.Warnings, testing::IsEmpty());
}

TEST_F(SavedGames, AFileThatCannotBePlayedChangesNothing) {
    const Bytes good = SampleSavedGame();
    // The time is a double in the first eight bytes, with sign and exponent at the end: c0 in byte
    // 7 turns 125.5 into -125.5, and ff 7f sets all the exponent bits. The first two entries are
    // too short, one of them by a single byte.
    const std::vector<Bytes> bad{
        {},
        Bytes(good.begin(), good.end() - 1),
        Patched(good, 16, "f2"),     // the signature in lower case
        Patched(good, 7, "c0"),      // a negative time
        Patched(good, 6, "ff 7f"),   // a time that is not a number
        Patched(good, 44, "30 75"),  // the mouse 30000 to the right
        Patched(good, 78, "ff ff"),  // negative intervals
        Patched(good, 80, "9c ff"),
        Patched(good, 82, "09 00"),  // unknown directions
        Patched(good, 84, "ff ff"),
    };
    const Bytes before = SaveGame();
    for (const Bytes& bytes : bad) {
        Desk.Warnings.clear();
        LoadGame(bytes);
        // Play goes on, for only a load that succeeds pauses it.
        EXPECT_TRUE(Ticking());
        EXPECT_EQ(Desk.Warnings.size(), 1U);
        EXPECT_EQ(SaveGame(), before);
    }
    EXPECT_TRUE(Desk.Messages.empty());
}

TEST_F(SavedGames, AFailedSaveIsReportedWithTheGameHalted) {
    Game.ComSave.OnClick();  // cancelled
    EXPECT_TRUE(Desk.Messages.empty());

    Desk.Unwritable.insert(SavePath);
    Desk.OnMessage = [this](const Message&) {
        // The box has to come up while the game stands still, or the mouse could be caught behind
        // it. Play resumes once it is answered.
        EXPECT_TRUE(Halted() && !Ticking());
        return Answer::Ok;
    };
    SaveGame();
    ASSERT_EQ(Desk.Messages.size(), 1U);
    EXPECT_EQ(Desk.Messages[0].Text, "Не удалось сохранить игру.\r\n/saves/моя игра.bvf");
    EXPECT_EQ(Desk.Messages[0].Style, MessageStyle::Critical);
    EXPECT_TRUE(Ticking() && !Halted());
}

TEST_F(SavedGames, TheDialogsProposeTheLastName) {
    const auto dialogOf = [this](const Menu& command) {
        CommonDialog seen;
        // The dialog is copied and then cancelled, so that asking for the proposal neither saves
        // nor loads anything.
        Desk.OnFileDialog = [&seen](FileDialogKind, const CommonDialog& dialog) {
            seen = dialog;
            return std::nullopt;
        };
        command.OnClick();
        return std::tuple{seen.DialogTitle, seen.Flags, seen.FileName};
    };
    const auto saving = [](const Path& file) {
        return std::tuple{std::string("Brenvik - сохранить ИГРУ"), 0x406U, file};
    };
    SaveGame();
    EXPECT_EQ(dialogOf(Game.MnuFileSaveAs), saving(SavePath));
    // An empty file is refused, yet its folder and name are proposed next. The new game below
    // drops the name but keeps the folder.
    LoadGame({});
    EXPECT_EQ(dialogOf(Game.MnuFileSaveAs), saving("/games/моя игра.bvf"));
    Game.FileRestart.OnClick();
    EXPECT_EQ(dialogOf(Game.MnuFileSaveAs), saving("/games/BVGame.bvf"));
    EXPECT_EQ(dialogOf(Game.MnuFileOpen),
              (std::tuple{std::string("Brenvik - загрузить ИГРУ"), 0x1C04U, Path("/games/")}));
}

TEST_F(SavedGames, HoldTheMomentAtWhichTheDialogClosed) {
    Press(KeyLeft);
    Desk.OnFileDialog = [this](FileDialogKind, const CommonDialog&) {
        // Three ticks pass while the dialog is up, so the left edge saved is 4260 - 600 = 3660,
        // stored as 76 and 14: 76 + 256 * 14.
        Ticks(3);
        return Path("/saves/no extension");
    };
    Game.ComSave.OnClick();
    const Bytes saved = Desk.Files.at("/saves/no extension");
    EXPECT_EQ(saved.at(44) + 256 * saved.at(45), 4260 - 3 * 200);
}

}  // namespace
}  // namespace brenvik
