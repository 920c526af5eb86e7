/*
 * Shows one page of leaderboard rows, either the global list or the top tier's, from the cache or
 * after a request. Populate stores the options and picks between the two; QueueDataRequests
 * empties the page and asks, and the answer comes back by name through the handlers joined in
 * OnCreate. Both paths end in PopulateLeaderboardCells, which leaves the scroll to the player's
 * row for the next OnLateUpdate. The refresh button is rechecked at intervals against the time of
 * the last request for the same key.
 */
#include "events/leaderboards/views/LeaderboardPage.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/ScrollView.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "framework/game/GameManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/widgets/UIUtil.h"

DESCRIBE(LeaderboardPage, BaseBehaviour, cellLayout, scrollRect, leaderboardEmptyText, goToCraftingButton,
         OnGoToCraftingButtonClicked);

void LeaderboardPage::OnCreate() {
    BaseDialogPageWith::OnCreate();
    LeaderboardRows::JoinGlobalAnswers(*this, [this](const std::string& name) { OnGetLeaderboardSuccess(name); });
    // An answer by name first fills the page, then lifts the short-list override; each handler
    // does its own name check, so an answer that one ignores may still concern the other.
    LeaderboardRows::JoinByNameAnswers(*this, [this](const std::string& name) {
        OnGetLeaderboardSuccess(name);
        ClearUseShortLeaderboardOverride(name);
    });
}

void LeaderboardPage::OnDestroy() {
    // The joined handlers capture this page, so they have to go before it does.
    LeaderboardRows::LeaveAnswers(*this);
    BaseDialogPageWith::OnDestroy();
}

// Without tiers the top index is -1, no statistic name exists, and the key is empty.
std::string LeaderboardPage::CurrentTopTierKey() const {
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    return leaderboards
        .GetTieredLeaderboardNameKey(m_options.leaderboardName, leaderboards.GetLeaderboardTopTierIndex())
        .value_or(std::string());
}

// For the top tier this is the key that Populate captured, so request, rows and cooldown of one
// page use the same key until it is populated again.
std::string LeaderboardPage::GetLeaderboardKey() const {
    return m_options.leaderboardType == LeaderboardType::TopTier ? m_topTierLeaderboardNameKey
                                                                 : m_options.leaderboardName;
}

void LeaderboardPage::Populate(const Options& options) {
    m_options = options;
    m_hasOptions = true;
    SetText(leaderboardEmptyText, options.emptyLeaderboardMessage, true);
    SetActive(leaderboardEmptyText.get(), false, true);
    // Has to come before the cache check below, which looks the model up through
    // GetLeaderboardKey.
    if (options.leaderboardType == LeaderboardType::TopTier)
        m_topTierLeaderboardNameKey = CurrentTopTierKey();
    if (options.leaderboardName.empty())
        return;

    // A model that exists but has no rows for this page's kind counts as not cached, so an empty
    // list is asked for again rather than shown from memory.
    const auto cached = [&] {
        const auto model = LeaderboardManager::instance().GetLeaderboardModel(GetLeaderboardKey(), false);
        if (!model)
            return false;
        return !(options.leaderboardType == LeaderboardType::TopTier ? model->topTierEntries : model->globalEntries)
                    .empty();
    };
    if (!LeaderboardRows::HasBeenUpdatedAndWaitElapsed(options.leaderboardName) && cached())
        PopulateLeaderboardCells();
    else
        QueueDataRequests();
}

void LeaderboardPage::QueueDataRequests() {
    if (!m_hasOptions)
        return;
    m_isRefreshing = true;
    SetActive(leaderboardEmptyText.get(), false, true);
    SetActive(goToCraftingButton.get(), false, true);
    SetInteractable(m_options.refreshButton.get(), false, true);
    if (cellLayout)
        cellLayout->ClearCells();

    const std::string key = GetLeaderboardKey();
    if (m_options.leaderboardType == LeaderboardType::TopTier) {
        // Noted before the request goes out, so that its answer finds the name to clear.
        if (m_options.useOverride && !key.empty())
            m_overriddenLeaderboardName = key;
        LeaderboardRows::RequestByName(key, m_options.maxResults, m_options.useOverride && !key.empty());
    } else {
        LeaderboardRows::RequestGlobal(m_options.leaderboardName, m_options.maxResults);
    }
    // The cooldown runs from the request, not from the answer.
    SetLastRefreshTime(key, LeaderboardRows::Now());
}

void LeaderboardPage::OnGetLeaderboardSuccess(const std::string& leaderboardName) {
    if (!m_hasOptions)
        return;
    // Answers for other leaderboards arrive here too. An empty key matches nothing, so a page
    // without a top tier ignores them all.
    const std::string expected =
        m_options.leaderboardType == LeaderboardType::TopTier ? CurrentTopTierKey() : m_options.leaderboardName;
    if (expected.empty() || leaderboardName != expected)
        return;
    m_isRefreshing = false;
    PopulateLeaderboardCells();
}

