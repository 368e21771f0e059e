/*
 * Feeds thousands of randomly damaged files to the game, to see that it either refuses them whole
 * or can go on with what it took. Damaged spoils a fresh copy of a sample, guided by a list of the
 * sample's fields. For saved games, a warning is the sign of refusal and StateOf must then be
 * unchanged, while an accepted file is played, saved and loaded again. Records files each get a
 * new Player, which shows the tables, enters a result and writes them back.
 */
#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/monkey.h"

namespace brenvik {
namespace {

constexpr int FilesPerSeed = 3000;

struct Field {
    std::size_t Offset;
    // Has to be 2, 4 or 8, the keys of Extremes, or the lookup in Damaged throws.
    std::size_t Length;
};

std::vector<Field> SavedGameFields() {
    std::vector<Field> fields{{0, 8}, {8, 4}, {12, 4}, {72, 4}};
    // The two-byte fields run to the sample's end at 86 and overlap the four-byte one at 72. The
    // signature at 16 to 27 is left out, so only a stray byte can harm it.
    for (std::size_t offset = 28; offset < 86; offset += 2) {
        fields.push_back({offset, 2});
    }
    return fields;
}

std::vector<Field> RecordsFields() {
    std::vector<Field> fields;
    for (std::size_t offset = 12; offset < 440; offset += 20) {
        fields.push_back({offset, 8});
    }
    return fields;
}

Bytes Damaged(Monkey& monkey, Bytes bytes, const std::vector<Field>& fields) {
    static const std::map<std::size_t, std::vector<std::string>> Extremes{
        {2, {"00 00", "01 00", "ff ff", "ff 7f", "00 80", "08 00", "30 f8", "d8 1d", "f6 2c"}},
        {4, {"00 00 00 00", "ff ff ff ff", "ff ff ff 7f", "00 00 00 80", "cf ff ff 7f"}},
        {8,
         {"00 00 00 00 00 00 00 00", "01 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 80",
          "ff ff ff ff ff ff ef 7f", "ff ff ff ff ff ff ef ff", "00 00 00 00 00 00 f0 7f",
          "00 00 00 00 00 00 f8 7f", "00 00 e0 ff ff ff df 41"}},
    };
    const auto someOffset = [&] {
        return static_cast<std::size_t>(monkey.Below(static_cast<int>(bytes.size())));
    };
    // Counts down to zero inclusive, so a file suffers one to four harms.
    for (int harm = monkey.Below(4); harm >= 0; --harm) {
        if (monkey.Below(3) == 0) {
            const std::size_t offset = someOffset();
            // The mask is never 0, so the byte is sure to change; a field below may be given the
            // value it already had.
            bytes[offset] ^= static_cast<std::uint8_t>(1 + monkey.Below(255));
        } else {
            const Field field = monkey.OneOf(fields);
            bytes = Patched(bytes, field.Offset, monkey.OneOf(Extremes.at(field.Length)));
        }
    }
    // Cutting comes last, since Patched throws when a field lies beyond the end.
    if (monkey.Below(10) == 0) {
        bytes.resize(someOffset());
    }
    return bytes;
}

// Everything that a save holds, and what a load touches besides.
auto StateOf(Monkey& monkey) {
    monkey.Desk.Files.erase(Player::SavePath);
    const FormCat& game = monkey.Game;
    // The tuple holds copies, so an earlier result stays as it was while the game goes on.
    return std::tuple{monkey.SaveGame(),          monkey.Halted(),
                      game.TimerGame.Revision(),  game.PicPause.Visible,
                      game.TimerCotic.Revision(), game.ImgMouse.Picture,
                      game.LblNomMic.Caption,     game.ShagCat};
}

using DamagedFiles = testing::TestWithParam<unsigned>;

TEST_P(DamagedFiles, ASavedGameIsPlayableOrChangesNothing) {
    Monkey monkey(GetParam());
    int ticks = 0;
    monkey.WatchTicks([&ticks] { ++ticks; });
    monkey.InHighScoreWindow([](FormCTabl& window) { window.ComTabYes.OnClick(); });
    monkey.StartGame();

    const std::vector<Field> fields = SavedGameFields();
    int accepted = 0;
    for (int file = 0; file < FilesPerSeed; ++file) {
        const auto before = StateOf(monkey);
        monkey.Desk.Warnings.clear();
        monkey.LoadGame(Damaged(monkey, SampleSavedGame(), fields));
        if (!monkey.Desk.Warnings.empty()) {
            ASSERT_EQ(StateOf(monkey), before) << "file " << file;
            continue;
        }

        ++accepted;
        // Only ticks after this load count, or those of an earlier file would hide a game that
        // stands still.
        ticks = 0;
        monkey.TogglePause();
        monkey.Desk.Wait(monkey.Game.TimerPaus.Interval());
        for (int move = 0; move < 20; ++move) {
            monkey.Ticks(4);
            monkey.PressSomeKey();
        }
        ASSERT_GT(ticks, 0) << "file " << file;

        monkey.LoadGame(monkey.SaveGame());
        ASSERT_TRUE(monkey.Desk.Warnings.empty()) << "file " << file;
        // Undoes the halt left by the reload, so that the next file does not find the game already
        // halted.
        monkey.TogglePause();
    }
    // Guards the test itself: of 3000 files, more than 750 and fewer than 2250 must be accepted,
    // so both branches get real use.
    EXPECT_GT(accepted, FilesPerSeed / 4);
    EXPECT_LT(accepted, FilesPerSeed * 3 / 4);
}

TEST_P(DamagedFiles, RecordsCanBeShownEnteredAndWrittenAgain) {
    Monkey vandal(GetParam());
    const std::vector<Field> fields = RecordsFields();
    for (int file = 0; file < FilesPerSeed; ++file) {
        Player player;
        player.Desk.Files[Player::RecordsPath] = Damaged(vandal, SampleRecords(), fields);
        player.StartGame();
        int opened = 0;
        player.InHighScoreWindow([&opened](FormCTabl& window) {
            ++opened;
            (window.ComTabYes.Enabled ? window.ComTabYes : window.ComTabNo).OnClick();
        });
        player.Game.OptciiRezalt.OnClick();

        player.Game.MiceLeft = 1;
        // Meets even a damaged threshold, so that the entry window opens.
        player.Vars.GramsEaten = std::max(player.Vars.ObzThreshold, 700);
        player.Game.ImgMouse.MoveTo({0, 0});
        player.Ticks(1);
        // Once for the view, where ComTabYes is disabled, and once for the entry after the loss.
        ASSERT_EQ(opened, 2) << "file " << file;
        ASSERT_EQ(player.Desk.Files[Player::RecordsPath].size(), 440U);
        ASSERT_GE(player.Vars.ObzThreshold, 300);
        ASSERT_GE(player.Vars.BysThreshold, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedFiles, testing::Values(1U, 2U, 3U, 4U));

}  // namespace
}  // namespace brenvik
