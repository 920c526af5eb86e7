#pragma once

#include <initializer_list>
#include <typeindex>

#include "state/TypedLookup.h"
#include "state/prerequisites/IPrerequisite.h"

class TimerPrerequisite;
enum class TimerEvaluationType;

namespace PrerequisiteHelper {

/// Whether all pass; stops at the first that does not. An empty list passes.
bool CheckPrerequisites(const Prerequisites& prereqs);
/// Looks only at the conditions of exactly these classes: `{typeid(DisabledPrerequisite)}`.
bool CheckPrerequisites(const Prerequisites& prereqs, std::initializer_list<std::type_index> optionalTypes);

template <class T>
std::vector<std::shared_ptr<T>> GetPrerequisites(const Prerequisites& prereqs) {
    return AllOfType<T>(prereqs);
}

/// Warns when there are several.
template <class T>
std::shared_ptr<T> GetPrerequisite(const Prerequisites& prereqs) {
    return SoleOfType<T>(prereqs);
}

/// The first of its class that passes, or with `valid` false the first that fails.
template <class T>
std::shared_ptr<T> GetFirstPrerequisite(const Prerequisites& prereqs, bool valid) {
    for (const auto& prereq : AllOfType<T>(prereqs))
        if (prereq->Check() == valid)
            return prereq;
    return nullptr;
}

/// False for an empty list.
template <class T>
bool HasAllPrerequisitesOfType(const Prerequisites& prereqs) {
    return !prereqs.empty() && AllOfType<T>(prereqs).size() == prereqs.size();
}

std::shared_ptr<TimerPrerequisite> GetTimerPrerequisite(const Prerequisites& prereqs,
                                                        TimerEvaluationType evaluationType);

// Forcing, for developers. Each answers whether any condition was forced.

bool HasValidatablePrerequisites(const Prerequisites& prereqs);
bool TryValidateAllPrerequisites(const Prerequisites& prereqs);
bool TryValidateOnePrerequisite(const Prerequisites& prereqs);
bool TryInvalidateAllPrerequisites(const Prerequisites& prereqs);
bool TryInvalidateOnePrerequisite(const Prerequisites& prereqs);

} // namespace PrerequisiteHelper
