/*
 * Loads a small table through the localization manager and checks the choice of language, the
 * filling of placeholders and references, and the wording of durations, days and numbers. Most
 * tests call Start first, which provides a device with a system language, adds the table and runs
 * Initialize. The last test reads the shipped table instead and compares the placeholders of its
 * languages.
 */
#include "content/text/LocalizationManager.h"

#include <regex>

#include "content/tables/CsvReader.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "framework/util/StringUtil.h"
#include "platform/device/LocalDevice.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Rows may stop before the last language or leave it empty, as Greeting and Mill do, to test the
// fallback. The names of Egg and Hen refer to each other on purpose.
constexpr const char* TABLE = R"(Key,English,German
Yes,Yes,Ja
Mill,Mill,
Greeting,"Hello {{name}}, [[Mill]][[Absent]] [[Plain]] [a]]"
Plain,[[Yes]]
ResourceName_Flour,[[Mill]] flour
ResourceDescription_Flour,About [[ResourceName_Flour]]
ResourceName_Egg,egg of [[ResourceName_Hen]]
ResourceName_Hen,hen of [[ResourceName_Egg]]
FormatTimeRemaining_D,d
FormatTimeRemaining_H,h
FormatTimeRemaining_M,m
FormatTimeRemaining_S,s
Phrase_Minute,Minute
Phrase_Seconds,Seconds
DayOfWeek_Friday,Friday
)";

class LocalizationManagerTest : public PlatformTest {
protected:
    LocalizationManagerTest() { AddBuiltInAssets(); }

    // A stored language has to be set before this call, since Initialize settles the language. The
    // device is provided first for the same reason.
    void Start(const std::string& systemLanguage = "English") {
        DeviceInfo device = MakeTestDevice();
        device.systemLanguage = systemLanguage;
        scene.services().Provide<IDevice>(std::make_shared<LocalDevice>(device, nullptr));
        AddFiles({{"Localization.csv", TABLE}});
        ASSERT_TRUE(Finish(texts.Initialize()));
    }

    LocalizationManager& texts = LocalizationManager::instance();
};

// A set, so a translation may reorder or repeat its placeholders but not add, drop or rename one.
std::set<std::string> Tokens(const std::string& text) {
    static const std::regex TOKEN(R"(\{\{\w+\}\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), TOKEN), std::sregex_token_iterator()};
}

} // namespace

TEST_F(LocalizationManagerTest, TakesTheDevicesLanguageAndFillsItsGapsFromTheFirst) {
    // Before Initialize a text is empty, not the key in angle brackets that a loaded table gives
    // for an unknown key.
    EXPECT_EQ(texts.GetText("Yes"), "");
    Start("German");
    EXPECT_EQ(PlayerPrefsHelper::GetString("Language"), "German");
    EXPECT_EQ(texts.GetText("Yes"), "Ja");
    // Mill's German cell is empty, so the English text is shown.
    EXPECT_EQ(texts.GetText("Mill"), "Mill");
    EXPECT_EQ(texts.GetText("yes"), "<yes>");
}

TEST_F(LocalizationManagerTest, AChosenLanguageThatTheTableLacksGivesWayToTheFirstForGood) {
    // The stored choice goes before the device's German, even though the table has no such column.
    PlayerPrefsHelper::SetString("Language", "French");
    Start("German");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to setting fallbackFontAssets for French")));
    EXPECT_EQ(texts.GetText("Yes") + texts.GetText("Mill"), "YesMill");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Language not found: French"));
    EXPECT_EQ(texts.language(), "English");

    // Downloaded content that has French does not bring it back.
    texts.LoadCSV("Key,French,English\nYes,Non,Aye\nYes,Oui,Yes");
    // This header names no language beside the key column, so the texts loaded before it stay in
    // use.
    texts.LoadCSV("no language\nYes,Broken");
    // Loading replaced the first table, so Mill is now unknown. Columns are found by their header,
    // and the later of two rows with one key wins: "Yes" and not "Aye".
    EXPECT_EQ(texts.GetText("Yes") + texts.GetText("Mill"), "Yes<Mill>");
    EXPECT_EQ(texts.language(), "English");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Localization key 'Yes' is already present"));
}

