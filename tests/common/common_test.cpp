/*
 * Checks the number, random and code page helpers at the edges of their ranges. A draw is at least
 * 0 and below 1, so the largest float under 1 stands for the highest draw a pick can meet. Numbers
 * and code page bytes are turned into text and back, and must come out unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/cp1251.h"
#include "common/numbers.h"
#include "platform/random.h"

namespace brenvik {
namespace {

TEST(Numbers, PicksReachBothBoundsAndNeverPassThem) {
    const float largest = std::nextafter(1.0F, 0.0F);
    for (const auto& [least, most] : {std::pair{15, 305}, {20, 120}, {60, 1140}, {1, 9}}) {
        EXPECT_EQ(Pick(0, least, most), least);
        EXPECT_EQ(Pick(largest, least, most), most);
    }
    // A fractional lower bound is rounded down, so 2377.5 lets 2377 be picked.
    EXPECT_EQ(Pick(0, 2377.5, 9510), 2377);
    EXPECT_EQ(Pick(largest, 2377.5, 9510), 9510);
}

TEST(Numbers, EveryRunDrawsTheSameSequenceBelowOne) {
    RandomSequence one;
    RandomSequence other;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float next = one.Next();
        ASSERT_EQ(next, other.Next());
        ASSERT_TRUE(next >= 0 && next < 1);
        sum += next;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Numbers, TextsArePlainDigitsAndReadBackExactly) {
    EXPECT_EQ(NumberText(1000000), "1000000");
    EXPECT_EQ(NumberText(2147483647), "2147483647");
    EXPECT_EQ(NumberFromText(""), 0);
    for (const double value : {0.0, 300.5, -1.7976931348623157e308, 5e-324}) {
        EXPECT_EQ(NumberFromText(NumberText(value)), value);
    }
}

TEST(CodePage, KeepsWhatItKnowsAndMarksTheRest) {
    EXPECT_EQ(ToCp1251("АяЁё№®z"), "\xC0\xFF\xA8\xB8\xB9\xAEz");
    // One mark for each character and not for each byte: these three take two, three and four
    // bytes in UTF-8. The backslashes keep the marks from forming a trigraph.
    EXPECT_EQ(ToCp1251("é鼠🐭!"), "?\?\?!");
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(ToCp1251(FromCp1251(text)), text);
    }
}

}  // namespace
}  // namespace brenvik
