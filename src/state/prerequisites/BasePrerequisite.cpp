/*
 * Gives conditions their describing sentence and the check for missing fields. The sentence is
 * built on the first call, from a key and replacements that derived classes may override, and then
 * kept.
 */
#include "state/prerequisites/BasePrerequisite.h"

#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"

DESCRIBE(IPrerequisite, Object);
DESCRIBE(BasePrerequisite, IPrerequisite, localizationKey);

std::string BasePrerequisite::Localize() const {
    if (!m_localization)
        m_localization = LocalizationManager::instance().GetPrefixedText(
            "PrerequisiteDescription_", GetLocalizationKey(), GetLocalizationReplacements());
    return *m_localization;
}

std::string BasePrerequisite::GetLocalizationKey() const {
    // Without a configured key, the class name picks the sentence, so objects of one class share
    // it.
    return localizationKey.empty() ? className() : localizationKey;
}

bool BasePrerequisite::Require(std::string_view field, bool isSet) const {
    if (!isSet)
        Log::Warning("Cannot check {}; \"{}\" field is not set.", className(), field);
    return isSet;
}

std::string BasePrerequisite::FormatCount(int count) {
    return count == 0 ? "" : StringUtil::FormatFixed(count, 0, 0, true);
}
