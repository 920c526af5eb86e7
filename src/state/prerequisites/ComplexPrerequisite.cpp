/*
 * Evaluates a group of conditions and forces its outcome. Checking hands an AND group to
 * PrerequisiteHelper and tests an OR group itself; forcing picks whether one entry or all of them
 * must change.
 */
#include "state/prerequisites/ComplexPrerequisite.h"

#include "engine/reflect/Describe.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(ComplexPrerequisite, BasePrerequisite, operatorType, prereqs);

bool ComplexPrerequisite::Check() const {
    if (!Require("operatorType", operatorType) || !Require("prereqs", !prereqs.empty()))
        return false;
    if (operatorType == OperatorType::AND)
        return PrerequisiteHelper::CheckPrerequisites(prereqs);
    // A null entry never satisfies OR, though the AND branch passes over it: a list of one null
    // passes as AND and fails as OR.
    if (operatorType == OperatorType::OR)
        return std::ranges::any_of(prereqs, [](const auto& prereq) { return prereq && prereq->Check(); });
    Log::Warning("Cannot check prerequisite; unsupported operator type \"{}\"", operatorType);
    return false;
}

bool ComplexPrerequisite::Force(bool pass) {
    using namespace PrerequisiteHelper;
    if (prereqs.empty())
        return false;
    // One failing entry breaks an AND and one passing entry satisfies an OR; the opposite outcomes
    // need all of them.
    if (operatorType == OperatorType::AND)
        return pass ? TryValidateAllPrerequisites(prereqs) : TryInvalidateOnePrerequisite(prereqs);
    if (operatorType == OperatorType::OR)
        return pass ? TryValidateOnePrerequisite(prereqs) : TryInvalidateAllPrerequisites(prereqs);
    Log::Warning("Unsupported operator type \"{}\"", operatorType);
    return false;
}
