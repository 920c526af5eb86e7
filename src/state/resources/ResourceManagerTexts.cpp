#include "events/UserEventManager.h"
#include "state/resources/ResourceManager.h"

std::string ResourceManager::TryAppendEligibleEventTemplateName(const std::string& resourceName,
                                                                GameMode gameMode) const {
    if (gameMode == GameMode::UserEvent || HasResourceTag(resourceName, ResourceTag::EVENT))
        return UserEventManager::instance().TryAppendEligibleEventTemplateName(resourceName);
    return resourceName;
}

// TODO(state): texts
std::string ResourceManager::LocalizeResource(const std::string& resourceName, double resourceAmount) const {
    return {};
}
std::string ResourceManager::LocalizeResources(const ResourceAmounts& resources, std::string_view separator) const {
    return {};
}
std::string ResourceManager::LocalizeResourceGeneration(const std::string& resourceName) const {
    return {};
}
std::string ResourceManager::LocalizeAppliedResourceEffects(const std::string& resourceName) const {
    return {};
}
