/*
 * Fills the progression leaderboard dialog, which scrolls between a page with the ranked list and
 * one with the tier rewards. Populate joins the scroller's events, puts the buttons in their
 * opening state, gives the base the leaderboard to load and draws everything once through Refresh.
 * Later the interval tick renews only the countdown, while refreshed leaderboards redraw position
 * and tiers too. Position, tier and config are read from ProgressionLeaderboardManager at each
 * refresh, so the dialog holds no copy that could go stale.
 */
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "events/UserEventManager.h"
#include "events/leaderboards/LeaderboardModel.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "framework/util/StringUtil.h"
#include "ui/progress/BaseProgressBarBehaviour.h"

DESCRIBE(ProgressionLeaderboardDialog, BaseDialog, cellLayout, scrollRect, refreshButton, pageScroller, page1Button,
         page2Button, timerPanel, timerProgressBar, timerText, positionIcon, positionText, positionSprites,
         defaultPositionSprite, currentTierCell, descriptionText, tierCellLayout, OnRefreshClick, OnCurrentRewardClick,
         ShowLeaderboardPage, ShowRewardsPage);

ProgressionLeaderboardDialog* DialogHelper::DisplayProgressionLeaderboardDialog(bool hideCurrentDialog) {
    return DialogHelper::Display<ProgressionLeaderboardDialog>(hideCurrentDialog);
}

namespace {

ProgressionLeaderboardManager& leaderboard() {
    return ProgressionLeaderboardManager::instance();
}

std::shared_ptr<ProgressionLeaderboardTierCellData> CellDataOf(const ProgressionLeaderboardTierConfig& tier,
                                                               int tierIndex) {
    auto cellData = std::make_shared<ProgressionLeaderboardTierCellData>();
    cellData->tierIndex = tierIndex;
    cellData->rangeMin = tier.minPosition;
    cellData->rangeMax = tier.maxPosition;
    cellData->rewards = tier.rewards;
    return cellData;
}

} // namespace

void ProgressionLeaderboardDialog::Populate() {
    if (pageScroller) {
        Listen(pageScroller->onPageChangeStart, [this] { OnPageChangeStart(); });
        Listen(pageScroller->onPageChangeEnd, [this](int page) { OnPageChangeEnd(page); });
    }
    // Opening the dialog is not a page change, so the end handler is called by hand to give the
    // buttons their first state. It is needed without a scroller as well.
    OnPageChangeEnd(LEADERBOARD_PAGE);

    ProgressionLeaderboardManager& manager = leaderboard();
    Base::Populate({.leaderboardName = manager.GetLeaderboardName(true, true),
                    .globalMaxResults = manager.GetGlobalResultsCount(),
                    .aroundPlayerMaxResults = manager.GetAroundPlayerResultsCount(),
                    .scrollToCurrentUser = true,
                    .getAroundPlayerLeaderboardEntries = true});
    // A festival's board goes by its own name: the crown holders of the dialog's own title are the main game's.
    LocalizationManager& texts = LocalizationManager::instance();
    // The request above and this key use different forms of the name, asked for with different
    // flags; they are not interchangeable. A name X gives the key LeaderboardTitle_X.
    const std::string title = "LeaderboardTitle_" + manager.GetLeaderboardName(false, false);
    if (texts.HasText(title))
        SetTitleText(texts.GetText(title));
    else
        SetDefaultTitleText();
    SetText(descriptionText, manager.LocalizeDescription(), true);
    // Draws what is known already; PostRefreshLeaderboards does the same again when the lists have
    // been refreshed.
    Refresh();
}

void ProgressionLeaderboardDialog::Refresh() {
    RefreshPosition();
    RefreshTimeLeft();
    RefreshCurrentTier();
    RefreshTiers();
}

void ProgressionLeaderboardDialog::RefreshEveryInterval() {
    Base::RefreshEveryInterval();
    // Only the time left changes by itself; the other parts wait for new data.
    RefreshTimeLeft();
}

void ProgressionLeaderboardDialog::PostRefreshLeaderboards() {
    Base::PostRefreshLeaderboards();
    Refresh();
}

// RefreshPosition passes -1 when there is no entry, which ends in the same words as a position of
// 0.
std::string ProgressionLeaderboardDialog::FormatPlace(int position) {
    // Before the first score is counted the player has no place: said in words, in the player's language.
    return position > 0 ? Vazorodo::StringUtil::FormatInt(position)
                        : LocalizationManager::instance().GetText("ProgressionLeaderboardDialog_NoPosition");
}

