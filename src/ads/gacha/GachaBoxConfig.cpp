/*
 * Answers questions about a gacha box from its described fields: which item a reward belongs to,
 * what a pull costs, how many pulls it holds and when it is open. GetPrerequisites completes the
 * declared conditions on first use with a purchase limit and a pulls-left condition, and the limit
 * and period getters go through it for that reason. Several results are computed once and kept, so
 * the fields should be final before the first query.
 */
#include "ads/gacha/GachaBoxConfig.h"

#include "ads/gacha/GachaBoxPrerequisites.h"
#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "engine/reflect/Describe.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/costs/ResourceCost.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/prerequisites/StatePrerequisites.h"

DESCRIBE(GachaBoxItemConfig, void, name, rarity, count, reward);
DESCRIBE(GachaBoxPullAmountAndSingleCost, void, amount, singleCost);
DESCRIBE(GachaBoxConfig, void, analyticName, name, allowMaxAmountPull, prereqs, shopCategory, pullCosts,
         pullCostIncreaseAmounts, forceNonCommonPull, completionItem, boxItems, completionCountLimit,
         completionRefillLimit, period, gachaBoxPullAdsCooldown, hideIfAllRewardsMaxOut, adPullIsFree, prefab);
DESCRIBE(GachaBoxesConfig, void, prereqs, gachaBoxes, gachaBoxFiles);

Sprite GachaBoxItemConfig::GetRarityBackground() const {
    return SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode(RARITY_BACKGROUND_PREFIX, EnumName(rarity));
}

const IGachaBoxReward* GachaBoxItemConfig::GetGachaBoxReward() const {
    return dynamic_cast<const IGachaBoxReward*>(reward.get());
}

// Skips null entries; of two items with the same name the first is returned.
std::shared_ptr<GachaBoxItemConfig> GachaBoxConfig::GetBoxItemConfig(const std::string& boxItemName) const {
    for (const auto& item : boxItems)
        if (item && item->name == boxItemName)
            return item;
    return nullptr;
}

std::shared_ptr<GachaBoxItemConfig>
GachaBoxConfig::GetBoxItemConfigByRewardIdentifier(const IGachaBoxReward* gachaBoxReward) const {
    if (!gachaBoxReward) {
        Log::Warning("Cannot get GachaBoxItemConfig; gachaBoxReward is not set");
        return nullptr;
    }
    // Rewards are matched by identifier and not by address, so a separately created reward finds
    // its item too.
    const std::string identifier = gachaBoxReward->GetIdentifier();
    for (const auto& item : boxItems) {
        if (!item)
            continue;
        const IGachaBoxReward* reward = item->GetGachaBoxReward();
        if (!reward) {
            Log::Warning("Cannot get GachaBoxItemConfig; gachaBoxItemConfig.reward is not set");
            continue;
        }
        if (reward->GetIdentifier() == identifier)
            return item;
    }
    return nullptr;
}

// Goes through GetPrerequisites instead of the field, so the derived conditions are checked even
// on the first call.
bool GachaBoxConfig::IsEnabled() const {
    return PrerequisiteHelper::CheckPrerequisites(GetPrerequisites());
}

