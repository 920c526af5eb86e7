// Durations stand inside sentences ("You were gone for {{duration}}."), so the shipped unit words are written as
// each language writes them there.
#include "content/text/LocalizationManager.h"
#include "support/GameTest.h"

namespace {

class ShippedDurationsTest : public GameTest,
                             public testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ShippedDurationsTest, ReadAsPartOfASentence) {
    const auto& [language, text] = GetParam();
    options.language = language;
    Launch();
    EXPECT_EQ(LocalizationManager::instance().FormatTime(4 * 3600 + 60, 2, true, false), text);
}

INSTANTIATE_TEST_SUITE_P(, ShippedDurationsTest,
                         testing::Values(std::tuple{"English", "4 hours 1 minute"},
                                         std::tuple{"German", "4 Stunden 1 Minute"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

} // namespace
