// Claims: one item, all of them, and the old ones that are claimed for the player.
#include "content/text/LocalizationManager.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/inbox/InboxManager.h"
#include "state/resources/ResourceManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// Old items of the main game's inbox are claimed for the player after this.
constexpr int PRUNE_AGE = 30 * 24 * 60 * 60;
// Seconds that PruneInbox waits before it looks at the inbox.
constexpr double PRUNE_DELAY = 5;

/// A time warp, whose resources depend on the moment it is claimed: it is confirmed first, and never claimed for the
/// player.
bool IsTimeWarp(const std::shared_ptr<IReward>& reward) {
    // The cast of a null pointer gives null, so an item without a reward counts as no time warp.
    // ClaimInboxItem relies on this: past its test, the reward is known to be there.
    return dynamic_cast<const IPotentialResourcesReward*>(reward.get()) != nullptr;
}

} // namespace

// The dialog and the claim of all items both ask here, so that what is claimed in bulk is what the
// player can see. `inEvent` swaps the main game's two inboxes for the event's, while the
// operators' items are listed in either mode unless tagged for the event.
bool InboxManager::IsListed(const InboxItemModel& item, InboxType type, bool inEvent) {
    switch (type) {
    case InboxType::Admin:
        // The badge counts these in a live event, but the list never shows them.
        return !item.HasTag(InboxTag::GRANT_TO_EVENT);
    case InboxType::UserEvent:
        return inEvent;
    case InboxType::Default:
    case InboxType::Global:
        return !inEvent;
    case InboxType::None:
        break;
    }
    return false;
}

// Picks the save that the transaction works on. It goes by the item and not by the mode being
// played, so an operators' item tagged GRANT_TO_EVENT pays into the event's save even when claimed
// from the main game.
GameMode InboxManager::SaveOf(const InboxItemModel& item, InboxType type) {
    if (type == InboxType::UserEvent || (type == InboxType::Admin && item.HasTag(InboxTag::GRANT_TO_EVENT)))
        return GameMode::UserEvent;
    return GameMode::Default;
}

// Builds the claim without running it; the caller executes it. The steps hold the item by shared
// pointer, so it outlives its removal from the inbox and can still be reported. A null item is
// allowed here, and is refused by the requirement.
Transaction InboxManager::ClaimTransaction(const std::shared_ptr<InboxItemModel>& item, bool showMessage) {
    const InboxType type = item ? GetInboxType(item) : InboxType::None;
    // The economy event reads the balances as the claim begins.
    auto economyEvent = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    // A claim of the operators' document is written at once, and so is any claim while one waits to be.
    const bool immediate = type == InboxType::Admin || isAdminInboxDirty();
    Transaction claim("InboxClaim", item ? SaveOf(*item, type) : GameMode::Default);
    claim
        .Require([this, item, type]() -> std::optional<Refusal> {
            // Checked as the transaction runs, since the item may have been claimed or taken out
            // of its inbox after the transaction was built.
            if (!item || item->IsClaimed() || !FindInbox(type) || !Contains(*FindInbox(type), item))
                return Refusal{"InboxItemClaimed"};
            return std::nullopt;
        })
        .Record([item, type, economyEvent] {
            // Without a reward the optional stays empty, and the report below then sends no
            // economy event.
            if (item->reward)
                economyEvent->emplace("ClaimInboxItem", item->customDescription, EnumName(type) + "Grant");
        })
        .Grant(item ? item->reward : nullptr, 1, showMessage)
        .Record([this, item, type] {
            // An operators' item stays in its document and is marked by the stamp, while in the
            // other inboxes a claimed item is simply erased.
            if (type == InboxType::Admin) {
                item->claimTimestamp = TimeManager::instance().GetServerTime();
                // Held until OnAdminInboxSaved confirms the write. Meanwhile MergeAdminInbox uses
                // this list to keep the claim when a fresh copy still shows the gift as unclaimed.
                m_unsavedClaims.push_back(item);
            } else if (InboxItems* inbox = FindInbox(type)) {
                std::erase(*inbox, item);
            }
        })
        .Report([item, type, economyEvent](const TransactionOutcome&) {
            Json body = Json::MakeObject({{"InboxType", EnumName(type)}});
            body.Set("Reward", item->reward ? ToJson(item->reward, JsonUtil::ASSEMBLY_SUFFIX) : Json());
            body.Set("Tags", item->SummarizeTags());
            PlayFabManager::instance().WritePlayerEvent("player_claimed_inbox_item", body);
            if (*economyEvent)
                Vazorodo::AnalyticsHelper::TrackEvent(**economyEvent);
            inboxItemClaimedEvent(item, type);
        })
        .Save(immediate ? SavePolicy::Immediate : SavePolicy::Queued);
    return claim;
}

