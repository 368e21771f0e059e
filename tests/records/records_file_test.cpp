/*
 * Checks how the records file is turned into tables and thresholds at the start of the game, and
 * written back when the game is unloaded. The file is 22 rows of 20 bytes, each a 12-byte text and
 * an 8-byte double: two header rows with the thresholds, then grams and rate rows in turn. Most
 * tests damage a sample or bar access to it, start the game and look at Vars. The last one sets
 * the tables directly and lets a lost game derive the thresholds.
 */
#include "support/bytes.h"
#include "support/game_test.h"

#include <cmath>

namespace brenvik {
namespace {

class RecordsOnDisk : public testing::Test, public Player {
protected:
    void StartWith(const Bytes& bytes) {
        // The file has to be in place before the start, which is when it is read.
        Desk.Files[RecordsPath] = bytes;
        StartGame();
    }
    std::pair<int, double> Thresholds() const { return {Vars.ObzThreshold, Vars.BysThreshold}; }
};

TEST_F(RecordsOnDisk, AreReadFieldByField) {
    StartWith(SampleRecords());
    EXPECT_EQ(Thresholds(), std::pair(450, 4.0));
    EXPECT_EQ(Vars.ObzNames[0] + Vars.BysNames[0], "Вася        Ёж          ");
    EXPECT_EQ(Vars.ObzNames[9], "ABCDEFGHIJKL");
    EXPECT_EQ(
        (std::array{Vars.ObzGrams[0], Vars.BysPerMin[0], Vars.ObzGrams[9], Vars.BysPerMin[9]}),
        (std::array{1000.0, 12.0, 500.0, 3.0}));
}

TEST_F(RecordsOnDisk, AreWrittenFieldByField) {
    StartGame();
    Vars.ObzThreshold = 450;
    Vars.BysThreshold = 4;
    // Sixteen characters are cut to the field's 12, and the short names below are filled up with
    // spaces.
    Vars.ObzNames.fill("ABCDEFGHIJKLMNOP");
    Vars.ObzGrams.fill(500);
    Vars.BysNames.fill("z");
    Vars.BysPerMin.fill(3);
    std::tie(Vars.ObzNames[0], Vars.ObzGrams[0]) = std::pair{"Вася", 1000};
    std::tie(Vars.BysNames[0], Vars.BysPerMin[0]) = std::pair{"Ёж", 12};

    Desk.Unload(Game);
    EXPECT_EQ(Desk.Files[RecordsPath], SampleRecords());
    // The header's unused name is that of the last row to have passed.
    Desk.Unload(Game);
    EXPECT_EQ(Desk.Files[RecordsPath],
              Patched(SampleRecords(), 0, "41 42 43 44 45 46 47 48 49 4a 4b 4c"));
}

TEST_F(RecordsOnDisk, AFirstRunCreatesAnEmptyFileAndAdmitsAnyResult) {
    StartGame();
    EXPECT_EQ(Desk.Files.at(RecordsPath), Bytes{});
    // Zero thresholds belong to a file newly created; where reading or creating fails, the tests
    // below expect 30 and 1.
    EXPECT_EQ(Thresholds(), std::pair(0, 0.0));
}

TEST_F(RecordsOnDisk, WithoutTheSignatureOnlyTheThresholdsCount) {
    StartWith(Patched(SampleRecords(), 20, "69"));
    EXPECT_EQ(Thresholds(), std::pair(450, 4.0));
    EXPECT_EQ(Vars.ObzNames[0], "");
}

TEST_F(RecordsOnDisk, MissingRowsReadAsZeros) {
    Bytes bytes = SampleRecords();
    // 82 bytes hold the 40 of the header, both first rows and two letters of the next name, so the
    // rest of that row comes out as zeros.
    bytes.resize(82);
    StartWith(bytes);
    EXPECT_EQ(Vars.ObzNames[1], "AB" + std::string(10, '\0'));
    EXPECT_EQ(Vars.ObzGrams[1], 0);
}

TEST_F(RecordsOnDisk, AnUnusableThresholdDoesNotCostTheRows) {
    // Bytes 38 and 39 are the top of the grams threshold, which becomes a NaN. The rate threshold,
    // though intact, is then replaced too.
    StartWith(Patched(SampleRecords(), 38, "ff 7f"));
    EXPECT_EQ(Thresholds(), std::pair(30, 1.0));
    EXPECT_EQ(Vars.ObzGrams[0], 1000);
}

TEST_F(RecordsOnDisk, AFileThatCouldNotBeReadIsNotReplaced) {
    Desk.Unreadable.insert(RecordsPath);
    StartWith(SampleRecords());
    EXPECT_EQ(Thresholds(), std::pair(30, 1.0));
    EXPECT_EQ(Desk.Warnings.size(), 1U);
    Desk.Unreadable.clear();
    // The file is readable again by now, yet the exit must not write the tables in memory over it.
    Game.FileExit.OnClick();
    EXPECT_EQ(Desk.Files[RecordsPath], SampleRecords());
}

TEST_F(RecordsOnDisk, AReadOnlyFolderTroublesOnlyStandardError) {
    Desk.Unwritable.insert(RecordsPath);
    StartGame();
    EXPECT_EQ(Thresholds(), std::pair(30, 1.0));
    Desk.Unload(Game);
    EXPECT_EQ(Desk.Warnings.size(), 2U);
    EXPECT_EQ(Desk.Messages.size(), 1U);  // the exit question
}

TEST(Thresholds, FollowTheTenthRowsAfterAnEntryWindow) {
    struct Case {
        double Grams;
        double Rate;
        std::pair<int, double> Thresholds;
    };
    // Only the tenth rows decide. Grams below 300 or too large for an int give 300, and a rate
    // below 1 or a NaN gives 1. Halves go to the even neighbour: 300.5 gives 300, but 301.5 gives
    // 302.
    for (const Case& c : {Case{250, 0.5, {300, 1}},
                          {450, 4, {450, 4}},
                          {300.5, NAN, {300, 1}},
                          {301.5, 1.5, {302, 1.5}},
                          {1e99, 0, {300, 1}}}) {
        Stage stage;
        stage.Vars.ObzGrams.fill(9000);
        stage.Vars.BysPerMin.fill(90);
        stage.Vars.ObzGrams[9] = c.Grams;
        stage.Vars.BysPerMin[9] = c.Rate;
        stage.LoseWith(0, 0, 60);
        EXPECT_EQ(std::pair(stage.Vars.ObzThreshold, stage.Vars.BysThreshold), c.Thresholds);
    }
}

}  // namespace
}  // namespace brenvik
