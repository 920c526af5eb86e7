/*
 * Decides from configured data whether toasts are enabled and whether a screen is barred from
 * them; an empty screen name never counts as barred.
 */
#include "ui/notices/ToasterConfig.h"

#include "engine/reflect/Describe.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ToasterConfig, void, prereqs, displayTime, cooldownTime, screenBlackList);

bool ToasterConfig::IsEnabled() const {
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

bool ToasterConfig::IsScreenInBlackList(const std::string& screenName) const {
    return !screenName.empty() && Contains(screenBlackList, screenName);
}
