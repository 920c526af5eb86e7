/*
 * Lists the global tiers as cells, marks the one the player holds and describes the player's
 * standing in text. Populate installs the cell generator, lets the base page fill the list, then
 * applies whatever tier data is already held. QueueGetPlayerTierDataRequest asks for fresh data,
 * and the answer reaches the same OnGetPlayerTierDataSuccess through the callback joined in
 * OnCreate. A request made before Populate does nothing, because the leaderboard name comes from
 * the options kept there.
 */
#include "events/leaderboards/views/TieredRewardsPage.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/LeaderboardRows.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/ConvertUtil.h"

DESCRIBE(TieredRewardsPage, BaseBehaviour, cellLayout, scrollRect, tierDataTextContainer, tierDataText);

namespace {

std::string TierName(int tier) {
    return LocalizationManager::instance().GetText("TierName_" + std::to_string(tier));
}

/// The progression leaderboard whose tiers the page lists: the running event's, or from the main game the last
/// ended event's.
std::shared_ptr<ProgressionLeaderboardConfig> TiersConfig() {
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    switch (GameModeRecord::current().gameMode) {
    case GameMode::UserEvent:
        return leaderboards.config();
    case GameMode::Default:
        // Null when no event has expired yet, as in the modes below; GenerateTierCellData then
        // returns an empty list.
        if (const auto schedule = UserEventManager::instance().GetLastExpiredScheduleConfig())
            return leaderboards.GetProgressionLeaderboardConfig(schedule->templateName);
        return nullptr;
    default:
        return nullptr;
    }
}

/// Whole percent, as the bands of percent tiers are written.
int WholePercent(float fraction) {
    return ConvertUtil::ToInt32(double(fraction * 100.0f), true);
}

} // namespace

void TieredRewardsPage::OnCreate() {
    CellLayoutPage::OnCreate();
    // The answer is applied first and the override dropped after, so the page reads its data while
    // the override still stands.
    LeaderboardRows::JoinTierAnswers(*this, [this](const std::string& name) {
        OnGetPlayerTierDataSuccess(name);
        ClearUseShortLeaderboardOverride(name);
    });
}

void TieredRewardsPage::OnDestroy() {
    // The joined callback captures this page, so it must be withdrawn before the page goes away.
    LeaderboardRows::LeaveAnswers(*this);
    CellLayoutPage::OnDestroy();
}

void TieredRewardsPage::Populate(const Options& options) {
    m_options = options;
    m_hasOptions = true;
    // Replaces any generator the caller put in the options, and must be set before the base
    // Populate receives them.
    m_options.cellDataGenerator = [this] { return GenerateTierCellData(); };
    CellLayoutPage::Populate(m_options);
    // Runs after the base Populate because HighlightTier can only mark cells that exist.
    OnGetPlayerTierDataSuccess(m_options.leaderboardName);
}

void TieredRewardsPage::QueueGetPlayerTierDataRequest() {
    if (!m_hasOptions)
        return;
    LeaderboardManager& client = LeaderboardManager::instance();
    // The override is set before the request is queued, and its name is remembered so that only
    // the matching answer lifts it.
    if (m_options.useOverride) {
        m_overriddenLeaderboardName = m_options.leaderboardName;
        client.SetUseShortLeaderboardOverride(m_options.leaderboardName, true);
    }
    client.QueueGetPlayerLeaderboardTier(m_options.leaderboardName);
}

void TieredRewardsPage::OnGetPlayerTierDataSuccess(const std::string& playerTierLeaderboardName) {
    // The lowest tier is marked first as the fallback. It stays so when there is no model, or when
    // the tier is -1, since cell ids are built from indices that start at 0.
    HighlightTier(0);
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(playerTierLeaderboardName, false);
    if (!model)
        return;
    m_cachedTierIndex = model->GetPlayerLeaderboardTier();
    cachedTierIndexUpdated.Raise(m_cachedTierIndex);
    HighlightTier(m_cachedTierIndex);
    if (!tierDataText)
        return;
    SetActive(tierDataTextContainer.get(), true, true);
    // Before the first mark the player stands past the group's last place: there is no share of the group to tell.
    const int rank = model->GetPlayerLeaderboardRank();
    // Ranks count from 0: in a group of 50, ranks 0 to 49 have a place and 50 does not. An empty
    // group always ends here.
    if (rank < 0 || rank >= model->GetPlayerLeaderboardSize()) {
        SetText(tierDataText,
                LocalizationManager::instance().GetText("LeaderboardDescription_TieredLeaderboardNoPlace"));
        return;
    }
    const int percentile = WholePercent(model->GetPlayerLeaderboardPercentile());
    // The tier that the current rank would earn in a group of this size, with -1 for none; the
    // cached tier is the one already held.
    const int nextTier =
        ProgressionLeaderboardManager::instance().GetLeaderboardTierForRank(rank, model->GetPlayerLeaderboardSize());
    SetText(tierDataText, LocalizationManager::instance().GetText("LeaderboardDescription_" +
                                                                      GetTierDataTextKey(m_cachedTierIndex, nextTier),
                                                                  {{"percentile", std::to_string(percentile)},
                                                                   {"currentTierName", TierName(m_cachedTierIndex)},
                                                                   {"nextTierName", TierName(nextTier)}}));
}