const Prerequisites& GachaBoxConfig::GetPrerequisites() const {
    if (m_prereqsBuilt)
        return prereqs;
    // Set before the work starts: a call that comes back here during building gets the list as it
    // stands instead of building it again.
    m_prereqsBuilt = true;
    // Derived conditions go into the field itself, so code that reads `prereqs` directly sees them
    // from now on.
    auto& list = const_cast<Prerequisites&>(prereqs);
    if (auto built = CreatePurchaseLimitPrerequisite()) {
        // A declared condition equal to the built one is adopted and no second one is added; if
        // several are equal, the last is kept.
        for (const auto& condition : list)
            if (built->IsEquivalent(condition.get()))
                m_purchaseLimitPrerequisite = std::dynamic_pointer_cast<CounterPrerequisite>(condition);
        if (!m_purchaseLimitPrerequisite) {
            list.push_back(built);
            m_purchaseLimitPrerequisite = std::move(built);
        }
    } else {
        // A file may declare the limit condition itself.
        const std::string key = ResetPurchasableShoptemConfigHelper::BuildPurchaseCounterLimitKey(*this);
        for (const auto& condition : list) {
            const auto counter = std::dynamic_pointer_cast<CounterPrerequisite>(condition);
            // The key alone would also match conditions with another comparison; a limit is one
            // that holds while the counter is below its value.
            if (counter && counter->key == key && counter->comparisonType == ComparisonType::LT) {
                m_purchaseLimitPrerequisite = counter;
                break;
            }
        }
    }
    if (hideIfAllRewardsMaxOut && !boxItems.empty()) {
        // An item without a limit still runs out by its copies, so one limited reward is enough for the condition.
        const bool anyLimited = std::ranges::any_of(
            boxItems, [](const auto& item) { return item && dynamic_cast<const ILimitedReward*>(item->reward.get()); });
        if (anyLimited) {
            // Looks for a condition on this very box; one about another box's pulls does not stand
            // in for it.
            const bool present = std::ranges::any_of(list, [this](const auto& condition) {
                const auto* pullsLeft = dynamic_cast<const GachaBoxHasPullsLeftPrerequisite*>(condition.get());
                return pullsLeft && pullsLeft->gachaBoxName == name;
            });
            if (!present) {
                auto pullsLeft = std::make_shared<GachaBoxHasPullsLeftPrerequisite>();
                pullsLeft->gachaBoxName = name;
                pullsLeft->hasPullsLeft = true;
                list.push_back(std::move(pullsLeft));
            }
        } else {
            Log::Warning("Cannot add GachaBoxAllRewardsNotMaxOutPrereq; gacha box {} has at least a reward that does "
                         "not implement ILimitedReward",
                         name);
        }
    }
    return prereqs;
}

// Confirmation is asked when the cost of a single pull is in the premium resource. Another type of
// cost, or none, needs no confirmation.
bool GachaBoxConfig::NeedPullConfirmation() const {
    if (pullCosts.empty())
        return false;
    const auto* cost = dynamic_cast<const ResourceCost*>(GetSinglePullResourceCost(1).get());
    return cost && cost->resourceName == PREMIUM_RESOURCE;
}

// Takes the cost of the largest tier not above the amount. With tiers 1 and 10, an amount of 5
// uses tier 1 and 10 uses tier 10. An amount of 0 or less skips the cutoff and ends with the last
// cost. The entries must be in ascending order, as the loop stops at the first larger one.
std::shared_ptr<ICost> GachaBoxConfig::GetSinglePullResourceCost(int amount) const {
    std::shared_ptr<ICost> candidate;
    for (const auto& entry : pullCosts) {
        if (!entry)
            continue;
        if (amount > 0 && entry->amount > amount)
            break;
        // A tier without a cost of its own keeps the one found before it.
        if (entry->singleCost)
            candidate = entry->singleCost;
    }
    if (!candidate)
        Log::Warning("Cannot get cost; cannot find cost for {} pull", amount);
    return candidate;
}

// A step function: with 5 mapped to 10 and 10 mapped to 20, a total of 4 gives 0, 7 gives 10 and
// 10 gives 20. It relies on positions in ascending order.
double GachaBoxConfig::GetPullCostIncreaseAmount(int totalPullAmount) const {
    double increase = 0;
    for (const auto& [position, value] : pullCostIncreaseAmounts) {
        if (position > totalPullAmount)
            break;
        increase = value;
    }
    return increase;
}

// Returns the amount at an index that may have run past either end, and corrects the caller's
// index as well. With amounts 1, 10 and 0, index 3 becomes 0 and gives 1, while -1 becomes 2 and
// gives 0.
int GachaBoxConfig::GetPullAmount(int& index) const {
    if (!m_pullAmountBuilt) {
        m_pullAmountBuilt = true;
        for (const auto& entry : pullCosts)
            if (entry)
                m_pullAmount.push_back(entry->amount);
        // The 0 at the end stands for the maximum pull and is not a count.
        if (allowMaxAmountPull)
            m_pullAmount.push_back(0);
    }
    if (m_pullAmount.empty()) {
        // Here the index is left as it was, and the 0 means no amount instead of the maximum.
        Log::Warning("Cannot get pull amount; m_pullAmount has not been set for index {}", index);
        return 0;
    }
    const int size = static_cast<int>(m_pullAmount.size());
    if (index >= size)
        index = 0;
    else if (index < 0)
        index = size - 1;
    return m_pullAmount[index];
}

Sprite GachaBoxConfig::GetCostIcon() const {
    if (pullCosts.empty() || !pullCosts.front())
        return {};
    // Casting a null cost gives null, so an entry without a cost ends in an empty sprite.
    const auto* cost = dynamic_cast<const ResourceCost*>(pullCosts.front()->singleCost.get());
    return cost ? cost->GetIcon() : Sprite();
}

