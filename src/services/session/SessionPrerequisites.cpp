/*
 * Lets conditions test the session's counters, whether the account is new and the player's
 * country, which SessionManager and PlayFabManager hold; the first two can also be forced by
 * changing that state.
 */
#include "services/session/SessionPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/ValidatableUtil.h"

DESCRIBE(SessionCounterPrerequisite, BasePrerequisite, key, value, comparisonType);
DESCRIBE(IsFirstSessionPrerequisite, BasePrerequisite, comparisonType);
DESCRIBE(GeolocationPrerequisite, BasePrerequisite, countries);

bool SessionCounterPrerequisite::Check() const {
    return Require("key", key) && Require("value", value) &&
           ComparisonUtil::Compare(SessionManager::instance().GetSessionCounter(key), value, comparisonType);
}

bool SessionCounterPrerequisite::Force(bool pass) {
    // Empty when there is no value to force the asked result with; the counter is then left alone.
    const auto forced = ValidatableUtil::GetForcingValue(pass, value, comparisonType);
    if (forced)
        SessionManager::instance().SetSessionCounter(key, *forced);
    return forced.has_value();
}

bool IsFirstSessionPrerequisite::Check() const {
    return PlayFabManager::instance().newlyCreated() == (comparisonType == ComparisonType::EQ);
}

bool IsFirstSessionPrerequisite::Force(bool pass) {
    // The inverse of Check: to pass with anything but "eq", true == false stores false, and Check
    // then finds false == false.
    PlayFabManager::instance().SetNewlyCreated(pass == (comparisonType == ComparisonType::EQ));
    return true;
}

bool GeolocationPrerequisite::Check() const {
    const std::string& country = PlayFabManager::instance().getPlayerCountry();
    // An unknown country fails, whatever the list holds.
    return !country.empty() && Contains(countries, country);
}
