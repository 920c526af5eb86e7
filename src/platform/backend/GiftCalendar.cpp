#include "platform/backend/GiftCalendar.h"

#include "engine/reflect/Describe.h"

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

} // namespace

std::vector<const OperatorGiftConfig*> OperatorGiftsConfig::Due(const std::string* user) const {
    const int level = PrestigeLevelOf(user);
    std::vector<const OperatorGiftConfig*> due;
    for (const OperatorGiftConfig& gift : gifts)
        if (!gift.name.empty() && gift.item.isObject() && level >= gift.prestigeLevel)
            due.push_back(&gift);
    return due;
}