int GachaBoxConfig::GetTotalBoxPulls() const {
    // INT_MIN marks a total not yet computed, which lets a real total of 0 be kept as well.
    if (m_totalBoxPulls == INT_MIN) {
        int total = 0;
        for (const auto& item : boxItems)
            if (item)
                total += item->count;
        m_totalBoxPulls = total;
    }
    return m_totalBoxPulls;
}

// Builds the condition that the purchase counter is below completionCountLimit: with a limit of 3
// it holds for counts 0 to 2. Null means the box has no such limit or no key to count under.
std::shared_ptr<CounterPrerequisite> GachaBoxConfig::CreatePurchaseLimitPrerequisite() const {
    const std::string key = ResetPurchasableShoptemConfigHelper::BuildPurchaseCounterLimitKey(*this);
    if (completionCountLimit <= 0 || key.empty())
        return nullptr;
    auto condition = std::make_shared<CounterPrerequisite>();
    condition->key = key;
    condition->value = completionCountLimit;
    condition->comparisonType = ComparisonType::LT;
    condition->gameMode = gameMode;
    return condition;
}

Template GachaBoxConfig::GetPrefab() const {
    return prefab.empty() ? Template() : PrefabManager::instance().GetPrefab(prefab);
}

int GachaBoxConfig::GetPurchaseLimit() const {
    // Called for its effect: it fills in m_purchaseLimitPrerequisite, which is read next. Without
    // it a first query would report no limit.
    GetPrerequisites();
    return m_purchaseLimitPrerequisite ? m_purchaseLimitPrerequisite->value : 0;
}

// 0 is ambiguous here, as it can mean no purchases or no limit; GetPurchaseLimit tells them apart.
int GachaBoxConfig::GetPurchaseLimitCount() const {
    GetPrerequisites();
    return m_purchaseLimitPrerequisite ? m_purchaseLimitPrerequisite->GetCounter() : 0;
}

std::string GachaBoxConfig::GetPurchaseLimitCounterKey() const {
    GetPrerequisites();
    return m_purchaseLimitPrerequisite ? m_purchaseLimitPrerequisite->key : std::string();
}

// Finds the period that applies to the box. If the conditions hold an "or" group made up of
// StartEndPrerequisite alone, the period is taken from that group, otherwise from the top-level
// conditions.
std::shared_ptr<StartEndPrerequisite> GachaBoxConfig::GetValidStartEndPrerequisite() const {
    const Prerequisites& conditions = GetPrerequisites();
    if (!m_cachedComplexStartEndPrerequisite) {
        // Records that the search was made, so a box without such a group is not searched again.
        // The choice of a period below is still made on every call.
        m_cachedComplexStartEndPrerequisite = true;
        for (const auto& condition : conditions) {
            const auto group = std::dynamic_pointer_cast<ComplexPrerequisite>(condition);
            if (group && group->operatorType == "or" &&
                PrerequisiteHelper::HasAllPrerequisitesOfType<StartEndPrerequisite>(group->prereqs)) {
                m_complexStartEndPrerequisite = group;
                break;
            }
        }
    }
    return PrerequisiteHelper::GetFirstPrerequisite<StartEndPrerequisite>(
        m_complexStartEndPrerequisite ? m_complexStartEndPrerequisite->prereqs : conditions, true);
}

// A start-end period takes precedence over a plain end condition; 0 means that neither was found.
int GachaBoxConfig::GetEndPeriodTimestamp() const {
    if (const auto window = GetValidStartEndPrerequisite())
        return window->GetEndTimestamp();
    if (const auto end = PrerequisiteHelper::GetFirstPrerequisite<EndPrerequisite>(prereqs, true))
        return end->GetTimestamp();
    return 0;
}

// Adds a box unless one of the same name is present, so the earlier box wins and false tells the
// caller that nothing was added.
bool GachaBoxesConfig::TryAddGachaBox(const std::shared_ptr<GachaBoxConfig>& gachaBoxConfig) {
    if (!gachaBoxConfig)
        return false;
    // The list is optional and may be absent, so it is created before the loop dereferences it.
    if (!gachaBoxes)
        gachaBoxes.emplace();
    for (const auto& box : *gachaBoxes)
        if (box && box->name == gachaBoxConfig->name)
            return false;
    gachaBoxes->push_back(gachaBoxConfig);
    return true;
}
