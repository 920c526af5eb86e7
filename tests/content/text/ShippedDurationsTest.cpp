// Durations stand inside sentences ("You were gone for {{duration}}."), so the shipped unit words are written as
// each language writes them there.
#include "content/text/LocalizationManager.h"
#include "support/GameTest.h"

namespace {

class ShippedDurationsTest : public GameTest,
                             public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

// 14460 seconds are 4 hours and 1 minute, so one text shows both a plural and a singular word.
TEST_P(ShippedDurationsTest, ReadAsPartOfASentence) {
    const auto& [language, text] = GetParam();
    // The language must be set before Launch, which starts the game with these options.
    options.language = language;
    Launch();
    EXPECT_EQ(LocalizationManager::instance().FormatTime(4 * 3600 + 60, 2, true, false), text);
}

// The language doubles as the test's name, so a failure shows which one is wrong.
INSTANTIATE_TEST_SUITE_P(, ShippedDurationsTest,
                         testing::Values(std::tuple{"English", "4 hours 1 minute"},
                                         std::tuple{"German", "4 Stunden 1 Minute"},
                                         std::tuple{"ChineseSimplified", "4小时 1分钟"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// One format in every language: the language's own units, no leading zeros, and no unit skipped between two that show.
class DurationFormatTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(DurationFormatTest, WritesEveryDurationInTheUnitsOfThePlayersLanguage) {
    // The order must match the texts of each case, as the test parameter indexes both.
    constexpr const char* LANGUAGES[] = {"English", "German", "ChineseSimplified"};
    struct Case {
        int seconds;
        int units;
        const char* texts[3];
    };
    // Units beyond the limit are cut off, not rounded: 14398 seconds are 3h 59m 58s and read "3h
    // 59m", and the 55 minutes after 18 days and 9 hours vanish. A zero unit is left out at the
    // end but kept in the middle, so 3 hours and 22 seconds in two units are just "3h".
    const Case cases[] = {
        {1, 0, {"1s", "1s", "1秒"}},
        {0, 0, {"0s", "0s", "0秒"}},
        {8 * 3600 + 12 * 60 + 34, 0, {"8h 12m 34s", "8h 12m 34s", "8小时 12分 34秒"}},
        {8 * 3600 + 12 * 60 + 34, 2, {"8h 12m", "8h 12m", "8小时 12分"}},
        {18 * 86400 + 9 * 3600 + 55 * 60, 2, {"18d 9h", "18T 9h", "18天 9小时"}},
        {3600 + 57, 0, {"1h 0m 57s", "1h 0m 57s", "1小时 0分 57秒"}},
        {3 * 3600 + 22, 2, {"3h", "3h", "3小时"}},
        {4 * 3600 - 2, 2, {"3h 59m", "3h 59m", "3小时 59分"}},
    };
    options.language = LANGUAGES[GetParam()];
    Launch();
    for (const Case& row : cases)
        EXPECT_EQ(LocalizationManager::instance().FormatTime(row.seconds, row.units), row.texts[GetParam()])
            << row.seconds;
}

// The values are indices into LANGUAGES, and the names given here have to follow the same order.
INSTANTIATE_TEST_SUITE_P(, DurationFormatTest, testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(info.param == 0 ? "English" : info.param == 1 ? "German" : "ChineseSimplified");
});

} // namespace