void ProgressionLeaderboardDialog::RefreshPosition() {
    // A hidden text skips the icon as well, so both stay as they were until a refresh finds the
    // text visible.
    if (!positionText || !positionText->node().activeInHierarchy())
        return;
    const auto entry = leaderboard().GetCurrentLeaderboardEntry();
    const int position = entry ? entry->position : -1;
    const std::string place = FormatPlace(position);
    // Positions count from 1 and sprites from 0: place 1 takes sprite 0. With three sprites, place
    // 4 gives index 3 and falls through to the token, as does -1 for no place.
    const int iconIndex = position > 0 ? position - 1 : -1;
    // Past the medals a place wears the token that the board counts: the crown at home, a festival's own in it.
    SpriteManager& sprites = SpriteManager::instance();
    const Sprite token = sprites.GetResourceIcon(std::string(ProgressionLeaderboardManager::LEADERBOARD_TOKEN));
    if (iconIndex >= 0 && iconIndex < std::ssize(positionSprites))
        SetSprite(positionIcon, positionSprites[iconIndex], true);
    else if (token && token != sprites.missingSprite)
        SetSprite(positionIcon, token, true);
    else if (defaultPositionSprite)
        SetSprite(positionIcon, defaultPositionSprite, true);
    SetText(positionText,
            LocalizationManager::instance().GetText("ProgressionLeaderboardDialog_Position", {{"position", place}}));
}

void ProgressionLeaderboardDialog::RefreshTimeLeft() {
    // Comes before the test below, which depends on what is active in the hierarchy: a text inside
    // this panel would otherwise be judged by the panel's old state.
    SetActive(timerPanel, GameManager::CurrentMode() == GameMode::UserEvent, true);
    if (!timerText || !timerText->node().activeInHierarchy())
        return;
    const auto schedule = UserEventManager::instance().GetEligibleScheduleConfig();
    if (!schedule)
        return;
    const int timeLeft = schedule->GetTimeLeftToEnd();
    if (timerProgressBar) {
        // The bar shows time passed, not time left: from 1000 to 5000 with 1000 to go, the maximum
        // is 4000 and the value 3000.
        const int length = schedule->GetEndTimestamp() - schedule->GetStartTimestamp();
        timerProgressBar->SetMaxValue(length);
        timerProgressBar->SetCurrentValue(length - timeLeft);
    }
    // The countdown is the bar's own label: written after the bar, or the bar's figures would stand over it.
    SetText(timerText, LocalizationManager::instance().FormatTime(timeLeft, 0, true, true));
}

void ProgressionLeaderboardDialog::RefreshCurrentTier() {
    if (!currentTierCell)
        return;
    const auto& config = leaderboard().config();
    bool shown = config && config->hasTierRewards;
    const int tier = leaderboard().GetCurrentTier();
    // Tiers count from 1 here, so anything below means the player has none and the cell is hidden.
    // The shown test comes first because config may be null.
    const auto tierConfig = shown && tier >= 1 ? config->GetTierConfig(tier) : nullptr;
    shown = shown && tierConfig;
    SetActive(currentTierCell, shown);
    // The cell's index counts from 0: tier 3 is passed as 2.
    if (shown)
        currentTierCell->Populate(CellDataOf(*tierConfig, tier - 1));
}

void ProgressionLeaderboardDialog::RefreshTiers() {
    if (!tierCellLayout)
        return;
    const auto& config = leaderboard().config();
    const bool shown = config && config->hasTierRewards;
    SetActive(tierCellLayout, shown);
    if (!shown)
        return;
    ProgressionLeaderboardTierCellLayout::DataList cells;
    for (const auto& tier : config->tiers)
        if (tier)
            cells.push_back(CellDataOf(*tier, static_cast<int>(cells.size())));
    tierCellLayout->PopulateCells(cells, false);
}

// The buttons stay hidden while the pages move, so no second page change or refresh can be started
// from them; OnPageChangeEnd brings back those that fit the new page.
void ProgressionLeaderboardDialog::OnPageChangeStart() {
    SetActive(page1Button, false, true);
    SetActive(page2Button, false, true);
    SetActive(refreshButton, false, true);
}

// Each page shows one of the two page buttons, and the refresh button goes with the ranked list
// only. Any other page number hides all three.
void ProgressionLeaderboardDialog::OnPageChangeEnd(int currentPage) {
    SetActive(page1Button, currentPage == REWARDS_PAGE, true);
    SetActive(page2Button, currentPage == LEADERBOARD_PAGE, true);
    SetActive(refreshButton, currentPage == LEADERBOARD_PAGE, true);
}

void ProgressionLeaderboardDialog::OnCurrentRewardClick() {
    ShowRewardsPage();
}

// Only starts the scrolling; the buttons change through the scroller's start and end events that
// Populate joined. Without a scroller nothing happens.
void ProgressionLeaderboardDialog::ShowLeaderboardPage() {
    if (pageScroller)
        pageScroller->GoToPage(LEADERBOARD_PAGE);
}

void ProgressionLeaderboardDialog::ShowRewardsPage() {
    if (pageScroller)
        pageScroller->GoToPage(REWARDS_PAGE);
}
