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

std::optional<GachaBoxManager::Pull> GachaBoxManager::MakePull(const std::shared_ptr<GachaBoxConfig>& boxConfig,
                                                               int requestedPulls, bool isFree, bool nonCommonPull,
                                                               bool isEventPassPull, Action firstRecord) {
    if (!boxConfig) {
        Log::Warning("{}: Unable to pull gacha box, box config is null.", className());
        return std::nullopt;
    }
    if (boxConfig->boxItems.empty()) {
        Log::Warning("{}: Unable to pull gacha box, no box items are defined.", className());
        return std::nullopt;
    }
    if (requestedPulls < 1) {
        Log::Warning("{}: Unable to pull gacha box, requested pulls is <= 0.", className());
        return std::nullopt;
    }
    const auto model = GetGachaBox(boxConfig->name);
    if (!model) {
        Log::Warning("{} : Unable to pull gacha box, box model is null in {} mode.", className(),
                     EnumName(boxConfig->gameMode));
        return std::nullopt;
    }
    // An empty box, or one whose rewards are all at their limits, has nothing to give: its completion reward waits
    // for a pull that really empties it.
    const int left = GetPullsLeft(boxConfig->name);
    if (left < 1) {
        Log::Warning("{}: Unable to pull gacha box {}, no pulls left.", className(), boxConfig->name);
        return std::nullopt;
    }
    if (left < requestedPulls) {
        Log::Warning("{}: requested {} pulls, but only {} pulls left. Capping.", className(), requestedPulls, left);
        requestedPulls = left;
    }

    // The box's own save pays, draws and keeps its state, whichever mode the player pulls it in.
    Pull pull{Transaction(PULL_TRANSACTION, boxConfig->gameMode), requestedPulls};
    Transaction& transaction = pull.transaction;
    // The capped amount is what is priced, and nothing is drawn until it is paid. A box that lists no prices is free.
    if (!isFree && !boxConfig->pullCosts.empty()) {
        if (const auto cost = GetTotalCostForPullAmount(boxConfig.get(), requestedPulls))
            transaction.Pay(cost);
        else
            transaction.Require([] { return std::optional(Refusal{"GachaBoxUnavailable"}); });
    }
    if (firstRecord)
        transaction.Record(std::move(firstRecord));

    /// What the draw drew, and how each grant stands for its copies.
    struct Share {
        std::string item;
        int copies = 0;
        bool scales = false;
    };
    struct Drawn {
        StringMap<Rewards> pulled;
        std::vector<Share> shares;
        bool completed = false;
    };
    const auto drawn = std::make_shared<Drawn>();
    const std::shared_ptr<GachaBoxConfig> box = boxConfig;
    transaction.GrantDecided([this, box, model, drawn, requestedPulls, nonCommonPull] {
        drawn->pulled = Draw(*box, *model, requestedPulls, nonCommonPull);
        Transaction::DecidedRewards decided;
        for (const auto& [name, rewards] : drawn->pulled) {
            const auto item = box->GetBoxItemConfig(name);
            if (!item) {
                Log::Warning("{}: Unable to reward box item {}, gacha box item config not found.", className(), name);
                continue;
            }
            if (rewards.empty() || !rewards.front())
                continue;
            const int copies = static_cast<int>(rewards.size());
            if (ScalesWithCount(*rewards.front())) {
                // One application of n stands for n copies.
                if (!item->reward) {
                    Log::Warning("Cannot grant pull reward; reward is not set");
                    continue;
                }
                decided.emplace_back(item->reward, copies);
                drawn->shares.push_back({name, copies, true});
            } else {
                // A pack or a drawn card decides once an application, so each copy is its own grant.
                for (const auto& reward : rewards) {
                    decided.emplace_back(reward, 1);
                    drawn->shares.push_back({name, 1, false});
                }
            }
        }
        return decided;
    });
    transaction.Record([model, drawn] {
        for (const Share& share : drawn->shares)
            model->UpdateGachaBoxItemPullCount(share.item, share.copies);
    });
    AddCompletion(transaction, box, model, [drawn] { drawn->completed = true; });

    // Made before anything is paid or granted, so that it sees what the player held before.
    const std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> analytics = GetBasicEconomyAnalyticEvent(box.get());
    transaction.Save(SavePolicy::Queued)
        .Report([this, box, model, drawn, analytics, requestedPulls, left, nonCommonPull,
                 isEventPassPull](const TransactionOutcome& outcome) {
            if (analytics) {
                int pulled = 0;
                for (const auto& [name, rewards] : drawn->pulled)
                    pulled += static_cast<int>(rewards.size());
                std::string summary = fmt::format("{}; {}; {}; {}; {}; {}", analytics->summary, requestedPulls,
                                                  GetTotalPulls(box->name) - (left - pulled), GetTotalPulls(box->name),
                                                  Flag(nonCommonPull), Flag(isEventPassPull));
                const GameModeRecord& record = GameModeRecord::current();
                if (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
                    summary = record.activatedScheduleName + " - " + summary;
                analytics->summary = std::move(summary);
                Vazorodo::AnalyticsHelper::TrackEvent(*analytics);
            }
            // What was really given, a copy at a time, then the completion reward.
            Rewards shown;
            size_t grant = 0;
            for (const Share& share : drawn->shares) {
                if (grant >= outcome.grants.size())
                    break;
                const Rewards given = outcome.grants[grant++].GetAppliedRewards();
                if (share.scales)
                    for (const auto& reward : given)
                        shown.insert(shown.end(), share.copies, reward);
                else
                    RewardHelper::Append(shown, given);
            }
            if (drawn->completed && grant < outcome.grants.size())
                RewardHelper::Append(shown, outcome.grants[grant].GetAppliedRewards());
            gachaBoxPulledCallbacks();
            if (!shown.empty())
                DisplayPullRewards(*box, shown);
            StatisticManager::instance().UpdateGachaBoxStatistics(model->GetTotalPullAmount());
        });
    return pull;
}

int GachaBoxManager::ExecutePull(Pull pull) {
    if (pull.transaction.Execute().refusal) {
        Log::Warning("{}: Unable to cover pull costs.", className());
        return 0;
    }
    return pull.pulls;
}

int GachaBoxManager::PullGachaBox(const std::shared_ptr<GachaBoxConfig>& boxConfig, int requestedPulls, bool isFree,
                                  bool nonCommonPull, const BoxItemCells& /*boxItemCells*/, bool isEventPassPull) {
    auto pull = MakePull(boxConfig, requestedPulls, isFree, nonCommonPull, isEventPassPull);
    return pull ? ExecutePull(std::move(*pull)) : 0;
}

std::optional<Refusal> GachaBoxManager::QueryPull(const std::shared_ptr<GachaBoxConfig>& boxConfig, int requestedPulls,
                                                  bool isFree) {
    auto pull = MakePull(boxConfig, requestedPulls, isFree, false, false);
    if (!pull)
        return Refusal{"GachaBoxUnavailable"};
    return pull->transaction.Query();
}

std::shared_ptr<IReward> GachaBoxManager::CompletionDue(const GachaBoxConfig& box, const GachaBoxModel& model) const {
    if (GetPullsLeft(box.name) >= 1)
        return nullptr;
    if (!box.completionItem) {
        Log::Warning("{}: Unable to reward completion item for {}, completion item is null.", className(), box.name);
        return nullptr;
    }
    if (model.completed) {
        Log::Warning("{}: Unable to reward completion item for {}, box is already completed.", className(), box.name);
        return nullptr;
    }
    if (!box.completionItem->reward)
        Log::Warning("Cannot grant completion reward; boxConfig.completionItem.reward doest not implement IReward");
    return box.completionItem->reward;
}

void GachaBoxManager::AddCompletion(Transaction& transaction, const std::shared_ptr<GachaBoxConfig>& box,
                                    const std::shared_ptr<GachaBoxModel>& model, Action onCompleted,
                                    std::function<bool()> asked) {
    // Decided once what comes before it has run: only a box that is empty by then is completed.
    const auto completed = std::make_shared<bool>(false);
    transaction
        .GrantDecided([this, box, model, completed, asked = std::move(asked)]() -> Transaction::DecidedRewards {
            auto reward = !asked || asked() ? CompletionDue(*box, *model) : nullptr;
            if (!reward)
                return {};
            *completed = true;
            return {{std::move(reward), 1}};
        })
        .Record([this, box, model, completed, onCompleted = std::move(onCompleted)] {
            if (!*completed)
                return;
            MarkCompleted(box, *model);
            if (onCompleted)
                onCompleted();
        });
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
    // The cooldown starts with the pull, and only for a pull that is made; a pull that empties the box and refills it
    // clears it again.
    auto pull = MakePull(boxConfig, FREE_PULL_AMOUNT, boxConfig->adPullIsFree, true, false,
                         [model] { model->lastFreePullAdViewedTimestamp = TimeManager::instance().GetServerTime(); });
    if (pull)
        ExecutePull(std::move(*pull));
}

Rewards GachaBoxManager::SyncGachaBoxAndDisplayRewardsDialog(const std::shared_ptr<IReward>& gachaBoxRewardToSync) {
    const auto* reward = dynamic_cast<const IGachaBoxReward*>(gachaBoxRewardToSync.get());
    if (!reward) {
        Log::Warning("Cannot process gacha box reward; gachaBoxReward object does not implement IGachaBoxReward");
        return {};
    }
    std::shared_ptr<GachaBoxConfig> box = GachaBoxConfigWithCompletedReward(reward);
    const bool completionSynced = box != nullptr;
    std::shared_ptr<GachaBoxItemConfig> item;
    if (!box)
        std::tie(box, item) = GetGachaBoxAndItemConfigWithReward(reward);
    const auto model = box && (item || completionSynced) ? GetGachaBox(box->name) : nullptr;
    // A part of the claim that brought the reward, in the save of the box.
    Transaction sync(SYNC_TRANSACTION, box ? box->gameMode : GameMode::Default);
    if (completionSynced && model && box->IsEnabled()) {
        sync.Record([this, box, model] { MarkCompleted(box, *model); });
    } else if (item && model) {
        sync.Record([model, item] {
            model->consecutiveCommonPulls =
                item->rarity == GachaBoxItemRarity::Common ? model->consecutiveCommonPulls + 1 : 0;
            model->UpdateGachaBoxItemPullCount(item->name, 1);
        });
        const auto completing = std::make_shared<bool>(false);
        sync.Record(
            [this, box, model, completing] { *completing = !model->completed && GetPullsLeft(box->name) <= 0; });
        AddCompletion(sync, box, model, {}, [completing] { return *completing; });
        sync.Record([box, completing] {
            if (!*completing)
                Limits::SetLastPurchaseTimer(*box, TimeManager::instance().GetServerTime());
        });
    }
    return sync.Save(SavePolicy::Queued).Execute().GetAppliedRewards();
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
            // Part of the caller's claim, which saves it.
            Transaction(COMPLETION_TRANSACTION, box->gameMode)
                .Record([model] { model->completed = true; })
                .Grant(box->completionItem->reward)
                .Record([this, box] {
                    UpdateGachaBoxPurchaseCounters(box);
                    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.insert(box->name);
                })
                .Save(SavePolicy::Caller)
                .Execute();
            completed.push_back(box->completionItem->reward);
            break;
        }
    }
    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.clear();
    return completed;
}
