/*
 * Answers each question about a shop item from its concrete config type, found through `As`, and
 * from its category, then asks the managers of sales, workers, loot, sprites and prefabs for the
 * rest. No state is kept here, so the calls need no order and each one reads timers and counts
 * afresh. `IsInteractable` feeds both `CanBePurchasedNow` and the cooldown text of
 * `GetDescription`, while both prefab getters take their key from `ItemPrefabKey`. Reward entries
 * carry the reward itself in their cell data, and the tap handlers take it out again to open the
 * right dialog. Card counts rely on `DrawsMoreCardsOf` to tell an exact sum from a least one.
 */
#include "shop/views/ShopItemUIHelper.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "framework/util/TimeHelper.h"
#include "production/idle/IdleManager.h"
#include "progression/cards/RandomWorkerCardRewards.h"
#include "progression/workers/WorkerConfig.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/loot/LootManager.h"
#include "rewards/loot/LootTableConfig.h"
#include "rewards/packs/PackRewards.h"
#include "shop/ShopManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopViewKinds.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "ui/dialogs/DialogHelper.h"

namespace ShopItemUIHelper {

namespace {

// Compared with the category's name, whereas `InDynamicSale` goes by the category's config. The
// two can disagree, so `GetIcon` and `GetChestPrefabKeyForDynamicSale` handle an item that has
// this name but is in no dynamic sale.
constexpr std::string_view DYNAMIC_SALE = "DynamicSale";

// A null item gives null, as `dynamic_cast` of a null pointer does, so callers that begin with
// `As` need no null check of their own. Derived kinds match too; `GetInfo` uses `typeid` where
// only the exact type will do.
template <class Kind>
const Kind* As(const IShopItemConfig* item) {
    return dynamic_cast<const Kind*>(item);
}

bool InDynamicSale(const IShopItemConfig& item) {
    return ShopViewKinds::IsDynamicSaleCategory(
        ShopManager::instance().GetShopCategoryConfig(item.GetCategory()).get());
}

std::string SaleKey(const ShopViewKinds::SaleInfo& sale) {
    return sale.revealPrefabKey.empty() ? sale.name : sale.revealPrefabKey;
}

// Falls back to the item's name when it is no `BaseShopItemConfig` or its key is empty, so the
// result is empty only for an item without a name.
std::string LocalizationKeyOf(const IShopItemConfig& item) {
    const auto* base = As<BaseShopItemConfig>(&item);
    const std::string key = base ? base->GetLocalizationKey("") : std::string();
    return key.empty() ? item.GetName() : key;
}

bool IsCrate(const IShopItemConfig& item) {
    return As<PackRewardsShopItemConfig>(&item) != nullptr;
}

std::string ItemPrefabKey(const IShopItemConfig& item) {
    return item.GetCategory() == DYNAMIC_SALE ? GetChestPrefabKeyForDynamicSale(&item) : LocalizationKeyOf(item);
}

/// The highest rarity among the crates that a sale includes, in list order and no further than `Legendary`.
std::string HighestIncludedRarity(const ShopViewKinds::SaleInfo& sale) {
    RewardRarity highest = RewardRarity::None;
    for (const std::string& name : sale.includedShopItemNames) {
        const auto crate = ShopManager::instance().GetShopItemConfig(name);
        // Names that lead to no crate are skipped. The comparison relies on the order of the
        // `RewardRarity` values, with `None` below those that should count.
        if (const auto* pack = As<PackRewardsShopItemConfig>(crate.get()); pack && pack->rarity > highest)
            highest = pack->rarity;
        if (highest == RewardRarity::Legendary)
            break;
    }
    // Empty means that no included crate had a rarity; `GetChestPrefabKeyForDynamicSale` then uses
    // its own default.
    return highest == RewardRarity::None ? std::string() : std::string(EnumName(highest));
}

/// The first date window among the item's conditions that holds now.
const StartEndPrerequisite* RunningWindow(const IShopItemConfig& item) {
    for (const auto& prerequisite : item.GetPrerequisites())
        if (const auto* window = dynamic_cast<const StartEndPrerequisite*>(prerequisite.get());
            window && window->Check())
            return window;
    return nullptr;
}

const IReward* ClickedReward(const ButtonIconLabelCell& cell) {
    const auto* data = dynamic_cast<const ButtonIconLabelCell::CellData*>(cell.data.get());
    // `any_cast` needs the exact stored type, a `shared_ptr<IReward>`, and gives null for any
    // other, even a pointer to a derived reward. `GetIconAndLabelFromRewards` must therefore go on
    // storing the rewards under that type.
    const auto* reward = data ? std::any_cast<std::shared_ptr<IReward>>(&data->data) : nullptr;
    return reward ? reward->get() : nullptr;
}

void OpenWorkerInfo(ButtonIconLabelCell& cell) {
    const auto* cards = dynamic_cast<const WorkerCardReward*>(ClickedReward(cell));
    if (const auto worker = cards ? WorkerManager::instance().GetWorkerConfig(cards->workerName, true) : nullptr)
        DialogHelper::DisplayWorkerInfoDialog(worker, true);
}

// Repeats the unpacking of `ClickedReward` because the dialog takes a shared pointer to the pack,
// which the raw pointer from there could not supply.
void OpenPackPreview(ButtonIconLabelCell& cell) {
    const auto* data = dynamic_cast<const ButtonIconLabelCell::CellData*>(cell.data.get());
    const auto* reward = data ? std::any_cast<std::shared_ptr<IReward>>(&data->data) : nullptr;
    if (auto pack = reward ? std::dynamic_pointer_cast<const PackRewards>(*reward) : nullptr)
        DialogHelper::DisplayPackRewardsPreviewDialog(std::move(pack), true);
}

} // namespace

bool IsActive(const IShopItemConfig* item) {
    if (!item || !PrerequisiteHelper::CheckPrerequisites(item->GetPrerequisites()))
        return false;
    // Timers hide an item only in a dynamic sale. Elsewhere a timed item stays visible once its
    // conditions hold, and `IsInteractable` alone tells whether its timers let it be bought.
    if (!InDynamicSale(*item) || !ShopViewKinds::HasTimePeriods(*item))
        return true;
    // An item shown by its active window disappears when the window closes, whatever its cooldown.
    // Any other timed item is hidden just while it cools down: with 300 seconds of cooldown left
    // it is hidden, at 0 it is back.
    if (ShopViewKinds::IsShownByActiveWindow(*item))
        return ShopViewKinds::GetRemainingActiveTimer(*item) > 0;
    return ShopViewKinds::GetRemainingCooldownTimer(*item) <= 0;
}

bool IsInteractable(const IShopItemConfig* item) {
    if (!item)
        return false;
    // Comes before the timers, so a black-market card is judged by its purchase count alone: with
    // a maximum of 3, a count of 2 passes and 3 does not.
    if (ShopViewKinds::IsBlackMarketCard(item))
        return ShopViewKinds::GetBlackMarketPurchaseCount(*item) < ShopViewKinds::GetBlackMarketMaxPurchases(*item);
    // An open window outweighs a cooldown. With 50 seconds active and 120 of cooldown the item can
    // be bought; with 0 and 120 it cannot; with 0 and 0 it can, as nothing holds it back.
    if (ShopViewKinds::HasTimePeriods(*item))
        return ShopViewKinds::GetRemainingActiveTimer(*item) > 0 ||
               ShopViewKinds::GetRemainingCooldownTimer(*item) <= 0;
    return true;
}

bool CanBePurchasedNow(const IShopItemConfig* item) {
    const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(item);
    // `IsActive` must come first, since it turns a null item away before the rest is evaluated. An
    // item without the resettable limit skips the last test.
    return IsActive(item) && IsInteractable(item) &&
           (!limited || ResetPurchasableShoptemConfigHelper::CanBePurchase(*limited));
}

std::shared_ptr<ICost> GetCost(const IShopItemConfig* item) {
    return As<PurchasableShopItemConfig>(item) ? item->GetCost() : nullptr;
}

Sprite GetIcon(const IShopItemConfig* item) {
    if (!item)
        return {};
    SpriteManager& sprites = SpriteManager::instance();
    if (item->GetCategory() == DYNAMIC_SALE) {
        // The category has the sale's name but its config is not a dynamic sale, so there is no
        // sale to look up; a crate shows its pack's icon and other items show none.
        if (!InDynamicSale(*item)) {
            const auto* crate = As<PackRewardsShopItemConfig>(item);
            const auto pack = crate ? crate->GetPackRewards() : nullptr;
            return pack ? pack->GetIcon() : Sprite();
        }
        const auto sale = ShopViewKinds::FindSale(*item);
        return sprites.LoadPrefixedSpriteForCurrentGameMode("ShopItemIcon_", sale ? SaleKey(*sale) : "LimitedTimeSale");
    }
    const std::string bundle = ShopViewKinds::GetIAPBundleName(item);
    if (Sprite own = sprites.LoadPrefixedSpriteForCurrentGameMode(
            ShopViewKinds::IsBlackMarketCard(item) ? "WorkerIcon_" : "ShopItemIcon_",
            bundle.empty() ? item->GetName() : bundle, true))
        return own;
    // An item without a picture of its own, as the homebase's goods are, shows what it grants when that is one thing.
    const Rewards rewards = item->GetRewards();
    return rewards.size() == 1 && rewards.front() ? rewards.front()->GetIcon() : Sprite();
}

Sprite GetBackground(const IShopItemConfig* item) {
    return item ? SpriteManager::instance().LoadPrefixedSprite("ShopItemBackground_", item->GetName()) : Sprite();
}

Template GetShopItemPrefab(const IShopItemConfig* item) {
    if (!item)
        return {};
    PrefabManager& prefabs = PrefabManager::instance();
    if (ShopViewKinds::IsBlackMarketCard(item))
        return prefabs.GetPrefab("WorkerCell");
    const bool chest = item->GetCategory() == DYNAMIC_SALE || IsCrate(*item);
    const std::string prefix = chest ? "ChestClose_ShopItem_" : "ShopItem_";
    std::string key = ItemPrefabKey(*item);
    if (key.empty())
        key = item->GetName();
    // An empty name means that the lookup found no entry. The plain prefix and key are then tried,
    // so an item "Foo" that is no chest asks for "ShopItem_Foo". `GetChestPrefab` has no such
    // second try.
    const std::string name = prefabs.GetPrefixedPrefabNameForCurrentGameMode(prefix, key, true);
    return prefabs.GetPrefab(name.empty() ? prefix + key : name);
}

Template GetChestPrefab(const IShopItemConfig* item) {
    if (!item)
        return {};
    PrefabManager& prefabs = PrefabManager::instance();
    const bool chest = item->GetCategory() == DYNAMIC_SALE || IsCrate(*item);
    return prefabs.GetPrefab(
        prefabs.GetPrefixedPrefabNameForCurrentGameMode(chest ? "Chest_ShopItem_" : "ShopItem_", ItemPrefabKey(*item)));
}

void ShowPictureAtRest(Node* picture) {
    // A chest's template waits, hidden, for the rewards dialog to drop it; in a cell it stands closed at once.
    auto* animator = picture ? picture->GetComponent<Animator>() : nullptr;
    // The "Drop" state is what marks a chest that would drop in. Pictures without it are left as
    // they are, with their animator running.
    if (!animator || !animator->HasState("Drop"))
        return;
    // Switched off before the parts are shown, so that the animator does not go on driving them. A
    // part that the picture lacks is skipped.
    animator->SetEnabled(false);
    for (const char* part : {"Body", "Shadow"})
        if (Node* shown = picture->FindChild(part))
            shown->SetActive(true);
}

std::string GetChestPrefabKeyForDynamicSale(const IShopItemConfig* item) {
    if (!item)
        return {};
    if (!InDynamicSale(*item))
        return LocalizationKeyOf(*item);
    // The first source with an answer wins: the static bundle's key, the sale's reveal key or else
    // its name, the highest rarity among the sale's crates, and last "Legendary". The rarity
    // therefore counts only for a sale that has neither key nor name.
    if (std::string key = ShopViewKinds::GetStaticBundleRevealPrefabKey(*item); !key.empty())
        return key;
    const auto sale = ShopViewKinds::FindSale(*item);
    if (sale && !SaleKey(*sale).empty())
        return SaleKey(*sale);
    const std::string rarity = sale ? HighestIncludedRarity(*sale) : std::string();
    return rarity.empty() ? "Legendary" : rarity;
}

std::string GetTitle(const IShopItemConfig* item) {
    return item && !ShopViewKinds::IsBlackMarketCard(item) ? item->LocalizeTitle() : std::string();
}

std::string GetInfo(const IShopItemConfig* item) {
    if (!item)
        return {};
    std::vector<std::string> lines;
    if (const auto* timeWarp = As<TimeWarpShopItemConfig>(item)) {
        // Exact types are compared in the next branch, so a kind derived from
        // `RewardShopItemConfig` keeps its own info text instead of a list of amounts. That text
        // also stands in when no reward yields a line.
        for (const auto& reward : IdleManager::instance().GetTimeWarpRewards(timeWarp->period))
            if (reward)
                lines.push_back(reward->Localize(1));
    } else if (typeid(*item) == typeid(RewardShopItemConfig) || ShopViewKinds::IsExactlyIAPRewardItem(item)) {
        for (const auto& reward : item->GetRewards())
            if (reward)
                lines.push_back(reward->LocalizeAmount(1));
    }
    if (lines.empty())
        return item->LocalizeInfo();
    std::string joined = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        joined += "\n" + lines[i];
    return joined;
}

std::string GetDescription(const IShopItemConfig* item) {
    if (!item)
        return {};
    if (ShopViewKinds::GetCooldownPeriod(*item) > 0 && !IsInteractable(item)) {
        const int remaining = ShopViewKinds::GetRemainingCooldownTimer(*item);
        // Being unavailable need not mean cooling down: a black-market card can have used up its
        // purchases with no cooldown left. Nothing is shown then, rather than a time of zero.
        if (remaining <= 0)
            return {};
        return LocalizationManager::instance().GetText(
            "FreeShopItem_Cooldown", {{"time", LocalizationManager::instance().FormatTime(remaining, 2)}});
    }
    return item->LocalizeDescription();
}

std::string GetSaleText(const IShopItemConfig* item) {
    return item ? item->GetSaleLocalizedText() : std::string();
}

std::string GetIconInfoText(const IShopItemConfig* item) {
    if (!ShopViewKinds::IsBlackMarketCard(item) || item->GetName().empty())
        return {};
    return StringUtil::FormatInt(WorkerManager::instance().GetWorkerLevel(item->GetName()));
}

int GetTimerSeconds(const IShopItemConfig& item) {
    int seconds = ShopViewKinds::HasTimePeriods(item) ? ShopViewKinds::GetRemainingActiveTimer(item) : 0;
    if (InDynamicSale(item))
        if (const StartEndPrerequisite* window = RunningWindow(item)) {
            const int untilEnd = TimeHelper::GetTimeRemainingUntilEvent(window->GetEndTimestamp());
            // The sooner end wins, and a timer that is not running gives way to the window: 600
            // seconds active with 200 until the end gives 200, and so does 0 active with 200.
            // Without a running window the active time stands.
            if (untilEnd < seconds || seconds <= 0)
                seconds = untilEnd;
        }
    return seconds;
}

std::string FormatTimer(int seconds, bool allowExpiration, int displayPrecision) {
    if (seconds > 0)
        return LocalizationManager::instance().FormatTime(seconds, displayPrecision);
    return allowExpiration ? LocalizationManager::instance().GetText("ShopItemTimer_Expired") : std::string();
}

IconAndLabelDatas GetIconAndLabelFromRewards(const IShopItemConfig* item) {
    IconAndLabelDatas entries;
    if (!item)
        return entries;
    for (const auto& reward : item->GetRewards()) {
        if (!reward)
            continue;
        auto entry = std::make_shared<ButtonIconLabelCell::CellData>();
        // Stored as `shared_ptr<IReward>`, the type that the tap handlers cast back to, which also
        // keeps the reward alive as long as the entry.
        entry->data = reward;
        entry->iconSprite = reward->GetIcon();
        entry->labelText = reward->LocalizeAmount(1);
        entry->subLabelText = reward->LocalizeName();
        if (const auto* cards = dynamic_cast<const WorkerCardReward*>(reward.get())) {
            // A worker that cannot be found still gets an entry with icon and texts, but without a
            // background or a tap action.
            if (const auto worker = WorkerManager::instance().GetWorkerConfig(cards->workerName, true)) {
                entry->backgroundSprite = worker->LoadBackgroundImage();
                entry->clickEvent = OpenWorkerInfo;
            }
        } else if (dynamic_cast<const PackRewards*>(reward.get())) {
            entry->clickEvent = OpenPackPreview;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

IconAndLabelDatas GetRewardForShopItemCell(const IShopItemConfig* item) {
    return GetIconAndLabelFromRewards(item);
}

Rewards GetResourcesRewardDatas(const IShopItemConfig* item) {
    const auto* crate = As<PackRewardsShopItemConfig>(item);
    const auto pack = crate ? crate->GetPackRewards() : nullptr;
    return pack ? pack->GetPackRewardDatas() : Rewards();
}

Rewards GetPackRewardShopItemRewardDatas(const IShopItemConfig* item) {
    return GetResourcesRewardDatas(item);
}

IconAndLabelDatas GetWorkerCardRewardDatas(const IShopItemConfig* item) {
    const auto* crate = As<PackRewardsShopItemConfig>(item);
    if (!crate)
        return {};
    // Each rarity's sum is its least where a range or the further draws can give more of it: "2+" beside "6+".
    std::map<WorkerRarity, std::pair<double, bool>> sums;
    const auto pack = crate->GetPackRewards();
    for (const auto& reward : crate->GetGuaranteedRewards())
        if (const auto [rarity, amount] = GetWorkerNameAndAmountFromWorkerReward(reward.get());
            rarity != WorkerRarity::None) {
            // Cannot be null here: a rarity other than `None` comes back only when the same cast
            // succeeded in `GetWorkerNameAndAmountFromWorkerReward`.
            const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
            auto& [sum, more] = sums[rarity];
            // A new rarity starts at 0 and exact. A sure 2 and a range of 3 to 5 add up to 2 + 3 =
            // 5, and the range sets `more`, so the label gives 5 as a minimum. Once set, `more`
            // stays set for that rarity.
            sum += amount;
            more = more || cards->MaxAmount() > cards->MinAmount() || (pack && DrawsMoreCardsOf(*pack, rarity));
        }
    IconAndLabelDatas entries;
    // The map is sorted by rarity in ascending order, so walking it backwards puts the highest
    // first.
    for (auto it = sums.rbegin(); it != sums.rend(); ++it) {
        auto entry = std::make_shared<IconAndLabelCellData>();
        entry->iconSprite = SpriteManager::instance().LoadPrefixedSprite("WorkerRarityIcon_", EnumName(it->first));
        const std::string sum = StringUtil::FormatDouble(it->second.first);
        entry->labelText =
            it->second.second ? LocalizationManager::instance().GetText("RewardMinAmount", {{"min", sum}}) : sum;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Replaces pointers in the caller's list and leaves the reward objects alone, as others may share
// them. The new range has the same count at both ends, so the amount is unchanged. `cards` points
// into the old reward, which lives until the new one is built and assigned.
void MarkTheLeastCards(const PackRewards& pack, Rewards& sure) {
    for (auto& reward : sure)
        if (const auto* cards = reward ? reward->As<WorkerRarityCardReward>() : nullptr;
            cards && DrawsMoreCardsOf(pack, cards->rarity))
            reward = std::make_shared<WorkerRarityRangeCardReward>(cards->rarity, cards->count, cards->count);
}

bool DrawsMoreCardsOf(const PackRewards& pack, WorkerRarity rarity) {
    const auto table = pack.extraRewardsLootTableName.empty()
                           ? nullptr
                           : LootManager::instance().GetLootTableConfig(pack.extraRewardsLootTableName);
    return table && std::ranges::any_of(table->lootOdds, [&](const auto& entry) {
               // Entries that are invalid or have no odds can never be drawn, so they do not
               // count. `reward` holds the result while `cards` points into it.
               const auto reward = entry && entry->IsValid() && entry->odds > 0 ? entry->loot->GetReward() : nullptr;
               const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward.get());
               // Cards of a named worker are left out, even when that worker has the rarity asked
               // for; only cards given by rarity alone count.
               return cards && cards->GetWorkerName().empty() && cards->GetWorkerRarity() == rarity;
           });
}

std::pair<WorkerRarity, double> GetWorkerNameAndAmountFromWorkerReward(const IReward* reward) {
    const auto* cards = dynamic_cast<const IWorkerCardReward*>(reward);
    if (!cards)
        return {WorkerRarity::None, 0};
    const std::string worker = cards->GetWorkerName();
    // Cards for a named worker take that worker's rarity, the others carry their own. This lets
    // `GetWorkerCardRewardDatas` add both kinds into one sum.
    const WorkerRarity rarity =
        worker.empty() ? cards->GetWorkerRarity() : WorkerManager::instance().GetWorkerRarity(worker, true);
    return {rarity, cards->MinAmount()};
}

std::shared_ptr<PackRollRewardConfig> GetFeaturePackReward(const IShopItemConfig* item) {
    const auto* crate = As<PackRewardsShopItemConfig>(item);
    const auto pack = crate ? crate->GetPackRewards() : nullptr;
    // The first featured roll in list order wins; later ones are ignored.
    if (pack)
        for (const auto& roll : pack->guaranteedRewardRolls)
            if (roll && roll->isFeatured)
                return roll;
    return nullptr;
}

RewardRarity GetRarity(const IShopItemConfig* item) {
    const auto* crate = As<PackRewardsShopItemConfig>(item);
    return crate ? crate->rarity : RewardRarity::None;
}

bool GetUsePerk(const IShopItemConfig* item) {
    const auto* crate = As<PackRewardsShopItemConfig>(item);
    return crate && crate->usePerk;
}

bool CanPopulateCostCell(const Node* costPanel, const Template& cellPrefab) {
    // The panel is tested first, so a call that lacks both gives one warning, about the panel.
    if (!costPanel)
        Log::Warning("Failed to populate cost panel; costPanel is not set");
    else if (!cellPrefab)
        Log::Warning("Failed to populate cost panel; cellPrefab is not set");
    return costPanel && cellPrefab;
}

} // namespace ShopItemUIHelper
