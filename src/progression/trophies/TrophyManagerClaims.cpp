// Achieving tiers and claiming them.
#include "progression/trophies/TrophyManager.h"

#include "content/assets/SpriteManager.h"
#include "events/pass/EventPassManager.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameModeRecord.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/backend/PlayFabManager.h"
#include "state/models/TrophyModels.h"
#include "ui/core/ViewManager.h"
#include "ui/notices/ToasterWindow.h"

namespace {

// The texts are picked by the tier stored in the model, so the new tier has to be written before
// this runs. A trophy whose title or description comes out empty is achieved without a toaster.
void EnqueueToaster(const ITrophyConfig& trophy, const BaseTrophyModel& model) {
    ToasterWindow::Options options;
    options.title = trophy.GetToasterTitle(model.achievedTier, &model);
    options.description = trophy.GetToasterDescription(model.achievedTier, &model);
    options.sprite = SpriteManager::instance().LoadSprite("Icon_Trophy3");
    if (!options.title.empty() && !options.description.empty())
        ViewManager::instance().EnqueueToaster(options);
}

/// It reports what has changed between its making and its tracking.
Vazorodo::EconomyAnalyticsEvent BuildEconomyEvent(const ITrophyConfig& trophy, int tier) {
    Vazorodo::EconomyAnalyticsEvent event;
    // Quests are sorted out before the type is read, since their context and summary come from the
    // quest itself and not from a name and tier.
    if (const auto* quest = trophy.As<BaseQuestTrophyConfig>()) {
        event.type = "TaskReward";
        quest->GetIdAndDescription(event.context, event.summary);
        return event;
    }
    const std::string type = trophy.GetTrophyType();
    // A trophy named "Digger" at tier 3 gives "Digger 3". ReportClaim sends this same text as
    // TrophyName, so a change here also changes the backend event.
    event.summary = fmt::format("{} {}", trophy.GetName(), tier);
    if (type == TrophyType::TROPHY || type == TrophyType::DAILY) {
        event.type = type;
        event.context = type == TrophyType::DAILY ? "DailyTrophyDialog" : "TrophyDialog";
    } else {
        // This branch takes whatever is neither a quest, a plain trophy nor a daily one. A type
        // added later would be reported as an event pass achievement unless it gets a case of its
        // own.
        event.type = type == TrophyType::USER_EVENT_ACHIEVEMENT ? "EventAchievement" : "EventPassAchievement";
        event.context = GameModeRecord::current().activatedScheduleName;
    }
    return event;
}

// Sends the rewards that were really applied, not those configured. The caller skips it when
// nothing was granted.
void ReportClaim(const ITrophyConfig& trophy, Vazorodo::EconomyAnalyticsEvent& economyEvent, const Rewards& granted) {
    Vazorodo::AnalyticsHelper::TrackEvent(economyEvent);
    Json body = Json::MakeObject({});
    body.Set("TrophyName", economyEvent.summary);
    body.Set("TrophyRewards", JsonUtil::ToDocument(granted));
    PlayFabManager::instance().WritePlayerEvent("player_claimed_trophy_reward", body);
    if (const auto* quest = trophy.As<BaseQuestTrophyConfig>())
        Vazorodo::AnalyticsHelper::TrackQuestEvent("TaskCollected", quest->GetName());
}

} // namespace

// Handles each available trophy in two steps: first the achieved tier is raised as far as it goes,
// then auto-claimed trophies collect what that opened. An unknown type returns early and sends no
// event.
void TrophyManager::UpdateAchievedTiers(const std::string& trophyType) {
    if (!m_trophyConfigsByType.contains(trophyType))
        return;
    for (const auto& trophy : GetAvailableTrophies(trophyType)) {
        // The condition does the work, one tier per call. With goals of 10, 20 and 30 and a
        // progress of 25, it reaches tiers 1 and 2, queues a toaster for each and stops at the
        // third.
        while (TryUpdateAchievedTier(*trophy)) {
        }
        const std::string name = trophy->GetName();
        // The result of the claim must stay in the condition: after a refused claim
        // HasUnclaimedRewards is still true, and the loop would never end.
        while (trophy->IsAutoClaim() && HasUnclaimedRewards(name, trophyType) && TryClaimNextTrophyTier(trophy))
            SetNewTrophy(name, true);
    }
    // The counts are renewed before the event, because listeners such as TrophiesPanel read them
    // as soon as it fires.
    Recount(trophyType);
    trophiesUpdatedEvent(trophyType);
}

