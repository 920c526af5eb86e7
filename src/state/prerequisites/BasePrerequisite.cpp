#include "state/prerequisites/BasePrerequisite.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(IPrerequisite, Object);
DESCRIBE(BasePrerequisite, IPrerequisite, localizationKey);

std::string BasePrerequisite::Localize() const {
    if (!m_localization)
        m_localization = GetLocalizationKey(); // TODO(state): text
    return *m_localization;
}

std::string BasePrerequisite::GetLocalizationKey() const {
    return localizationKey.empty() ? className() : localizationKey;
}

bool BasePrerequisite::Require(std::string_view field, bool isSet) const {
    if (!isSet)
        Log::Warning("Cannot check {}; \"{}\" field is not set.", className(), field);
    return isSet;
}

std::string BasePrerequisite::FormatCount(int count) {
    return count == 0 ? "" : std::to_string(count); // TODO(state): grouped
}
