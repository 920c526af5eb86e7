// Completion and refills, and the rewards of boxes that came by another road.
#include "ads/gacha/GachaBoxManager.h"

#include "framework/time/TimeManager.h"
#include "rewards/RewardInterfaces.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"

namespace Limits = ResetPurchasableShoptemConfigHelper;

// Gives the completion reward if the box has no pulls left, has a completion item and is not yet
// completed; null otherwise. An item without a reward also yields null, which AddCompletion treats
// as nothing due, so the box is not marked.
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
    // The two steps run when the transaction executes, after this method has returned, so they
    // share their result through a heap flag. The first decides on the reward and sets the flag;
    // the second marks the box if the flag is set.
    transaction
        .GrantDecided([this, box, model, completed, asked = std::move(asked)]() -> Transaction::DecidedRewards {
            // An empty `asked` means no extra condition. It is tested first, so a refusal skips
            // CompletionDue and its warnings.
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
    // Set before the counters are updated, because that step may reset the model for a new round;
    // the other order would leave a refilled box marked as completed.
    model.completed = true;
    UpdateGachaBoxPurchaseCounters(box);
    // Assignment replaces the whole set: earlier names are dropped and just this box is left out
    // of the next GetGachaBoxCompletedRewardsAfterSync.
    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion = {box->name};
}

// Counts a completion and refills the box if it may be played again. Nothing is reset when the
// counters could not be raised.
void GachaBoxManager::UpdateGachaBoxPurchaseCounters(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig) {
    if (!gachaBoxConfig || !Limits::TryIncrementPurchaseCounters(*gachaBoxConfig))
        return;
    gachaBoxConfig->GetPrerequisites();
    const int limit = gachaBoxConfig->GetPurchaseLimit();
    // With a limit of 3, a count of 2 resets the box. A count of 3 goes on to the refill test,
    // which a completionRefillLimit of 0 fails for a refill counter of 0, so the box stays empty.
    if (limit > 0 && gachaBoxConfig->GetPurchaseLimitCount() < limit)
        OnGachaBoxConfigReset(gachaBoxConfig.get());
    else if (Limits::GetPurchaseRefillCounter(*gachaBoxConfig) < gachaBoxConfig->completionRefillLimit)
        OnGachaBoxConfigReset(gachaBoxConfig.get());
}

void GachaBoxManager::OnGachaBoxConfigReset(const IResetPurchasableShopItemConfig* purchasableItemConfig) {
    // Other kinds of shop item also fit this interface; they are ignored.
    const auto* box = dynamic_cast<const GachaBoxConfig*>(purchasableItemConfig);
    if (!box)
        return;
    if (const auto model = GetGachaBox(box->name))
        model->Reset();
}

// Brings a box up to date with a reward that was obtained elsewhere. The reward itself is not
// granted here: it is either recorded as the box's completion or counted as a pull of the matching
// item, which may in turn complete the box. A reward that matches neither leaves the transaction
// without steps.
Rewards GachaBoxManager::SyncGachaBoxAndDisplayRewardsDialog(const std::shared_ptr<IReward>& gachaBoxRewardToSync) {
    const auto* reward = dynamic_cast<const IGachaBoxReward*>(gachaBoxRewardToSync.get());
    if (!reward) {
        Log::Warning("Cannot process gacha box reward; gachaBoxReward object does not implement IGachaBoxReward");
        return {};
    }
    // Completion rewards are looked up first; the search through the items runs just when no box
    // claims the reward as its completion.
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
            // A common item lengthens the run, for example from 4 to 5, and any other rarity sets
            // it back to 0.
            model->consecutiveCommonPulls =
                item->rarity == GachaBoxItemRarity::Common ? model->consecutiveCommonPulls + 1 : 0;
            model->UpdateGachaBoxItemPullCount(item->name, 1);
        });
        // Remembers whether this pull emptied the box. It is read after the pull is counted and
        // before the completion step, since completing can reset the model and pulls left would
        // then tell nothing.
        const auto completing = std::make_shared<bool>(false);
        sync.Record(
            [this, box, model, completing] { *completing = !model->completed && GetPullsLeft(box->name) <= 0; });
        AddCompletion(sync, box, model, {}, [completing] { return *completing; });
        // The purchase timer starts for a pull that leaves the box unfinished; an emptying pull
        // goes the way of completion instead.
        sync.Record([box, completing] {
            if (!*completing)
                Limits::SetLastPurchaseTimer(*box, TimeManager::instance().GetServerTime());
        });
    }
    return sync.Save(SavePolicy::Queued).Execute().GetAppliedRewards();
}

// Looks for boxes that the synced rewards have emptied, and grants their completion rewards. For
// each reward the first box qualifies that is enabled, has the reward among its items, has no
// pulls left, is not completed and is not in the omit set.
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
            // Checked before the transaction, so a box without a completion reward is not marked
            // completed.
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
                    // Runs after the model is marked, as in MarkCompleted, because it may reset
                    // that model.
                    UpdateGachaBoxPurchaseCounters(box);
                    // A box refilled by the line above would look uncompleted again; the name
                    // keeps a later reward in this loop from completing it twice.
                    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.insert(box->name);
                })
                .Save(SavePolicy::Caller)
                .Execute();
            completed.push_back(box->completionItem->reward);
            // One synced reward completes at most one box.
            break;
        }
    }
    // The omissions hold for a single call; boxes named here can be completed by the next one.
    m_gachaBoxesToOmitWhenSyncingForWorkerXPCompletion.clear();
    return completed;
}
