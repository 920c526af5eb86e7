/*
 * Pins the texts made from numbers, prices and names. The two tables use the formatters' default
 * arguments, and the lines after them try the others.
 */
#include "framework/util/StringUtil.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Vazorodo::StringUtil;

namespace {
using Cases = std::initializer_list<std::pair<double, const char*>>;
constexpr double INFINITE = std::numeric_limits<double>::infinity();
} // namespace

TEST(StringUtil, AbbreviatesToFourDigitsThatAreCutNotRounded) {
    // Below 100,000 a number is rounded to a whole one with separators, and the rounding comes
    // before the choice of form: 99999.6 becomes 100K. From there digits are cut, so 1234999 stays
    // at 1.234M. Letter pairs begin with AA at 1e15 and move on every three powers of ten: 1e90 is
    // 25 steps on, AZ, and 1e93 turns to BA.
    for (const auto& [number, text] : Cases{{0, "0"},
                                            {0.004, "0"},
                                            {-0.4, "0"},
                                            {0.5, "1"},
                                            {2.5, "3"},
                                            {999.4, "999"},
                                            {12345.6, "12,346"},
                                            {99999.6, "100K"},
                                            {123456, "123.4K"},
                                            {1e6, "1M"},
                                            {1234999, "1.234M"},
                                            {9999999, "9.999M"},
                                            {99999999, "100M"},
                                            {1.5e15, "1.5AA"},
                                            {1e20, "100AB"},
                                            {1e90, "1AZ"},
                                            {1e93, "1BA"},
                                            {std::numeric_limits<double>::max(), "179.7DT"},
                                            {-12345, "-12,345"},
                                            {-1250000, "-1.25M"},
                                            {INFINITE, "Infinity"}})
        EXPECT_EQ(Abbreviate(number), text) << number;
    // The last argument keeps the zeros that the default drops.
    EXPECT_EQ(Abbreviate(1e6, 3, false), "1.000M");
    EXPECT_EQ(Abbreviate(120000, 0, true), "120K");
}

TEST(StringUtil, RoundsHalvesAwayFromZeroAsWritten) {
    // As a double, 1.005 lies slightly below the half, so rounding its binary value would give 1;
    // the written digits decide instead. Rounding can also carry into the exponent: -9995000 is
    // -9.995e6, which becomes -1e7. A result of zero loses its minus.
    for (const auto& [number, text] : Cases{{0, "0"},
                                            {0.005, "0.01"},
                                            {-0.004, "0"},
                                            {0.125, "0.13"},
                                            {-0.125, "-0.13"},
                                            {1.005, "1.01"},
                                            {999.995, "1,000"},
                                            {100000, "1e5"},
                                            {123456.7, "1.23e5"},
                                            {-9995000, "-1e7"},
                                            {-INFINITE, "-Infinity"}})
        EXPECT_EQ(FormatDouble(number), text) << number;
    EXPECT_EQ(FormatDouble(1234.5, true, true), "+1,234.50");
    // The value is already a percentage and isn't multiplied by 100.
    EXPECT_EQ(FormatPercent(2.675f, true), "+2.68%");
    EXPECT_EQ(FormatInt(0, true), "0");
    // The smallest int has no positive counterpart, so it can't simply be negated for formatting.
    EXPECT_EQ(FormatInt(std::numeric_limits<int>::min(), true), "-2,147,483,648");
}

TEST(StringUtil, BuildsTexts) {
    EXPECT_EQ(Obfuscate("Thistle", '*', 1, 1), "T*****e");
    // Letters are counted, not bytes: the accented ones take two bytes each in UTF-8, yet five
    // stars still stand for five letters.
    EXPECT_EQ(Obfuscate("Ölmühlé", '*', 1, 1), "Ö*****é");
    EXPECT_EQ(Obfuscate("Al", '*', 1, 1), "Al");
    EXPECT_EQ(AppendWithNewLines("a", "b", 2), "a\n\nb");
    // No line break is added when either side is empty.
    EXPECT_EQ(AppendWithNewLines("", "b") + AppendWithNewLines("a", ""), "ba");
    // The dollar sign is not doubled, and the euro price gets no symbol.
    EXPECT_EQ(FormatPrice("USD", "1.99") + FormatPrice("USD", "$2") + FormatPrice("EUR", "3"), "$1.99$23");
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}
