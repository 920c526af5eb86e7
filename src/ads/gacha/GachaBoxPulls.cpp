// Pulls, their grants, completion and refills, and the rewards of boxes that came by another road.
#include "ads/gacha/GachaBoxManager.h"

#include "ads/videos/RewardVideoManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Services.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/session/SessionManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"

namespace Limits = ResetPurchasableShoptemConfigHelper;

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

/// A reward whose application count multiplies what it gives; any other is granted a copy at a time.
bool ScalesWithCount(const IReward& reward) {
    return !reward.As<WorkerCardReward>() && !reward.As<BaseIndeterminateReward>();
}

struct WorkingItem {
    std::shared_ptr<GachaBoxItemConfig> item;
    int left = 0;
};

} // namespace

StringMap<Rewards> GachaBoxManager::Draw(const GachaBoxConfig& box, GachaBoxModel& model, int pulls,
                                         bool nonCommonPull) {
    std::vector<WorkingItem> working;
    int64_t total = 0;
    for (const auto& item : box.boxItems)
        if (item) {
            working.push_back({item, GetPullsLeftForBoxItem(item.get(), &model)});
            total += working.back().left;
        }
    Random& random = Service<Random>();
    StringMap<Rewards> pulled;
    for (int draw = 0; draw < pulls; ++draw) {
        WorkingItem* drawn = nullptr;
        if (nonCommonPull || (box.forceNonCommonPull > 0 && model.consecutiveCommonPulls >= box.forceNonCommonPull)) {
            std::vector<WorkingItem*> candidates;
            for (auto& entry : working)
                if (entry.left > 0 && entry.item->rarity != GachaBoxItemRarity::Common)
                    candidates.push_back(&entry);
            if (!candidates.empty())
                drawn = candidates[random.Range(0, static_cast<int>(candidates.size()))];
        }
        if (!drawn && total > 0) {
            // Every copy left is equally likely.
            const int64_t roll = random.Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
            int64_t sum = 0;
            for (auto& entry : working) {
                if (entry.left < 1)
                    continue;
                sum += entry.left;
                if (roll < sum) {
                    drawn = &entry;
                    break;
                }
            }
        }
        if (!drawn) {
            Log::Warning("{}: Something went wrong, unable to pull anything.", className());
            continue;
        }
        --drawn->left;
        --total;
        model.consecutiveCommonPulls =
            drawn->item->rarity == GachaBoxItemRarity::Common ? model.consecutiveCommonPulls + 1 : 0;
        Rewards& rewards = pulled[drawn->item->name];
        if (drawn->item->reward)
            rewards.push_back(drawn->item->reward);
        else
            Log::Warning("Cannot grant reward; {} reward is not set", drawn->item->name);
    }
    return pulled;
}

