// The generic leaderboard dialog in the game: what it asks for, its refresh button's minute, and the rows it shows,
// whose names come from other players and show as they stand.
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/leaderboards/views/ProgressionLeaderboardTierCell.h"
#include "rewards/InboxReward.h"
#include "services/backend/PlayFabManager.h"
#include "support/GameTest.h"
#include "ui/core/ViewManager.h"

using namespace testing;

namespace {

class LeaderboardDialogTest : public GameTest {
protected:
    // The config is registered on construction, ahead of the Launch that each test calls itself.
    LeaderboardDialogTest() {
        SetConfig("ProgressionLeaderboardConfig",
                  R"({"leaderboardName": "crowns", "scoreType": "SoftWallProgressionLeaderboardScore",
                      "globalResultsCount": 10, "aroundPlayerResultsCount": 5})");
    }

    // Throws instead of asserting, because gtest's ASSERT macros can't be used in a function that
    // returns a value.
    static ProgressionLeaderboardDialog& Open() {
        ProgressionLeaderboardDialog* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false);
        if (!dialog)
            throw std::runtime_error("the leaderboard did not open");
        return *dialog;
    }

    static std::shared_ptr<LeaderboardEntryModel> Entry(std::string id, std::string name, int position) {
        auto entry = std::make_shared<LeaderboardEntryModel>();
        entry->playFabId = std::move(id);
        entry->displayName = std::move(name);
        entry->position = position;
        // The score falls as the place number rises, so the entries agree with their order: place
        // 1 has 99, place 7 has 93.
        entry->score = 100 - position;
        return entry;
    }
};

TEST_F(LeaderboardDialogTest, CachedRowsShowAtOnceAndTheRefreshWaitsAMinuteFromTheLastRequest) {
    Launch();
    // Kept outside the block because the first dialog is closed there, and its reference must not
    // be used afterwards.
    std::string name;
    {
        ProgressionLeaderboardDialog& first = Open();
        name = first.leaderboardName;
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(first.refreshingGlobalLeaderboard) << "nothing is cached yet";
        EXPECT_TRUE(first.refreshingAroundPlayerLeaderboard);
        first.Close(true);
        game().Wait(1);
    }
    game().Wait(29); // the first requests are answered meanwhile
    const std::string player = PlayFabManager::instance().playFabId();
    // This is the cached model that the dialog reads by the same leaderboard name. Filling it only
    // after the first requests have been answered keeps their answers from replacing these rows.
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(name, true);
    model->SetGlobalEntries(
        LeaderboardEntries{Entry("R1", "<b>Bold</b> & Co", 1), Entry("R2", "林小雨", 2), Entry("R3", "", 3)});
    // The second entry carries the signed-in player's own id, which is what makes its row the
    // current user's.
    model->SetAroundPlayerEntries(LeaderboardEntries{Entry("R4", "Hilda", 6), Entry(player, "Me", 7)});

    ProgressionLeaderboardDialog& dialog = Open();
    game().Wait(1);
    EXPECT_FALSE(dialog.refreshingGlobalLeaderboard) << "the cache holds both lists";
    EXPECT_FALSE(dialog.refreshingAroundPlayerLeaderboard);
    const auto cells = dialog.GetCells();
    ASSERT_EQ(cells.size(), 6u) << "three top rows, a spacer and the two around the player";
    std::vector<std::string> shown;
    // The spacer row has no player id and is skipped. The nameless player R3 does have one, and so
    // appears as an empty text.
    for (const auto* cell : cells)
        if (cell->data && !cell->data->playFabIdOverride.empty())
            shown.push_back(cell->nameText->plainText());
    EXPECT_THAT(shown, ElementsAre("<b>Bold</b> & Co", "林小雨", "", "Hilda", "Me"));
    EXPECT_TRUE(cells.back()->isCurrentUser());
    EXPECT_EQ(cells.back()->nameText->color, cells.back()->highlightColor);
    EXPECT_FALSE(cells.front()->isCurrentUser());

    ASSERT_TRUE(dialog.refreshButton);
    EXPECT_FALSE(dialog.refreshButton->interactable) << "thirty seconds after the last request";
    // The waits add up from the first requests: 1 + 29 + 1 = 31 seconds at the first check, 56
    // here and 66 after the next wait, so the minute ends between the last two checks. Opening the
    // second dialog asked for nothing and didn't start the minute again.
    game().Wait(25);
    EXPECT_FALSE(dialog.refreshButton->interactable);
    game().Wait(10);
    EXPECT_TRUE(dialog.refreshButton->interactable) << "a minute after it";

    dialog.OnRefreshClick();
    EXPECT_TRUE(dialog.refreshingGlobalLeaderboard);
    EXPECT_EQ(dialog.GetCellCount(), 0) << "the list clears while it is asked for again";
    // The click is a new request, so the button is locked again at once.
    EXPECT_FALSE(dialog.refreshButton->interactable);
}

// A row writes its place as the dialog's header does, and a player without one gets a mark that reads as no number:
// the Chinese face draws a dash as 一, "one". A tier's places and its parcel's name are joined as the language joins
// them.
class LeaderboardRowPlaceTest
    : public LeaderboardDialogTest,
      public WithParamInterface<std::tuple<const char*, const char*, const char*, const char*>> {};

TEST_P(LeaderboardRowPlaceTest, WritesPlacesAndTiersAsTheLanguageDoes) {
    const auto& [language, far, none, tier] = GetParam();
    // The language has to be chosen before Launch.
    options.language = language;
    Launch();
    const auto row = [](std::shared_ptr<LeaderboardEntryModel> entry) {
        // This local hides the fixture's options of the same name inside the lambda.
        auto options = std::make_shared<LeaderboardEntryCellOptions>();
        options->leaderboardEntry = std::move(entry);
        options->playFabIdOverride = "R1";
        // The row is made straight from its template under the view manager's node, so neither a
        // dialog nor a cached leaderboard is needed.
        auto* cell = Template::Find("ProgressionLeaderboardEntryCell")
                         .Instantiate<ProgressionLeaderboardEntryCell>(&ViewManager::instance().node());
        cell->Populate(options);
        return cell->positionText->plainText();
    };
    EXPECT_EQ(row(Entry("R1", "Hilda", 1234)), far);
    EXPECT_EQ(ProgressionLeaderboardDialog::FormatPlace(1234), far) << "the header's way";
    // A position of -1 stands for a player without a place.
    EXPECT_EQ(row(Entry("R1", "Hilda", -1)), none);

    // The tier's label takes its name from the parcel's customNameKey. English and German join it
    // to the places with a colon and a space, Chinese with a full-width colon and no space.
    auto parcel = std::make_shared<InboxReward>();
    parcel->customNameKey = "ProgressionTierName_3";
    auto range = std::make_shared<ProgressionLeaderboardTierCellData>();
    range->rangeMin = 4;
    range->rangeMax = 10;
    range->rewards = {parcel};
    auto* cell = Template::Find("ProgressionLeaderboardTierCell")
                     .Instantiate<ProgressionLeaderboardTierCell>(&ViewManager::instance().node());
    cell->Populate(range);
    EXPECT_EQ(cell->label->plainText(), tier);
}

// The language becomes the end of each test's name. gtest accepts only letters, digits and
// underscores there, so a new language needs a name without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(, LeaderboardRowPlaceTest,
                         Values(std::tuple{"English", "1,234", "–", "#4 - #10: Top ten"},
                                std::tuple{"German", "1.234", "–", "#4 - #10: Die besten zehn"},
                                std::tuple{"ChineseSimplified", "1,234", "暂无", "#4 - #10：前十名"}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

} // namespace
