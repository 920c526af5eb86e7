// Pulls, their draws and grants, and the free pull by video.
#include "ads/gacha/GachaBoxManager.h"

#include "ads/videos/RewardVideoManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Services.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/BaseIndeterminateReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"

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

/// A box that may be pulled: its model, the copies left, and those to pull, capped at what is left.
struct PullPlan {
    std::shared_ptr<GachaBoxModel> model;
    int left = 0;
    int pulls = 0;
};

/// Null, after a warning, for a box that cannot be pulled at all.
std::optional<PullPlan> PlanPull(const GachaBoxManager& boxes, const std::shared_ptr<GachaBoxConfig>& boxConfig,
                                 int requestedPulls) {
    if (!boxConfig) {
        Log::Warning("{}: Unable to pull gacha box, box config is null.", boxes.className());
        return std::nullopt;
    }
    if (boxConfig->boxItems.empty()) {
        Log::Warning("{}: Unable to pull gacha box, no box items are defined.", boxes.className());
        return std::nullopt;
    }
    if (requestedPulls < 1) {
        Log::Warning("{}: Unable to pull gacha box, requested pulls is <= 0.", boxes.className());
        return std::nullopt;
    }
    const auto model = boxes.GetGachaBox(boxConfig->name);
    if (!model) {
        Log::Warning("{} : Unable to pull gacha box, box model is null in {} mode.", boxes.className(),
                     EnumName(boxConfig->gameMode));
        return std::nullopt;
    }
    // An empty box, or one whose rewards are all at their limits, has nothing to give: its completion reward waits
    // for a pull that really empties it.
    const int left = boxes.GetPullsLeft(boxConfig->name);
    if (left < 1) {
        Log::Warning("{}: Unable to pull gacha box {}, no pulls left.", boxes.className(), boxConfig->name);
        return std::nullopt;
    }
    if (left < requestedPulls) {
        Log::Warning("{}: requested {} pulls, but only {} pulls left. Capping.", boxes.className(), requestedPulls,
                     left);
        requestedPulls = left;
    }
    return PullPlan{model, left, requestedPulls};
}

/// What the draw drew, and how each grant stands for its copies.
struct Share {
    std::string item;
    int copies = 0;
    bool scales = false;
};
struct PullDraw {
    StringMap<Rewards> pulled;
    std::vector<Share> shares;
    bool completed = false;

    int CountPulled() const {
        int count = 0;
        for (const auto& [name, rewards] : pulled)
            count += static_cast<int>(rewards.size());
        return count;
    }
};

/// The grants of what was drawn, noting in `drawn` the copies that each stands for.
Transaction::DecidedRewards DecideGrants(const GachaBoxConfig& box, PullDraw& drawn, std::string_view who) {
    Transaction::DecidedRewards decided;
    for (const auto& [name, rewards] : drawn.pulled) {
        const auto item = box.GetBoxItemConfig(name);
        if (!item) {
            Log::Warning("{}: Unable to reward box item {}, gacha box item config not found.", who, name);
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
            drawn.shares.push_back({name, copies, true});
        } else {
            // A pack or a drawn card decides once an application, so each copy is its own grant.
            for (const auto& reward : rewards) {
                decided.emplace_back(reward, 1);
                drawn.shares.push_back({name, 1, false});
            }
        }
    }
    return decided;
}

/// The pull's analytics summary: the basic one, then the pull's figures.
std::string PullSummary(const Vazorodo::EconomyAnalyticsEvent& analytics, int requestedPulls, int totalPulls, int left,
                        int pulled, bool nonCommonPull, bool isEventPassPull) {
    std::string summary =
        fmt::format("{}; {}; {}; {}; {}; {}", analytics.summary, requestedPulls, totalPulls - (left - pulled),
                    totalPulls, Flag(nonCommonPull), Flag(isEventPassPull));
    const GameModeRecord& record = GameModeRecord::current();
    if (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
        summary = record.activatedScheduleName + " - " + summary;
    return summary;
}

/// What was really given, a copy at a time, then the completion reward.
Rewards ShownRewards(const PullDraw& drawn, const TransactionOutcome& outcome) {
    Rewards shown;
    size_t grant = 0;
    for (const Share& share : drawn.shares) {
        if (grant >= outcome.grants.size())
            break;
        const Rewards given = outcome.grants[grant++].GetAppliedRewards();
        if (share.scales)
            for (const auto& reward : given)
                shown.insert(shown.end(), share.copies, reward);
        else
            RewardHelper::Append(shown, given);
    }
    if (drawn.completed && grant < outcome.grants.size())
        RewardHelper::Append(shown, outcome.grants[grant].GetAppliedRewards());
    return shown;
}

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
    const std::optional<PullPlan> plan = PlanPull(*this, boxConfig, requestedPulls);
    if (!plan)
        return std::nullopt;
    const std::shared_ptr<GachaBoxModel> model = plan->model;
    requestedPulls = plan->pulls;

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

    const auto drawn = std::make_shared<PullDraw>();
    const std::shared_ptr<GachaBoxConfig> box = boxConfig;
    transaction.GrantDecided([this, box, model, drawn, requestedPulls, nonCommonPull] {
        drawn->pulled = Draw(*box, *model, requestedPulls, nonCommonPull);
        return DecideGrants(*box, *drawn, className());
    });
    transaction.Record([model, drawn] {
        for (const Share& share : drawn->shares)
            model->UpdateGachaBoxItemPullCount(share.item, share.copies);
    });
    AddCompletion(transaction, box, model, [drawn] { drawn->completed = true; });

    // Made before anything is paid or granted, so that it sees what the player held before.
    const std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> analytics = GetBasicEconomyAnalyticEvent(box.get());
    const int left = plan->left;
    transaction.Save(SavePolicy::Queued)
        .Report([this, box, model, drawn, analytics, requestedPulls, left, nonCommonPull,
                 isEventPassPull](const TransactionOutcome& outcome) {
            if (analytics) {
                analytics->summary = PullSummary(*analytics, requestedPulls, GetTotalPulls(box->name), left,
                                                 drawn->CountPulled(), nonCommonPull, isEventPassPull);
                Vazorodo::AnalyticsHelper::TrackEvent(*analytics);
            }
            const Rewards shown = ShownRewards(*drawn, outcome);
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

void GachaBoxManager::DisplayPullRewards(const GachaBoxConfig& box, const Rewards& rewards) {
    const Template chest = box.GetPrefab();
    if (!chest)
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = rewards;
    options->chestPrefab = chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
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