// Gives nothing when the claim was refused, which callers must tell apart from an empty grant:
// that one means the item was claimed but carried no reward.
std::optional<RewardGrant> InboxManager::ClaimInboxItemInternal(const std::shared_ptr<InboxItemModel>& item,
                                                                bool showMessage) {
    if (!item) {
        Log::Warning("Cannot claim inbox item; inboxItem is null.");
        return std::nullopt;
    }
    if (item->claimTimestamp > 0) {
        Log::Warning("Cannot claim inbox item; item is already claimed.");
        return std::nullopt;
    }
    if (!FindInbox(GetInboxType(item))) {
        Log::Warning("Cannot claim inbox item; inbox is null.");
        return std::nullopt;
    }
    const TransactionOutcome outcome = ClaimTransaction(item, showMessage).Execute();
    if (!outcome.executed())
        return std::nullopt;
    // An item without a reward is claimed all the same, with a grant of nothing.
    return outcome.grants.empty() ? RewardGrant() : outcome.grants.front();
}

// The callback runs once the claim has been tried, even if it was refused. For a time warp that is
// only after the player accepts, and for a null item it never runs.
void InboxManager::ClaimInboxItem(const std::shared_ptr<InboxItemModel>& item, std::function<void()> callback) {
    if (!item)
        return;
    const auto claim = [this, item, callback] {
        const auto grant = ClaimInboxItemInternal(item, false);
        if (grant)
            DisplayInboxRewardFlow(item, *grant);
        if (callback)
            callback();
    };
    if (!IsTimeWarp(item->reward))
        return claim();

    // The resources text starts empty, so the message has a value for it even when no amount is
    // above zero.
    Replacements replacements{{"reward", item->reward->Localize(1)}, {"resources", ""}};
    if (const auto* warp = dynamic_cast<const IPotentialResourcesReward*>(item->reward.get())) {
        ResourceAmounts resources;
        // Amounts of 120 and 0, for example, leave only the first in the message.
        for (const auto& [name, amount] : warp->GetPotentialResources())
            if (amount > 0)
                resources[name] = amount;
        if (!resources.empty())
            replacements["resources"] = ResourceManager::instance().LocalizeResources(resources);
    }
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText(
        "ConfirmMessage_", "Claim_" + item->reward->className(), replacements);
    options->acceptButtonCallback = Guard(claim);
    DialogHelper::DisplayNarratorConfirmDialog(options, true);
}

void InboxManager::DisplayInboxRewardFlow(const std::shared_ptr<InboxItemModel>& item, const RewardGrant& grant) {
    if (!item)
        return;
    ClaimShown shown{RewardHelper::GetAppliedRewards(grant), item->GetPrefab()};
    // Raised before the test for an empty list, so listeners hear of a claimed box even when no
    // reward was applied.
    if (item->HasTag(InboxTag::GACHA_BOX))
        gachaBoxItemClaimedEvent(item, shown);
    if (shown.rewards.empty())
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = shown.rewards;
    options->chestPrefab = shown.chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

// Claims each item in its own transaction, so one refusal doesn't stop the rest, then shows all
// the rewards in a single dialog. Time warps and gacha boxes are left for the player to claim
// singly.
void InboxManager::ClaimAndDisplayAllInboxItems() {
    const auto unclaimed = GetUnclaimedInboxItems();
    if (!unclaimed)
        return;
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    Rewards granted;
    Template chest;
    RewardRarity rarity = RewardRarity::None;
    bool first = true;
    for (const auto& item : *unclaimed) {
        const InboxType type = GetInboxType(item);
        // What the list does not show is not claimed for the player.
        if (type == InboxType::None || !IsListed(*item, type, inEvent) || item->IsClaimed() ||
            IsTimeWarp(item->reward) || item->HasTag(InboxTag::GACHA_BOX))
            continue;
        const auto grant = ClaimInboxItemInternal(item, false);
        if (!grant)
            continue;
        RewardHelper::Append(granted, RewardHelper::GetAppliedRewards(*grant));
        const RewardRarity itemRarity = item->reward ? item->reward->GetRarity() : RewardRarity::None;
        // The dialog has room for one chest: that of the rarest item, the earlier one on a tie.
        // Rarities ranked 1, 3, 3 show the second item's chest. An item without a chest gives way
        // to the next one claimed, whatever its rarity.
        if (first || itemRarity > rarity || !chest) {
            chest = item->GetPrefab();
            rarity = itemRarity;
        }
        first = false;
    }
    // The claims stand even when there is nothing to show for them.
    if (granted.empty() || !chest)
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = granted;
    options->chestPrefab = chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

Routine InboxManager::PruneInbox() {
    co_await Seconds(PRUNE_DELAY);
    // Looked up after the wait, since the inbox may have changed during it.
    const InboxItems* inbox = GetInbox(InboxType::Default);
    if (!inbox)
        co_return;
    // The age is 2,592,000 seconds, so a studio time of 1,000,000,000 gives a cut-off of
    // 997,408,000, and an item awarded at exactly that second is claimed too. A clock that reads
    // less than the age gives no usable cut-off, and nothing is pruned.
    const int cutOff = Vazorodo::TimeHelper::GetStudioTime() - PRUNE_AGE;
    if (cutOff <= 0)
        co_return;
    // A claim takes the item out of the list, so the walk goes over a copy.
    const InboxItems items = *inbox;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (*item && (*item)->awardTimestamp <= cutOff && !IsTimeWarp((*item)->reward))
            ClaimInboxItemInternal(*item, false);
}
