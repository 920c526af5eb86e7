/*
 * Checks how a leaderboard name is made: a given name is shortened to its first word and an
 * initial, and a blank one is replaced by a word and the end of the player's id. The word list is
 * static state shared by the whole process, so the tests replace it and reset it afterwards.
 */
#include "events/leaderboards/DisplayNameHelper.h"

#include "support/GameTest.h"

using namespace testing;

namespace {

class DisplayNameHelperTest : public Test {
protected:
    DisplayNameHelperTest() { DisplayNameHelper::SetDisplayNamePrefixesForTesting({{"Otter", "Heron", "Badger"}}); }
    // Without a value the helper goes back to reading its words from the game's data, so these
    // three don't leak into later tests.
    ~DisplayNameHelperTest() override { DisplayNameHelper::SetDisplayNamePrefixesForTesting(std::nullopt); }
};

TEST_F(DisplayNameHelperTest, ANameBecomesFirstNameAndLastInitialCountingCharacters) {
    // Only the second word gives the initial, so "Mary Ann Smith" ends in "A.". Names stay whole
    // if that word is already one character, starts with no letter, or if Chinese characters are
    // involved. "Ø" takes two bytes in UTF-8, so a cut by bytes would break it.
    const std::pair<const char*, const char*> cases[] = {
        {"Jane Doe", "Jane D."},
        {"  Ann Lee  ", "Ann L."},
        {"Jane D", "Jane D"},
        {"Jane", "Jane"},
        {"Mary Ann Smith", "Mary A."},
        {"Jo  Peeps", "Jo  Peeps"},
        {"Zoë Ørsted", "Zoë Ø."},
        {"王 小明", "王 小明"},
        {"李 华", "李 华"},
        {"王大明 Wang", "王大明 Wang"},
        {"Ivan Петров", "Ivan П."},
        {"李华", "李华"},
        {"<b>Bold</b> Bea", "<b>Bold</b> B."},
        {"Ann & Co", "Ann & Co"},
        {"Rafe 2nd", "Rafe 2nd"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(DisplayNameHelper::GetLeaderboardDisplayName(name, "ABC123"), expected) << name;
    EXPECT_EQ(DisplayNameHelper::GetFirstNameAndLastInitial(""), "");
}

TEST_F(DisplayNameHelperTest, APlayerWithoutANameGetsAWordChosenByTheDigitsOfTheId) {
    // The first nine digits of the id, modulo the three words, choose the word. "0000000000000004"
    // therefore counts as 0 and gives Otter, where 4 % 3 = 1 would give Heron.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "00000000000000A3", "Otter #00A3"},
        {"   ", "0000000000000004", "Otter #0004"},
        {"", "ABCDEF", "Otter #CDEF"},
        {"", "A1B2C3D4", "Heron #C3D4"},      // 1234 % 3
        {"", "1234567895555", "Otter #5555"}, // only 123456789 counts
        {"", "", "Otter"},
        {"", "编号码12", "Otter #号码12"}, // 12 % 3, and four characters, not bytes
    };
    for (const auto& [name, id, expected] : cases)
        EXPECT_EQ(DisplayNameHelper::GetLeaderboardDisplayName(name, id), expected) << id;

    // An empty list is a set value, unlike std::nullopt, so nothing is loaded in its place.
    DisplayNameHelper::SetDisplayNamePrefixesForTesting(std::vector<std::string>{});
    LogCapture log;
    EXPECT_EQ(DisplayNameHelper::GetDisplayNameForPlayFabId("0001"), "");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("Cannot get display name for PlayFab id; displayNamePrefixes is null or empty."));
}

class ShippedDisplayNamesTest : public GameTest {};

TEST_F(ShippedDisplayNamesTest, TheWordsAreReadOnceFromTheGamesData) {
    DisplayNameHelper::SetDisplayNamePrefixesForTesting(std::nullopt);
    Launch();
    const std::vector<std::string> words = DisplayNameHelper::GetDisplayNamePrefixes();
    EXPECT_GE(words.size(), 50u);
    EXPECT_THAT(words, Each(Not(IsEmpty())));
    EXPECT_THAT(words, Each(Not(HasSubstr(","))));
    // Equal addresses show that both calls return the same stored list.
    EXPECT_EQ(&DisplayNameHelper::GetDisplayNamePrefixes(), &DisplayNameHelper::GetDisplayNamePrefixes());
    DisplayNameHelper::SetDisplayNamePrefixesForTesting(std::nullopt);
}

} // namespace
