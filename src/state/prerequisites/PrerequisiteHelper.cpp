/*
 * Checks lists of conditions, finds single ones by class and forces outcomes for developers. The
 * public forcing functions differ only in the outcome and extent they give to the list overload of
 * Force, which hands the entries to the single overload. Null entries are passed over in checking
 * and forcing alike.
 */
#include "state/prerequisites/PrerequisiteHelper.h"

#include "state/prerequisites/TimerPrerequisites.h"

namespace {

enum class Outcome { Pass, Fail };
enum class Extent { One, All };

bool Force(IPrerequisite& prereq, Outcome outcome) {
    const bool pass = outcome == Outcome::Pass;
    // Not every condition has to be forcible; one without this interface is reported and counts as
    // not forced.
    auto* validatable = prereq.As<IValidatable>();
    if (!validatable) {
        Log::Warning("Cannot {} {}", pass ? "validate" : "invalidate", prereq.className());
        return false;
    }
    const bool forced = pass ? validatable->TryValidate() : validatable->TryInvalidate();
    if (forced)
        Log::Info("{} {}", pass ? "Validated" : "Invalidated", prereq.className());
    return forced;
}

bool Force(const Prerequisites& prereqs, Outcome outcome, Extent extent) {
    bool forced = false;
    for (const auto& prereq : prereqs) {
        // `|=` evaluates its right side even when `forced` is set already, so with Extent::All the
        // entries after a success are still forced. With Extent::One a refusal moves on to the
        // next entry.
        forced |= prereq && Force(*prereq, outcome);
        if (forced && extent == Extent::One)
            break;
    }
    return forced;
}

} // namespace

namespace PrerequisiteHelper {

bool CheckPrerequisites(const Prerequisites& prereqs) {
    return std::ranges::all_of(prereqs, [](const auto& prereq) { return !prereq || prereq->Check(); });
}

bool CheckPrerequisites(const Prerequisites& prereqs, std::initializer_list<std::type_index> optionalTypes) {
    const auto passes = [&](const IPrerequisite& prereq) {
        // typeid gives the dynamic class, so a subclass of a listed class is not matched, and a
        // ComplexPrerequisite passes unopened unless its own class is listed.
        return !Contains(optionalTypes, std::type_index(typeid(prereq))) || prereq.Check();
    };
    return std::ranges::all_of(prereqs, [&](const auto& prereq) { return !prereq || passes(*prereq); });
}

std::shared_ptr<TimerPrerequisite> GetTimerPrerequisite(const Prerequisites& prereqs,
                                                        TimerEvaluationType evaluationType) {
    for (const auto& timer : AllOfType<TimerPrerequisite>(prereqs))
        if (timer->evaluationType == evaluationType)
            return timer;
    return nullptr;
}

bool HasValidatablePrerequisites(const Prerequisites& prereqs) {
    return !AllOfType<IValidatable>(prereqs).empty();
}

bool TryValidateAllPrerequisites(const Prerequisites& prereqs) {
    return Force(prereqs, Outcome::Pass, Extent::All);
}

bool TryValidateOnePrerequisite(const Prerequisites& prereqs) {
    return Force(prereqs, Outcome::Pass, Extent::One);
}

bool TryInvalidateAllPrerequisites(const Prerequisites& prereqs) {
    return Force(prereqs, Outcome::Fail, Extent::All);
}

bool TryInvalidateOnePrerequisite(const Prerequisites& prereqs) {
    return Force(prereqs, Outcome::Fail, Extent::One);
}

} // namespace PrerequisiteHelper