int GachaBoxManager::PullGachaBox(const std::shared_ptr<GachaBoxConfig>& boxConfig, int requestedPulls, bool isFree,
                                  bool nonCommonPull, const BoxItemCells& /*boxItemCells*/, bool isEventPassPull) {
    if (!boxConfig) {
        Log::Warning("{}: Unable to pull gacha box, box config is null.", className());
        return 0;
    }
    if (boxConfig->boxItems.empty()) {
        Log::Warning("{}: Unable to pull gacha box, no box items are defined.", className());
        return 0;
    }
    if (requestedPulls < 1) {
        Log::Warning("{}: Unable to pull gacha box, requested pulls is <= 0.", className());
        return 0;
    }
    const auto model = GetGachaBox(boxConfig->name);
    if (!model) {
        Log::Warning("{} : Unable to pull gacha box, box model is null in {} mode.", className(),
                     EnumName(boxConfig->gameMode));
        return 0;
    }
    // An empty box, or one whose rewards are all at their limits, has nothing to give: its completion reward waits
    // for a pull that really empties it.
    const int left = GetPullsLeft(boxConfig->name);
    if (left < 1) {
        Log::Warning("{}: Unable to pull gacha box {}, no pulls left.", className(), boxConfig->name);
        return 0;
    }
    if (left < requestedPulls) {
        Log::Warning("{}: requested {} pulls, but only {} pulls left. Capping.", className(), requestedPulls, left);
        requestedPulls = left;
    }
    // Made before anything is paid or granted, so that it sees what the player held before.
    const auto analytics = GetBasicEconomyAnalyticEvent(boxConfig.get());
    // The capped amount is what is priced, and nothing is drawn until it is paid. A box that lists no prices is free.
    if (!isFree && !boxConfig->pullCosts.empty()) {
        const auto cost = GetTotalCostForPullAmount(boxConfig.get(), requestedPulls);
        if (!cost || !cost->Check(1) || !cost->TryDeduct(1)) {
            Log::Warning("{}: Unable to cover pull costs.", className());
            return 0;
        }
    }

    const StringMap<Rewards> pulled = Draw(*boxConfig, *model, requestedPulls, nonCommonPull);
    if (analytics) {
        int drawn = 0;
        for (const auto& [name, rewards] : pulled)
            drawn += static_cast<int>(rewards.size());
        std::string summary = fmt::format("{}; {}; {}; {}; {}; {}", analytics->summary, requestedPulls,
                                          GetTotalPulls(boxConfig->name) - (left - drawn),
                                          GetTotalPulls(boxConfig->name), Flag(nonCommonPull), Flag(isEventPassPull));
        const GameModeRecord& record = GameModeRecord::current();
        if (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
            summary = record.activatedScheduleName + " - " + summary;
        analytics->summary = std::move(summary);
    }

    Rewards granted = ProcessPullRewards(boxConfig.get(), model.get(), &pulled).value_or(Rewards());
    RewardHelper::Append(granted, TryComplete(boxConfig, *model));
    SessionManager::instance().SaveUser();
    if (analytics)
        Vazorodo::AnalyticsHelper::TrackEvent(*analytics);
    gachaBoxPulledCallbacks();
    if (!granted.empty())
        DisplayPullRewards(*boxConfig, granted);
    StatisticManager::instance().UpdateGachaBoxStatistics(model->GetTotalPullAmount());
    return requestedPulls;
}

Rewards GachaBoxManager::TryComplete(const std::shared_ptr<GachaBoxConfig>& box, GachaBoxModel& model) {
    if (GetPullsLeft(box->name) >= 1)
        return {};
    if (!box->completionItem) {
        Log::Warning("{}: Unable to reward completion item for {}, completion item is null.", className(), box->name);
        return {};
    }
    if (model.completed) {
        Log::Warning("{}: Unable to reward completion item for {}, box is already completed.", className(), box->name);
        return {};
    }
    if (!box->completionItem->reward) {
        Log::Warning("Cannot grant completion reward; boxConfig.completionItem.reward doest not implement IReward");
        return {};
    }
    const RewardGrant grant = box->completionItem->reward->Apply(1);
    MarkCompleted(box, model);
    return grant.GetAppliedRewards();
}

void GachaBoxManager::MarkCompleted(const std::shared_ptr<GachaBoxConfig>& box, GachaBoxModel& model) {
    model.completed = true;
    UpdateGachaBoxPurchaseCounters(box);
    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion = {box->name};
}

void GachaBoxManager::DisplayPullRewards(const GachaBoxConfig& box, const Rewards& rewards) {
    const Template chest = box.GetPrefab();
    if (!chest)
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = rewards;
    options->chestPrefab = chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

std::optional<Rewards> GachaBoxManager::ProcessPullRewards(const GachaBoxConfig* gachaBoxConfig,
                                                           GachaBoxModel* gachaBox,
                                                           const StringMap<Rewards>* pulledItems) {
    if (!gachaBoxConfig) {
        Log::Warning("Cannot process pull reward; gachaBoxConfig is not set");
        return std::nullopt;
    }
    if (!gachaBox) {
        Log::Warning("Cannot process pull reward; gachaBox is not set");
        return std::nullopt;
    }
    if (!pulledItems) {
        Log::Warning("Cannot process pull reward; pulledItems are not set");
        return std::nullopt;
    }
    Rewards shown;
    for (const auto& [name, rewards] : *pulledItems) {
        const auto item = gachaBoxConfig->GetBoxItemConfig(name);
        if (!item) {
            Log::Warning("{}: Unable to reward box item {}, gacha box item config not found.", className(), name);
            continue;
        }
        if (rewards.empty() || !rewards.front())
            continue;
        const int copies = static_cast<int>(rewards.size());
        RewardGrants grants;
        if (ScalesWithCount(*rewards.front())) {
            if (GrantPullReward(gachaBox, name, item->reward.get(), copies, &grants))
                // One application of n stands for n copies, each shown as one.
                for (const auto& given : grants.back().GetAppliedRewards())
                    shown.insert(shown.end(), copies, given);
        } else {
            // A pack or a drawn card decides once an application, so each copy is its own grant.
            for (const auto& reward : rewards)
                if (GrantPullReward(gachaBox, name, reward.get(), 1, &grants))
                    RewardHelper::Append(shown, grants.back().GetAppliedRewards());
        }
    }
    return shown;
}

bool GachaBoxManager::GrantPullReward(GachaBoxModel* gachaBox, const std::string& keyName, const IReward* reward,
                                      int amount, RewardGrants* granted) {
    if (!gachaBox) {
        Log::Warning("Cannot grant pull reward; boxModel is not set");
        return false;
    }
    if (keyName.empty()) {
        Log::Warning("Cannot grant pull reward; keyName is not set");
        return false;
    }
    if (!reward) {
        Log::Warning("Cannot grant pull reward; reward is not set");
        return false;
    }
    RewardGrant grant = reward->Apply(amount);
    gachaBox->UpdateGachaBoxItemPullCount(keyName, amount);
    if (granted)
        granted->push_back(std::move(grant));
    return true;
}

void GachaBoxManager::UpdateGachaBoxPurchaseCounters(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig) {
    if (!gachaBoxConfig || !Limits::TryIncrementPurchaseCounters(*gachaBoxConfig))
        return;
    gachaBoxConfig->GetPrerequisites();
    const int limit = gachaBoxConfig->GetPurchaseLimit();
    if (limit > 0 && gachaBoxConfig->GetPurchaseLimitCount() < limit)
        OnGachaBoxConfigReset(gachaBoxConfig.get());
    else if (Limits::GetPurchaseRefillCounter(*gachaBoxConfig) < gachaBoxConfig->completionRefillLimit)
        OnGachaBoxConfigReset(gachaBoxConfig.get());
}

void GachaBoxManager::OnGachaBoxConfigReset(const IResetPurchasableShopItemConfig* purchasableItemConfig) {
    const auto* box = dynamic_cast<const GachaBoxConfig*>(purchasableItemConfig);
    if (!box)
        return;
    if (const auto model = GetGachaBox(box->name))
        model->Reset();
}

bool GachaBoxManager::TriggerFreePullAdFlow(const std::shared_ptr<GachaBoxConfig>& boxConfig,
                                            const BoxItemCells& boxItemCells) {
    if (!boxConfig) {
        Log::Warning("{}: Unable to trigger free pull ad flow, gacha box config is null.", className());
        return false;
    }
    // An emptied box has nothing to give for the video, so none is shown.
    if (GetPullsLeft(boxConfig->name) <= 0)
        return false;
    if (SubscriptionManager::instance().IsSubscriptionInGroupActive(SKIP_ADS_GROUP)) {
        RewardVideoManager::instance().GrantVideoRewards(AD_VIDEO_NAME);
        ProcessFreePullAdBonus(boxConfig, boxItemCells);
        return true;
    }
    auto analytics = std::make_shared<Vazorodo::EconomyAnalyticsEvent>("AdReward", "", "FreeGachaPull");
    const auto watched = [this, boxConfig, analytics](const std::string& /*videoName*/, bool success) {
        if (!success)
            return;
        ProcessFreePullAdBonus(boxConfig);
        Vazorodo::AnalyticsHelper::TrackEvent(*analytics);
    };
    RewardVideoManager::instance().TryDisplayRewardVideo(AD_VIDEO_NAME, Guard(watched), AD_PLACEMENT);
    return false;
}

void GachaBoxManager::ProcessFreePullAdBonus(const std::shared_ptr<GachaBoxConfig>& boxConfig,
                                             const BoxItemCells& /*boxItemCells*/) {
    if (!boxConfig) {
        Log::Warning("{}: Unable to process free pull ad bonus, gacha box config is null.", className());
        return;
    }
    const auto model = GetGachaBox(boxConfig->name);
    if (!model) {
        Log::Warning("{}: Unable to process free pull ad bonus, box model is null.", className());
        return;
    }
    // The cooldown starts only for a pull that was made.
    const int before = model->lastFreePullAdViewedTimestamp;
    model->lastFreePullAdViewedTimestamp = TimeManager::instance().GetServerTime();
    if (PullGachaBox(boxConfig, FREE_PULL_AMOUNT, boxConfig->adPullIsFree, true, {}, false) <= 0)
        model->lastFreePullAdViewedTimestamp = before;
}

Rewards GachaBoxManager::SyncGachaBoxAndDisplayRewardsDialog(const std::shared_ptr<IReward>& gachaBoxRewardToSync) {
    const auto* reward = dynamic_cast<const IGachaBoxReward*>(gachaBoxRewardToSync.get());
    if (!reward) {
        Log::Warning("Cannot process gacha box reward; gachaBoxReward object does not implement IGachaBoxReward");
        return {};
    }
    Rewards completion;
    if (const auto box = GachaBoxConfigWithCompletedReward(reward)) {
        if (box->IsEnabled())
            if (const auto model = GetGachaBox(box->name))
                MarkCompleted(box, *model);
    } else if (const auto [box, item] = GetGachaBoxAndItemConfigWithReward(reward); box && item) {
        if (const auto model = GetGachaBox(box->name)) {
            model->consecutiveCommonPulls =
                item->rarity == GachaBoxItemRarity::Common ? model->consecutiveCommonPulls + 1 : 0;
            model->UpdateGachaBoxItemPullCount(item->name, 1);
            if (!model->completed && GetPullsLeft(box->name) <= 0) {
                completion = TryComplete(box, *model);
            } else {
                Limits::SetLastPurchaseTimer(*box, TimeManager::instance().GetServerTime());
            }
        }
    }
    SessionManager::instance().SaveUser();
    return completion;
}

Rewards GachaBoxManager::GetGachaBoxCompletedRewardsAfterSync(const Rewards& rewardsSynced) {
    Rewards completed;
    for (const auto& synced : rewardsSynced) {
        const auto* reward = dynamic_cast<const IGachaBoxReward*>(synced.get());
        if (!reward)
            continue;
        for (const auto& box : gachaBoxConfigs) {
            if (!box || !box->completionItem || !box->IsEnabled() ||
                m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.contains(box->name) ||
                IsGachaBoxCompleted(box->name) || !box->GetBoxItemConfigByRewardIdentifier(reward) ||
                GetPullsLeft(box->name) > 0)
                continue;
            if (!box->completionItem->reward) {
                Log::Warning("Cannot grant reward; gachaBoxConfig.completionItem.reward does not implement IReward");
                continue;
            }
            const auto model = GetGachaBox(box->name);
            if (!model)
                continue;
            model->completed = true;
            box->completionItem->reward->Apply(1);
            UpdateGachaBoxPurchaseCounters(box);
            m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.insert(box->name);
            completed.push_back(box->completionItem->reward);
            break;
        }
    }
    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.clear();
    return completed;
}
