/*
 * Tests a player's experiment variant as a condition, and forces the condition to pass or fail by
 * assigning a variant through ExperimentManager. One check compares the active variant, the other
 * asks whether the save holds one, so a player on a mere default passes only the first.
 */
#include "services/experiments/ExperimentPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "services/experiments/ExperimentManager.h"

DESCRIBE(ExperimentPrerequisite, BasePrerequisite, experimentName, variantName);
DESCRIBE(ExperimentParticipantPrerequisite, BasePrerequisite, experimentName);

namespace {

/// A name that no experiment gives to a variant of its own.
constexpr const char* FORCED_VARIANT = "LvflqjtyfjTexvmzcspczSdhlwrjxmdhdEdyd";

} // namespace

bool ExperimentPrerequisite::Check() const {
    return Require("experimentName", experimentName) && Require("variantName", variantName) &&
           ExperimentManager::instance().GetActiveVariantName(experimentName) == variantName;
}

bool ExperimentPrerequisite::Force(bool pass) {
    ExperimentManager& experiments = ExperimentManager::instance();
    std::vector<std::string> variants{variantName};
    if (!pass) {
        // With variants A, B and C and variantName A, failing the condition saves B. When A is the
        // sole variant the list ends up empty, nothing is assigned and the result is false.
        variants = experiments.GetVariantNames(experimentName);
        std::erase(variants, variantName);
    }
    if (!variants.empty())
        experiments.SetExperiment(experimentName, variants.front(), true);
    return !variants.empty();
}

bool ExperimentParticipantPrerequisite::Check() const {
    return Require("experimentName", experimentName) &&
           !ExperimentManager::instance().GetUserExperiment(experimentName).empty();
}

bool ExperimentParticipantPrerequisite::Force(bool pass) {
    ExperimentManager::instance().SetExperiment(experimentName, pass ? FORCED_VARIANT : "", true);
    return true;
}
