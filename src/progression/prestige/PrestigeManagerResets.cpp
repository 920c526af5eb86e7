// The three resets: prestige, cycle change and soft-wall exit.
//
// The player may quit at any wait, and the game saves on the way out. So each reset makes all of its changes to the
// save between two waits: a save holds either none of them or all.
#include "progression/prestige/PrestigeManager.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/text/LocalizationManager.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/loot/LootManager.h"
#include "rewards/transactions/Transaction.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/analytics/FeatureAnalyticsEvents.h"
#include "services/analytics/PellavanceCommonPropsHelper.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "state/models/PrestigeModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

void RaiseCareerLevel(double level) {
    StatisticManager& statistics = StatisticManager::instance();
    const double rise = level - statistics.GetStatisticCareerValue(StatisticName::TOTAL_PRESTIGE_LEVEL);
    if (rise > 0)
        statistics.ModifyStatistic(StatisticName::TOTAL_PRESTIGE_LEVEL, rise);
}

void ReportLevel(int level) {
    Vazorodo::AnalyticsHelper::TrackEvent(PlayerLevelUpEvent(level));
    Vazorodo::AnalyticsHelper::TrackCPEEvent(fmt::format("pell_reach_level_{}", level));
}

/// Lasts until the player has closed the chest and has been shown the workers that were in it.
Routine ShowPrestigeRewards(Rewards rewards) {
    const auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = std::move(rewards);
    options->chestPrefab = LootManager::instance().GetPrestigeChestPrefab();
    const Ref<BaseDialog> dialog = DialogHelper::DisplayRewardConfirmDialog(options, true);
    if (!dialog)
        co_return;
    while (dialog || WorkerManager::instance().hasUnseenWorkerUnlocksOrUpgrades())
        co_await EndOfFrame();
}

/// Also while the game switches modes or restarts: the managers' reset that follows stops the waiting reset, which must
/// not tear down a town whose managers are being loaded for another.
Routine WaitForDialogs() {
    while (!GameManager::IsReady() || ViewManager::instance().activeDialog())
        co_await Seconds(1);
}

/// Lasts until the player has accepted the alert.
Routine Announce(std::string key) {
    LocalizationManager& texts = LocalizationManager::instance();
    const Ref<BaseDialog> alert = DialogHelper::DisplayAlertDialog(
        texts.GetPrefixedText("AlertTitle_", key), texts.GetPrefixedText("AlertMessage_", key), nullptr, false, true);
    while (alert)
        co_await Seconds(1);
}

/// Asks where the player stands on the soft wall's leaderboard; `tierRewards` stays unset when no answer comes in
/// time. A request that fails is made again meanwhile.
Routine FetchSoftWallRewards(std::optional<Rewards>& tierRewards) {
    ProgressionLeaderboardManager& leaderboard = ProgressionLeaderboardManager::instance();
    const auto& config = leaderboard.config();
    if (!config || !config->hasTierRewards) {
        tierRewards.emplace();
        co_return;
    }
    DialogHelper::DisplayLoadingDialog(true);
    leaderboard.GetLeaderboardPosition(LeaderboardManager::instance().GetAfterUpdateWaitPeriod());
    for (int waited = 0; waited < PrestigeManager::GET_SOFT_WALL_LEADERBOARD_TIMEOUT; ++waited) {
        if (!leaderboard.isWaitingForLatestPosition()) {
            if (!leaderboard.latestPositionRequestFailed()) {
                const auto tier = ProgressionLeaderboardConfig::GetTierConfigFromTiersConfigs(
                    config->tiers, leaderboard.GetCurrentTier());
                tierRewards = tier ? tier->rewards : Rewards();
                break;
            }
            leaderboard.GetLeaderboardPosition(0);
        }
        co_await Seconds(1);
    }
    ViewManager::instance().CloseAllDialogs();
}

void ClearLeaderboardTokens() {
    ResourceManager& resources = ResourceManager::instance();
    if (const double tokens = resources.GetResourceAmount("LeaderboardToken"); tokens > 0)
        resources.ModifyResourceAmount("LeaderboardToken", -tokens);
}

} // namespace

void PrestigeManager::Prestige(int levelDelta, bool showRewards) {
    if (!m_resetting && !IsEnabled())
        return Log::Warning("Cannot prestige; feature is disable in PrestigeConfig");
    StartReset(PrestigeInternal(levelDelta, showRewards));
}

void PrestigeManager::StartNextCycle() {
    StartReset(NextCycleInternal());
}

void PrestigeManager::DeactivateSoftWall() {
    StartReset(DeactivateSoftWallInternal());
}

void PrestigeManager::StartReset(Routine reset) {
    if (std::exchange(m_resetting, true))
        return Log::Warning("Reset already in progress");
    m_reset = StartRoutine(std::move(reset));
}

void PrestigeManager::LeaveOutWhatTheResetTakes(ResourceAmounts& earnings) const {
    // A cycle that ran out while the player was away changes once the dialogs are closed, the welcome back among them.
    const bool cycleOver =
        ActiveLevelHasCycles() && GetCycleStartTimestamp(GetPrestigeCycle()) != 0 && GetCurrentCycleTimeRemaining() < 0;
    if (m_config && (m_resetting || cycleOver))
        for (const std::string& resource : m_config->resourcesToReset)
            earnings.erase(resource);
}

Routine PrestigeManager::PrestigeInternal(int levelDelta, bool showRewards) {
    PrePrestigeInternal();
    co_await NextFrame();
    const Rewards granted = CommitPrestige(levelDelta);
    if (showRewards && !granted.empty()) {
        co_await ShowPrestigeRewards(granted);
        // The old board ran on behind the dialogs, and its drones have delivered what they were carrying.
        ResetTown();
    }
    co_await PostPrestigeInternal();
}

