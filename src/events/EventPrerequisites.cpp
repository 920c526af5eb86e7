/*
 * Answers conditions about live events by asking UserEventManager afresh on each check. While the
 * manager is not ready it finds no eligible or upcoming event, so the first two checks then pass
 * only when has is false.
 */
#include "events/EventPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "events/UserEventManager.h"

DESCRIBE(HasEligibleEventPrerequisite, BasePrerequisite, has);
DESCRIBE(HasEligibleScheduledEventPrerequisite, BasePrerequisite, has);
DESCRIBE(ActivatedTemplatePrerequisite, BasePrerequisite, name, activated);
DESCRIBE(EventPercentPrerequisite, BasePrerequisite, minPercent, maxPercent);

namespace {

// The whole text must be a number: "0.5" parses, while "0.5%" or an empty text gives nothing.
std::optional<float> ParseFraction(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

bool HasEligibleEventPrerequisite::Check() const {
    return UserEventManager::instance().HasEligibleEvent() == has;
}

bool HasEligibleScheduledEventPrerequisite::Check() const {
    return UserEventManager::instance().HasUpcomingEvent() == has;
}

// With no event activated the template name is empty, so activated = false passes there as well as
// in another template's event.
bool ActivatedTemplatePrerequisite::Check() const {
    return Require("name", name) && (UserEventManager::instance().GetActivatedTemplateName() == name) == activated;
}

bool EventPercentPrerequisite::Check() const {
    if (!Require("percents", !minPercent.empty() && !maxPercent.empty()))
        return false;
    const auto schedule = UserEventManager::instance().GetEligibleScheduleConfig();
    const auto low = ParseFraction(minPercent);
    const auto high = ParseFraction(maxPercent);
    if (!schedule || !low || !high)
        return false;
    const double duration = static_cast<double>(schedule->GetEndTimestamp()) - schedule->GetStartTimestamp();
    // The time left to start turns negative once the event runs: 70 of 100 seconds in gives 70 /
    // 100. Narrowing to float lets that equal a maximum parsed from "0.7".
    const auto progress = static_cast<float>(-static_cast<double>(schedule->GetTimeLeftToStart()) / duration);
    return *low < progress && progress <= *high;
}
