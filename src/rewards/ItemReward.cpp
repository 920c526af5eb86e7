/*
 * Gives a number of copies of a named item, and answers how they are shown, merged and limited.
 * Grant, the texts and TryCombine do their sums through RewardAmounts, which stops at the limits
 * of an int. The limit methods build on GetLimit, whose two special answers, 0 and INT_MAX,
 * HasLimit tells apart from a real limit.
 */
#include "rewards/ItemReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "state/items/ItemManager.h"

DESCRIBE(ItemReward, BaseReward, name, count);

bool ItemReward::Grant(const Application& application, Outcome&) const {
    // The checks stop at the first that fails, so no item is added for an empty name or a count
    // below 1.
    return Require("name", !name.empty()) && Require("count", count > 0) &&
           ItemManager::instance().AddItem(name, RewardAmounts::Product(count, application.count));
}

int ItemReward::CompareTo(const IReward& other) const {
    const auto* item = other.As<ItemReward>();
    // The operands are swapped to list the larger count first: 5 against 2 compares 2 with 5 and
    // gives -1.
    return item ? RewardAmounts::Compare(item->count, count) : 0;
}

Sprite ItemReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("ItemIcon_", name);
}

std::string ItemReward::LocalizeAmount(int applicationCount) const {
    // As chests and cards count their copies.
    return "x" + StringUtil::FormatInt(RewardAmounts::Product(count, applicationCount));
}

std::string ItemReward::LocalizeName() const {
    return LocalizationManager::instance().GetItemName(name);
}

StringMap<std::string> ItemReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"item", LocalizeName()},
            {"amount", StringUtil::FormatInt(RewardAmounts::Product(count, applicationCount))}};
}

std::string ItemReward::Summarize() const {
    return fmt::format("+{} {}", count, name);
}

std::string ItemReward::GetCombinableKey() const {
    // Leaves the count out, for rewards of the same item can merge whatever their counts;
    // GetIdentifier keeps it.
    return className() + "_" + name;
}

std::shared_ptr<IReward> ItemReward::TryCombine(const IReward& other) const {
    return Combine<ItemReward>(
        other, [&](const ItemReward& second) { return second.name == name; },
        [](ItemReward& sum, const ItemReward& second) { sum.count = RewardAmounts::Sum(sum.count, second.count); });
}

std::string ItemReward::GetIdentifier() const {
    return fmt::format("{}_{}_{}", className(), name, count);
}

int ItemReward::GetLimit() const {
    const auto config = name.empty() ? nullptr : ItemManager::instance().GetItemConfig(name);
    if (!config)
        return 0;
    // A configured 0 means no limit, while a returned 0 means an unknown item, so it cannot be
    // passed on as it is.
    return config->limit == 0 ? INT_MAX : config->limit;
}

int ItemReward::GetCurrentCount() const {
    return name.empty() ? 0 : ItemManager::instance().GetItemCount(name, false);
}

bool ItemReward::IsWithinLimit(int applicationCount) const {
    // Widened to 64 bits so that the sum cannot overflow. With a limit of 10, 8 held and a count
    // of 2, one application fits exactly and two do not.
    return GetLimit() >= GetCurrentCount() + int64_t{applicationCount} * count;
}

bool ItemReward::HasLimit() const {
    const int limit = GetLimit();
    return limit > 0 && limit < INT_MAX;
}

bool ItemReward::TryValidate() {
    // Makes room for one application: with a limit of 10 and a count of 2, 10 held becomes 8. It
    // answers false when there was room already.
    return HasLimit() && !IsWithinLimit(1) && ItemManager::instance().SetItemCount(name, GetLimit() - count);
}

bool ItemReward::TryInvalidate() {
    return HasLimit() && ItemManager::instance().SetItemCount(name, GetLimit());
}