// Raises the achieved tier by one at most and tells whether it did. Counting and the update event
// are left to the callers.
bool TrophyManager::TryUpdateAchievedTier(const ITrophyConfig& trophyConfig) {
    const std::string name = trophyConfig.GetName();
    const std::string type = trophyConfig.GetTrophyType();
    // A completed trophy stops here, which keeps the tier computed below from passing the maximum.
    if (IsCompleted(name, type) || !CheckPrerequisitesForTrophy(name))
        return false;
    if (type == TrophyType::DAILY && !IsDailyUnlocked())
        return false;
    if (type == TrophyType::USER_EVENT_PASS_ACHIEVEMENT && !EventPassManager::instance().IsEnabled())
        return false;
    const int tier = GetAchievedTier(name, type) + 1;
    // A tier without an objective counts as not reached.
    const auto objective = GetTrophyObjective(name, tier);
    if (!objective || !objective->Check())
        return false;

    // The tier is stored first: this creates the model if there was none, and the toaster then
    // reads its achieved tier.
    SetAchievedTier(name, type, tier);
    EnqueueToaster(trophyConfig, *GetTrophy(name, type));
    return true;
}

// Creates the model on first use and does nothing if none can be made. It leaves the achieved
// count alone, so callers update it themselves.
void TrophyManager::SetAchievedTier(const std::string& trophyName, const std::string& trophyType, int tier) {
    const auto model = GetTrophy(trophyName, trophyType, true);
    if (!model)
        return;
    model->achievedTier = tier;
    if (trophyType == TrophyType::QUEST)
        Vazorodo::AnalyticsHelper::TrackQuestEvent("TaskAchieved", trophyName);
}

void TrophyManager::SetClaimedTier(const std::string& trophyName, const std::string& trophyType, int tier) {
    const auto model = GetTrophy(trophyName, trophyType, true);
    if (!model)
        return;
    // std::exchange stores the new tier and hands back the old one, so the count moves by the
    // difference: from 2 to 3 it adds 1, and forcing 3 down to 1 adds -2.
    IncrementClaimedTrophyCount(trophyType, tier - std::exchange(model->claimedTier, tier));
    if (trophyType == TrophyType::QUEST) {
        // Archiving moves the model to another name, so a recurring quest is free to be drawn
        // again as if it had never been shown.
        if (const auto quest = GetQuestConfig(trophyName); quest && quest->recurring)
            ResetTrophy(trophyName, trophyType, true, true);
        StatisticManager::instance().ModifyStatistic(StatisticName::TOTAL_QUESTS_COMPLETED, 1);
        // The board is refilled after the claimed tier is stored. Earlier, the quest would still
        // count as in progress and hold its slot.
        UpdateCurrentlyDisplayedQuests();
    }
    // Both events come last, so that listeners find the claim recorded and the quest board already
    // refilled.
    trophiesUpdatedEvent(trophyType);
    trophyTierClaimedEvent(trophyName, trophyType, tier);
}