TEST_F(LocalizationManagerTest, FillsPlaceholdersAndThenReferences) {
    Start();
    // An unfilled placeholder stays as written and the unknown reference Absent leaves nothing.
    // Plain's text is put in, but the reference it contains is not followed.
    EXPECT_EQ(texts.GetText("Greeting"), "Hello {{name}}, Mill [[Yes]] [a]]");
    // Placeholders are filled first, so a reference inside a value is resolved as well. This one
    // runs through the description and the resource name down to Mill.
    EXPECT_EQ(texts.GetText("Greeting", {{"name", "[[ResourceDescription_Flour]]"}}),
              "Hello About Mill flour, Mill [[Yes]] [a]]");
    // A missing description gives empty text, without the angle brackets.
    EXPECT_EQ(texts.GetResourceDescription("Egg"), "");

    // Egg leads to Hen and back to Egg. The lookup has to end with a single error; what follows
    // "hen of" is left open.
    EXPECT_THAT(texts.GetResourceName("Egg"), testing::StartsWith("egg of hen of"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cycle")));
}

TEST_F(LocalizationManagerTest, FormatsDurations) {
    Start();
    // The second value limits how many units are shown, and 0 or less shows them all. A zero is
    // kept only between two shown units: 3657 seconds give "1h 0m 57s" in full, but "1h" with two
    // units. The last row is the int that has no positive counterpart; its 2147483648 seconds hold
    // 24855 whole days.
    for (const auto& [seconds, units, showDays, text] : {std::tuple{3725, 2, true, "1h 2m"},
                                                         {3725, INT_MIN, true, "1h 2m 5s"},
                                                         {86405, 2, true, "1d"},
                                                         {3657, 0, true, "1h 0m 57s"},
                                                         {3657, 2, true, "1h"},
                                                         {0, 1, true, "0s"},
                                                         {90000, 1, false, "25h"},
                                                         {INT_MIN, 1, true, "-24855d"}})
        EXPECT_EQ(texts.FormatTime(seconds, units, showDays, true), text);
    // The sign is written once, in front, and each unit picks its own singular or plural: 65
    // seconds are 1 Minute and 5 Seconds.
    EXPECT_EQ(texts.FormatTime(-65, 0, true, false), "-1 Minute 5 Seconds");
    // Hours are used up to one second short of five days, which is 119 full hours, and days from
    // there on.
    EXPECT_EQ(texts.FormatTimeAbbrevated(5 * 86400 - 1) + texts.FormatTimeAbbrevated(5 * 86400), "119h5d");
    EXPECT_EQ(texts.FormatDayAndTime(*DateTime::Parse("2020-01-31T09:05:59")), "Friday 09:05");
}

TEST_F(LocalizationManagerTest, WritesNumbersAsThePlayersLanguageDoes) {
    // Every number the game shows goes through these formats, so the language chosen decides its marks.
    const auto numbers = [] {
        return std::vector<std::string>{StringUtil::FormatInt(5348, true),
                                        StringUtil::Abbreviate(40000),
                                        StringUtil::Abbreviate(4825000),
                                        StringUtil::FormatDouble(1234.5),
                                        StringUtil::FormatPercent(25.f, false, true),
                                        StringUtil::FormatDouble(123456.7),
                                        StringUtil::FormatFixed(27.272, 2, 2)};
    };
    Start("German");
    // German swaps the two marks, so "4,825M" is 4.825 million while "40.000" is forty thousand.
    EXPECT_THAT(numbers(), ElementsAre("+5.348", "40.000", "4,825M", "1.234,5", "25,00\u00a0%", "1,23e5", "27,27"));
    // Once the manager is gone the default marks must return, or one player's language would
    // linger in later formatting.
    texts.node().Destroy();
    Step();
    EXPECT_THAT(numbers(), ElementsAre("+5,348", "40,000", "4.825M", "1,234.5", "25.00%", "1.23e5", "27.27"));
    for (const std::string_view language : {"English", "ChineseSimplified", "French"})
        EXPECT_EQ(StringUtil::NumberCultureOf(language).groupSeparator, ",") << language;
}

TEST_F(LocalizationManagerTest, LocalizeTextFillsItsLabel) {
    Start("German");
    AddFiles({{"views/Sign.json", R"({"Label": {}, "LocalizeText": {"localizationKey": "Yes"}})"}});
    // The view gives the label no text of its own, so "Ja" can only come from the key beside it.
    const Label* label = Template::Find("Sign").Instantiate<Label>();
    Step();
    EXPECT_EQ(label->text, "Ja");
}

TEST_F(LocalizationManagerTest, EveryShippedTextHasTheSamePlaceholdersInEveryLanguage) {
    const std::string table = assets->Read("Localization").value();
    CsvReader reader(table, "Localization.csv");
    // The header row sets the width that each later row must have.
    const size_t width = reader.ReadRecord().value().size();
    while (const auto record = reader.ReadRecord()) {
        ASSERT_EQ(record->size(), width) << record->front();
        // Column 0 is the key and column 1 the language that the others are measured against.
        // Empty cells are skipped, as the first language stands in for them.
        for (size_t language = 2; language < width; ++language)
            if (const std::string& text = (*record)[language]; !text.empty())
                EXPECT_EQ(Tokens(text), Tokens((*record)[1])) << record->front();
    }
}
