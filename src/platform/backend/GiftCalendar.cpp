/*
 * Works out which of the operators' gifts a player qualifies for, from the prestige level in the
 * saved game, and whether a set of sent names leaves anything to send. Both queries pass over
 * gifts that cannot be sent.
 */
#include "platform/backend/GiftCalendar.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(OperatorGiftConfig, void, name, prestigeLevel, item);
DESCRIBE(OperatorGiftsConfig, void, gifts);

namespace {

int PrestigeLevelOf(const std::string* user) {
    if (!user || user->empty())
        return 1;
    try {
        return Json::Parse(*user)["prestigeModel"]["prestigeLevel"].IntOr(1);
    } catch (const JsonError&) {
        return 1;
    }
}

/// A gift without a name or an item is never sent.
bool CanBeSent(const OperatorGiftConfig& gift) {
    return !gift.name.empty() && gift.item.isObject();
}

} // namespace

// The pointers lead into `gifts`, so they hold only until that vector is changed or destroyed.
std::vector<const OperatorGiftConfig*> OperatorGiftsConfig::Due(const std::string* user) const {
    const int level = PrestigeLevelOf(user);
    std::vector<const OperatorGiftConfig*> due;
    for (const OperatorGiftConfig& gift : gifts)
        if (CanBeSent(gift) && level >= gift.prestigeLevel)
            due.push_back(&gift);
    return due;
}

// A gift that cannot be sent counts as done; otherwise it would keep the answer false for good.
bool OperatorGiftsConfig::AllAmong(const std::set<std::string>& sent) const {
    return std::ranges::all_of(
        gifts, [&](const OperatorGiftConfig& gift) { return !CanBeSent(gift) || sent.contains(gift.name); });
}