void LeaderboardPage::ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName) {
    // The stored name is empty while no override is pending, so an empty argument would otherwise
    // match it. Once cleared, a second answer of the same name does nothing.
    if (overriddenLeaderboardName.empty() || overriddenLeaderboardName != m_overriddenLeaderboardName)
        return;
    LeaderboardRows::ClearShortLeaderboardOverride(overriddenLeaderboardName);
    m_overriddenLeaderboardName.clear();
}

bool LeaderboardPage::IsCurrentPage() const {
    return m_hasOptions && m_options.pageScroller && m_options.pageScroller->currentPage() == m_options.pageIndex;
}

void LeaderboardPage::PopulateLeaderboardCells() {
    if (!m_hasOptions)
        return;
    // The spinner comes in through the options, so a page that is not the scroller's current one
    // leaves it alone.
    if (m_options.spinner && IsCurrentPage())
        SetActive(m_options.spinner.get(), false, true);
    if (cellLayout)
        cellLayout->PopulateCells(GenerateLeaderboardCellData(), true);
    // Only a flag is set here; OnLateUpdate consumes it, so one fill scrolls at most once.
    m_needsScrollToCurrentUser = m_options.scrollToCurrentUser;
    RefreshButtonPanel();
}

LeaderboardRows::Rows LeaderboardPage::GenerateLeaderboardCellData() {
    LeaderboardRows::Rows rows = m_options.leaderboardType == LeaderboardType::TopTier
                                     ? LeaderboardRows::TopTierRows(GetLeaderboardKey())
                                     : LeaderboardRows::GlobalRows(m_options.leaderboardName);
    // Building the rows also switches on the empty message and the way to crafting. Both hang on
    // the label: without it, neither appears.
    if (rows.empty() && leaderboardEmptyText) {
        SetActive(leaderboardEmptyText.get(), true);
        SetActive(goToCraftingButton.get(), true, true);
    }
    return rows;
}

void LeaderboardPage::RefreshButtonPanel() {
    if (!m_hasOptions || !m_options.refreshButton || !IsCurrentPage())
        return;
    // A key never requested has the time 0. Since the current page alone writes the button, its
    // state follows the key of the page in view.
    m_options.refreshButton->interactable =
        LeaderboardRows::HasCooledDown(GetLastRefreshTime(GetLeaderboardKey()), REFRESH_BUTTON_CLICK_COOLDOWN_PERIOD);
}

void LeaderboardPage::OnUpdate() {
    if (!GameManager::IsReady())
        return;
    if (m_refresh.Every(UPDATE_INTERVAL))
        RefreshButtonPanel();
}

void LeaderboardPage::OnLateUpdate() {
    if (!m_needsScrollToCurrentUser)
        return;
    // Dropped before the checks, so a missing scroll view is logged once per fill instead of every
    // frame.
    m_needsScrollToCurrentUser = false;
    if (!scrollRect || !cellLayout) {
        Log::Warning("Unable to scroll to current user, scrollRect is null.");
        return;
    }
    // Cells are looked up by row id. When the player is not among the rows there is no cell, and
    // the list stays where it is.
    if (const AnyCell* cell = cellLayout->GetCell(LeaderboardRows::PlayerId()))
        UIUtil::SnapToChildVertical(scrollRect.get(), &cell->node(), false, true);
}

void LeaderboardPage::OnGoToCraftingButtonClicked() {
    if (!CraftingManager::instance().IsEnabled())
        return;
    ViewManager& views = ViewManager::instance();
    if (auto* leaderboard = dynamic_cast<TieredLeaderboardDialog*>(views.activeDialog()))
        leaderboard->Close(true);
    // The active dialog is read again because closing the leaderboard may have brought another to
    // the front. If that is already the crafting dialog, no second one is stacked on it.
    if (dynamic_cast<EventCraftingDialog*>(views.activeDialog()))
        return;
    const Ref<EventCraftingDialog> crafting = views.StackDialog<EventCraftingDialog>(true);
    if (!crafting)
        return;
    auto options = std::make_shared<EventCraftingDialog::Options>();
    options->origin = className();
    // One flag picks both icon and text, so they cannot disagree: with an active subscription the
    // button shows the skip icon and its message, otherwise the watch icon and "Free".
    const bool skipAds = SubscriptionManager::instance().IsSubscriptionInGroupActive("SkipAds");
    options->adPullButtonIconSprite = SpriteManager::instance().LoadSprite(
        SpriteManager::instance().GetSpriteName(skipAds ? "ButtonIcon_SkipAd" : "ButtonIcon_WatchAd"));
    options->adPullButtonText =
        LocalizationManager::instance().GetText(skipAds ? "ConfirmMessage_SkipAd_GachaBoxPull" : "Free");
    crafting->Populate(options);
}

// 0 stands for an empty key and for one not requested yet.
float LeaderboardPage::GetLastRefreshTime(const std::string& key) {
    const auto found = m_lastRefreshTimes.find(key);
    return key.empty() || found == m_lastRefreshTimes.end() ? 0.0f : found->second;
}

void LeaderboardPage::SetLastRefreshTime(const std::string& key, float time) {
    // An empty key is not recorded, so pages without a name do not share a cooldown.
    if (!key.empty())
        m_lastRefreshTimes[key] = time;
}
