// The operations of an inbox item, which name its reward's texts and template.
#include "state/models/InboxItemModel.h"

#include <algorithm>

#include "content/assets/PrefabManager.h"
#include "content/text/LocalizationManager.h"
#include "rewards/IReward.h"
#include "state/models/InboxType.h"

namespace {

constexpr std::string_view NAME_PREFIX = "InboxItemName_";
constexpr std::string_view DESCRIPTION_PREFIX = "InboxItemDescription_";

/// The key under a prefix of an item without a text of its own, chosen by its tags.
std::string_view NameKey(const InboxItemModel& item) {
    if (item.HasTag(InboxTag::ADMIN_GRANT))
        return "Admin";
    if (item.HasTag(InboxTag::CHALLENGE_REWARD))
        return "ChallengeReward";
    if (item.HasTag(InboxTag::EVENT_REWARD))
        return "EventReward";
    return "Generic";
}

std::string_view DescriptionKey(const InboxItemModel& item) {
    if (item.HasTag(InboxTag::ADMIN_GRANT))
        return item.HasTag(InboxTag::GRANT_TO_EVENT) ? "AdminUserEvent" : "Admin";
    return NameKey(item);
}

/// The text under the prefix when there is one, else the word as it stands.
std::string LocalizeCustom(std::string_view prefix, const std::string& custom) {
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string key = std::string(prefix) + custom;
    return texts.HasText(key) ? texts.GetText(key) : custom;
}

} // namespace

bool InboxItemModel::HasTag(std::string_view tag) const {
    return !tag.empty() && std::ranges::find(tags, tag) != tags.end();
}

std::string InboxItemModel::SummarizeTags() const {
    std::string summary;
    for (std::size_t index = 0; index < tags.size(); ++index)
        summary += (index == 0 ? "" : ", ") + tags[index];
    return summary;
}

std::string InboxItemModel::LocalizeName() const {
    if (customName.empty())
        return LocalizationManager::instance().GetPrefixedText(NAME_PREFIX, NameKey(*this));
    return LocalizeCustom(NAME_PREFIX, customName);
}

std::string InboxItemModel::LocalizeDescription() const {
    if (!customDescription.empty())
        return LocalizeCustom(DESCRIPTION_PREFIX, customDescription);
    Replacements replacements;
    if (reward)
        replacements["rewards"] = reward->Localize(1);
    return LocalizationManager::instance().GetPrefixedText(DESCRIPTION_PREFIX, DescriptionKey(*this), replacements);
}

Template InboxItemModel::GetPrefab() const {
    if (!prefab.empty())
        if (Template found = PrefabManager::instance().GetPrefab(prefab, true))
            return found;
    return reward ? reward->GetPrefab() : Template();
}