// Puts the claim together without carrying it out. TryClaimTrophy queries it, adds its own report
// and executes it.
Transaction TrophyManager::BuildClaim(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier) const {
    Transaction claim("TrophyClaim", gameMode());
    // The listeners of the claim may drop the caller's pointer.
    const auto trophy = trophyConfig;
    if (!trophy)
        return std::move(claim.Require([] { return std::optional<Refusal>(Refusal{"TrophyNotClaimable"}); }));
    const std::string name = trophy->GetName();
    const std::string type = trophy->GetTrophyType();
    // The check is a callback and not a test made here, so it judges the tiers as they stand when
    // the transaction asks. Capturing the shared pointer keeps the configuration alive until then.
    claim.Require([this, trophy, tier]() -> std::optional<Refusal> {
        if (!CanClaim(*trophy, tier))
            return Refusal{"TrophyNotClaimable"};
        return std::nullopt;
    });
    if (type == TrophyType::QUEST) {
        // The claim counts towards the prestige milestone that it pays.
        claim.Record([name, tier] { instance().SetClaimedTier(name, TrophyType::QUEST, tier); })
            .GrantDecided([name] {
                // The rewards are known only once the prestige manager has recorded the quest, so
                // they are decided inside the callback. An empty list is accepted here, unlike for
                // other trophies.
                Transaction::DecidedRewards decided;
                for (auto& reward : PrestigeManager::instance().RecordQuestCompleted(name))
                    decided.emplace_back(std::move(reward), 1);
                return decided;
            })
            .Report([name](const TransactionOutcome& outcome) {
                PrestigeManager::instance().ShowQuestCompletedRewards(name, outcome.GetAppliedRewards());
            });
    } else {
        // The list is read once, so the check for emptiness and the grant work on the same
        // rewards.
        const Rewards rewards = trophy->GetRewards(tier);
        claim
            .Require([name, rewards]() -> std::optional<Refusal> {
                if (!rewards.empty())
                    return std::nullopt;
                Log::Warning("Failed to collect trophy rewards; trophy has no rewards: {}", name);
                return Refusal{"TrophyNotClaimable"};
            })
            .Grant(rewards)
            .Record([name, type, tier] { instance().SetClaimedTier(name, type, tier); });
    }
    claim.Save(SavePolicy::Queued);
    return claim;
}

// The result tells whether rewards were applied, not whether a tier was recorded. A quest whose
// milestone pays nothing therefore gives false even though its claim ran.
bool TrophyManager::TryClaimTrophy(const std::shared_ptr<ITrophyConfig>& trophyConfig, int tier) {
    const auto trophy = trophyConfig;
    if (!trophy)
        return false;
    Transaction claim = BuildClaim(trophy, tier);
    // Query gives a refusal when a requirement fails, so a set value means stop, before any
    // analytics event is made.
    if (claim.Query())
        return false;
    // Made before the grants, for it reports what has changed since.
    const auto economyEvent = std::make_shared<Vazorodo::EconomyAnalyticsEvent>(BuildEconomyEvent(*trophy, tier));
    // The event is shared because ReportClaim needs to change it, and a plain copy captured by
    // this lambda would be const.
    claim.Report([trophy, economyEvent](const TransactionOutcome& outcome) {
        if (const Rewards granted = outcome.GetAppliedRewards(); !granted.empty())
            ReportClaim(*trophy, *economyEvent, granted);
    });
    return !claim.Execute().GetAppliedRewards().empty();
}

// Accepts the tier right after the last claimed one and no other. With 1 claimed, 3 achieved and a
// maximum of 5, tier 2 passes, while 1 and 3 are both refused by the second test.
bool TrophyManager::CanClaim(const ITrophyConfig& trophyConfig, int tier) const {
    const std::string name = trophyConfig.GetName();
    const std::string type = trophyConfig.GetTrophyType();
    if (trophyConfig.GetMaxTier() <= 0 || tier > trophyConfig.GetMaxTier())
        Log::Warning("Cannot claim trophy; tier exceeded max");
    else if (tier != GetClaimedTier(name, type) + 1)
        Log::Warning("Cannot claim trophy; tier skipped one or more tiers.");
    else if (tier > GetAchievedTier(name, type))
        Log::Warning("Cannot claim trophy; tier is not achieved.");
    else
        return true;
    return false;
}

// A null configuration gives false before its name is read.
bool TrophyManager::TryClaimNextTrophyTier(const std::shared_ptr<ITrophyConfig>& trophyConfig) {
    return trophyConfig &&
           TryClaimTrophy(trophyConfig, GetClaimedTier(trophyConfig->GetName(), trophyConfig->GetTrophyType()) + 1);
}

void TrophyManager::ClaimAllTrophies() {
    // Claims fire listeners while this loop walks the map, so those must not add or remove
    // configurations. A trophy is left at its first claim that pays nothing.
    for (const auto& [name, trophy] : m_trophyConfigsByName)
        while (HasUnclaimedRewards(name, trophy->GetTrophyType()) && TryClaimNextTrophyTier(trophy)) {
        }
}