void PrestigeManager::PrePrestigeInternal() {
    Vazorodo::PellavanceCommonPropsHelper::RefreshCommonPropsInPlayerPrefs();
    if (UserManager::instance().GetUser())
        UserManager::instance().SetTimer("lastPrestige", TimeManager::instance().GetServerTime());
    IdleManager::instance().MarkAsPostPrestige();
}

Rewards PrestigeManager::CommitPrestige(int levelDelta, const std::optional<Rewards>& tierRewards) {
    const int completedLevel = GetTotalPrestigeLevel();
    Transaction commit(tierRewards ? "SoftWallExit" : "Prestige", gameMode());
    if (const Rewards rewards =
            levelDelta > 0 ? LootManager::instance().GetOnPrestigeReward(completedLevel) : Rewards();
        !rewards.empty()) {
        // Made before the grant, for it reports what has changed since.
        auto report = std::make_shared<Vazorodo::EconomyAnalyticsEvent>(
            "OnPrestigeTriggered", std::string(), fmt::format("Prestige level {} completed", completedLevel));
        commit.Grant(rewards).Record([report] { Vazorodo::AnalyticsHelper::TrackEvent(*report); });
    }
    if (tierRewards)
        commit.Grant(*tierRewards).Record(ClearLeaderboardTokens);
    commit
        .Record([this, levelDelta, completedLevel] {
            RaiseCareerLevel(static_cast<double>(completedLevel) + levelDelta);
            if (const auto model = GetPrestigeModel()) {
                model->LevelUp(levelDelta);
                m_activeLevelConfig = GetLevelConfig(model->prestigeLevel);
                ReportLevel(model->prestigeLevel);
            } else {
                Log::Warning("Failed to get new active prestigeLevelConfig prestigeModel is not set");
            }

            ResetTown();
            // Archived quests go too: they would count as claimed on the new level, and shift what it offers.
            TrophyManager::instance().RemoveAllTrophyModels(TrophyType::QUEST);
            ResetCycles();
            StatisticManager::instance().ResetPrestigeStatistics();
            ShopManager::instance().ResetDynamicBundles();
        })
        .Save(SavePolicy::Caller);
    return commit.Execute().GetAppliedRewards();
}

void PrestigeManager::ResetTown() {
    if (m_config)
        ResourceManager::instance().ResetResourceCounts(m_config->resourcesToReset);
    InvestmentManager::instance().ResetInvestments();
    townResetEvent();
}

Routine PrestigeManager::PostPrestigeInternal() {
    onPrestigeEvent();
    ViewManager::instance().CloseAllDialogs();
    ViewManager::instance().DismissAllInteractiveDoobers();

    // The restart loads the investments before it comes to this manager, and they must find the new level.
    RemoveActiveEffects();
    co_await Reinitialize(false);
    co_await SaveAndRestart();
}

Routine PrestigeManager::NextCycleInternal() {
    if (IdleManager::instance().initialized())
        IdleManager::instance().Pause();
    co_await WaitForDialogs();

    ResetCycles();
    UpdatePrestigeCycle();
    SetCycleStartTimestamp(GetPrestigeCycle(), TimeManager::instance().GetServerTime());
    m_activeInvestments = GetActiveInvestmentConfigs();
    ResetTown();

    co_await Announce(fmt::format("Cycle_{}", GetPrestigeCycle()));
    DialogHelper::DisplayLoadingDialog(true);
    co_await Seconds(1);
    // A switch of modes or a restart begun meanwhile saves the town as it is now, and its reset of this manager ends
    // this change: the rest would fall on the managers that it is loading.
    if (!GameManager::IsReady())
        co_return;
    // Again, for what the old board's drones have delivered meanwhile.
    ResetTown();
    ViewManager::instance().CloseAllDialogs();
    // The time in the dialogs was the old town's, which is gone: the restart would greet the player for it.
    IdleManager::instance().ForgoPausedTime();
    co_await SaveAndRestart();
}

Routine PrestigeManager::DeactivateSoftWallInternal() {
    while (!m_initialized || !GameManager::IsReady())
        co_await Seconds(1);
    ViewManager::instance().HideGameboardHUD();
    co_await WaitForDialogs();

    std::optional<Rewards> tierRewards;
    co_await FetchSoftWallRewards(tierRewards);
    if (!tierRewards)
        co_return SessionManager::instance().DisplayRestartAlert("ConnectionError");
    co_await Announce("SoftWallDeactivated");

    PrePrestigeInternal();
    co_await NextFrame();
    CommitPrestige(0, tierRewards);
    co_await PostPrestigeInternal();
}

Routine PrestigeManager::SaveAndRestart() {
    GameManager& game = GameManager::instance();
    co_await game.StartRoutine(game.PreRestart());
    SessionManager& session = SessionManager::instance();
    co_await session.WaitForSaveComplete();
    session.SaveUserImmediately(Guard(&PrestigeManager::OnSaveUserSuccess), true);
    // A save that fails calls nobody back.
    co_await session.WaitForSaveComplete();
    m_resetting = false;
}

void PrestigeManager::OnSaveUserSuccess() {
    m_resetting = false;
    GameManager& game = GameManager::instance();
    const bool newContent =
        game.gameMode() == GameMode::Default && AssetBundleManager::instance().IsNewDLCVersionAvailable();
    game.StartRoutine(newContent ? game.HardRestart(true) : game.SoftRestart());
}