void TieredRewardsPage::ClearUseShortLeaderboardOverride(const std::string& overriddenLeaderboardName) {
    // Answers for other leaderboards arrive here too and must not lift this page's override.
    // Clearing the name afterwards makes a repeated answer harmless.
    if (overriddenLeaderboardName.empty() || overriddenLeaderboardName != m_overriddenLeaderboardName)
        return;
    LeaderboardManager::instance().ClearUseShortLeaderboardOverride(overriddenLeaderboardName);
    m_overriddenLeaderboardName.clear();
}

void TieredRewardsPage::HighlightTier(int tierIndex) {
    if (TieredLeaderboardTierCell* cell = cellLayout ? cellLayout->GetCell(std::to_string(tierIndex)) : nullptr)
        cell->SetPlayerIndicatorActive(true);
}

// Each -1 adds its own suffix, in this order, so four texts must exist under the
// "LeaderboardDescription_" prefix. For example, (-1, 3) gives
// "TieredLeaderboardPercentileText_NoCurrentTier", and (-1, -1) gives that key followed by
// "_NoNextTier".
std::string TieredRewardsPage::GetTierDataTextKey(int currentTierIndex, int nextEventTierIndex) {
    std::string key = "TieredLeaderboardPercentileText";
    if (currentTierIndex == -1)
        key += "_NoCurrentTier";
    if (nextEventTierIndex == -1)
        key += "_NoNextTier";
    return key;
}

std::vector<std::shared_ptr<TieredLeaderboardTierCellData>> TieredRewardsPage::GenerateTierCellData() {
    if (!cellLayout)
        return {};
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    // Visibility is set before it is tested, so the test covers both missing rewards and a hidden
    // parent; in either case no cells are built.
    SetActive(&cellLayout->node(), leaderboards.hasTierRewards());
    if (!cellLayout->node().activeInHierarchy())
        return {};

    const auto config = TiersConfig();
    const auto& globalTiers = leaderboards.leaderboardGlobalTierData();
    std::vector<std::shared_ptr<TieredLeaderboardTierCellData>> cells;
    if (!config || !globalTiers || globalTiers->tiers.empty())
        return cells;

    cells = GetTierRanges(*globalTiers);
    for (const auto& cell : cells) {
        cell->headerToggleGroup = cellLayout->headerCellToggleGroup;
        cell->playerIndicatorToggleGroup = cellLayout->playerIndicatorToggleGroup;
        cell->scrollRect = cellLayout->scrollRect;
        // The index from the global tier list also selects the client's tier configuration, so
        // both must number their tiers alike.
        cell->clientTierConfig = config->GetGlobalTierConfig(cell->tierIndex);
    }
    return cells;
}

// Walks from the last tier, which is the top, down to index 0, carrying the previous bound and its
// unit. With 10 players, then 10 percent, then 100 percent, the bands are #1 to #10, #11 to top
// 10%, and top 11% to top 100%.
std::vector<std::shared_ptr<TieredLeaderboardTierCellData>>
TieredRewardsPage::GetTierRanges(const GlobalTierServerDataConfig& globalTiers) {
    std::vector<std::shared_ptr<TieredLeaderboardTierCellData>> cells;
    int previousUpperBound = 0;
    bool previousIsPercentage = false;
    for (int i = int(globalTiers.tiers.size()) - 1; i >= 0; --i) {
        const auto& tier = globalTiers.tiers[size_t(i)];
        // A null tier yields no cell and leaves the carried bound alone, so the next tier down
        // takes over its positions; the other tiers keep their own indices.
        if (!tier)
            continue;
        const bool isPercentage = tier->players <= 0;
        const int upperBound = isPercentage ? WholePercent(tier->percent) : tier->players;
        int lowerBound = previousUpperBound + 1;
        // Two percent tiers that both end at 10 would give a band from 11 to 10, so the start is
        // pulled back to 10. Bounds in different units can't be compared, so #101 to top 10% is
        // left as it is.
        if (upperBound < lowerBound && previousIsPercentage == isPercentage)
            lowerBound = upperBound;

        auto cell = std::make_shared<TieredLeaderboardTierCellData>();
        cell->tierIndex = i;
        cell->rangeMin = lowerBound;
        cell->rangeMax = upperBound;
        // The start continues the band above, so it carries that band's unit and not this tier's
        // own.
        cell->rangeMinIsPercentage = previousIsPercentage;
        cell->rangeMaxIsPercentage = isPercentage;
        cells.push_back(std::move(cell));

        previousUpperBound = upperBound;
        previousIsPercentage = isPercentage;
    }
    return cells;
}
