/*
 * Settles which variant of each configured experiment a player gets and publishes the result as a
 * user tag. A variant stored in the player's save comes first, then the publisher's, then the
 * config's default. PreInitialize indexes the config by name; Initialize then rolls for new
 * memberships, removes ended ones and takes a snapshot of the publisher's answers. SetExperiment
 * and RefreshPellavanceResources both finish by rebuilding the active variants and the tag through
 * RefreshActiveExperiments.
 */
#include "services/experiments/ExperimentManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/experiments/ExperimentsConfig.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(ExperimentManager);

namespace {

/// Null without a save.
StringMap<std::string>* GetUserExperiments() {
    const auto user = UserManager::instance().GetUser(GameMode::Default);
    return user ? &user->experiments : nullptr;
}

std::string AskPublisherForVariant(const std::string& experimentName) {
    return PellavanceManager::instance().GetResourceAsString(experimentName,
                                                             ExperimentManager::PELLAVANCE_ATTRIBUTE_ID);
}

bool PassesConditions(const ExperimentConfig& experiment) {
    return PrerequisiteHelper::CheckPrerequisites(experiment.prereqs);
}

} // namespace

void ExperimentManager::OnCreate() {
    Listen(PellavanceManager::ResourcesUpdatedEvent, &ExperimentManager::OnPellavanceResourcesUpdated);
}

Routine ExperimentManager::PreInitialize() {
    // The map holds raw pointers into the config's list of experiments, so it is emptied before
    // m_config is replaced. The list must not be changed while the map is in use.
    m_experimentConfigsByName.clear();
    m_pellavanceResources.clear();
    m_pellavanceResourcesChanged = false;
    m_config = ConfigManager::instance().GetConfig<ExperimentsConfig>();
    if (!m_config)
        co_return Abort("Unable to load experiments config.");
    // Experiments without a name are left out, and of two with the same name the later one wins.
    for (const ExperimentConfig& experiment : m_config->experiments)
        if (!experiment.name.empty())
            m_experimentConfigsByName[experiment.name] = &experiment;
    co_await NextFrame();
}

Routine ExperimentManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // With remote testing on, no local roll is made, but memberships already in the save still
    // count and can still be pruned.
    if (!SessionManager::instance().IsRemoteABTestingEnabled())
        TryBucketUser();
    TryPrune();
    RefreshPellavanceResources();
    m_initialized = true;
    co_await NextFrame();
}

Routine ExperimentManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void ExperimentManager::TryBucketUser() {
    const auto* memberships = GetUserExperiments();
    if (!memberships || memberships->size() == m_experimentConfigsByName.size())
        return;
    for (const auto& [name, experiment] : m_experimentConfigsByName) {
        // A player who already has a variant keeps it and is not rolled again.
        if (memberships->contains(name) || !PassesConditions(*experiment) || experiment->variants.empty())
            continue;
        // The roll may give no variant. Nothing is stored then, so the player is rolled again at a
        // later initialization.
        if (const auto* variant = experiment->RollForVariantBucketing(Service<Random>().Value()))
            SetExperiment(name, variant->name, true);
    }
}

// Ends a membership when its experiment is gone from the config, when its variant is gone from the
// experiment, or when the player no longer meets the conditions.
void ExperimentManager::TryPrune() {
    const auto* memberships = GetUserExperiments();
    if (!memberships)
        return;
    // The names are collected first because SetExperiment erases from the very map that is being
    // walked.
    std::vector<std::string> ended;
    for (const auto& [name, variantName] : *memberships) {
        const ExperimentConfig* experiment = GetExperimentConfig(name);
        if (!experiment || !experiment->FindVariant(variantName) || !PassesConditions(*experiment))
            ended.push_back(name);
    }
    // The empty variant name means removal. No save is asked for here, so the removal stays in
    // memory until something else saves the user.
    for (const std::string& name : ended)
        SetExperiment(name, {}, false);
}

// Stores a membership, or erases it when variantName is empty. Without a name or a save it warns
// and changes nothing, and no event is sent.
void ExperimentManager::SetExperiment(const std::string& experimentName, const std::string& variantName, bool save) {
    if (experimentName.empty())
        return Log::Warning("Cannot set experiment; experimentName is null or empty.");
    auto* memberships = GetUserExperiments();
    if (!memberships)
        return Log::Warning("Cannot set experiment; experiments is null.");

    if (variantName.empty())
        memberships->erase(experimentName);
    else
        (*memberships)[experimentName] = variantName;
    // Done before the event, so that listeners already see the new variant and tag.
    RefreshActiveExperiments();
    // The roll is made during start-up, when only a forced save is accepted.
    if (save)
        SessionManager::instance().SaveUserImmediately({}, !m_initialized);
    experimentModifiedEvent(experimentName, variantName);
}

// Takes a snapshot of the publisher's variants. An empty answer is left out, which lets
// GetActiveVariantName fall through to the default.
void ExperimentManager::RefreshPellavanceResources() {
    m_pellavanceResources.clear();
    for (const auto& [name, experiment] : m_experimentConfigsByName)
        if (std::string variantName = AskPublisherForVariant(name); !variantName.empty())
            m_pellavanceResources[name] = std::move(variantName);
    RefreshActiveExperiments();
}

// Only raises a flag: the snapshot stays, so active variants do not change in the middle of a
// session. The `|=` keeps the flag up even if a later update brings the old values back;
// PreInitialize lowers it.
void ExperimentManager::OnPellavanceResourcesUpdated() {
    for (const auto& [name, variantName] : m_pellavanceResources)
        m_pellavanceResourcesChanged |= AskPublisherForVariant(name) != variantName;
}

// Rebuilds the list of active variants from nothing, with only the experiments whose conditions
// the player meets, and writes the same pairs to the user's tag.
void ExperimentManager::RefreshActiveExperiments() {
    m_activeExperiments.clear();
    Json summary;
    for (const auto& [name, experiment] : m_experimentConfigsByName) {
        if (!PassesConditions(*experiment))
            continue;
        const std::string& variantName = m_activeExperiments[name] = GetActiveVariantName(name);
        // An experiment without any variant name is still listed, with a null value.
        summary.Set(name, variantName.empty() ? Json() : Json(variantName));
    }
    // The summary stays null when no experiment qualifies, and the tag is then empty rather than
    // the text of a null.
    std::string tag = summary.isNull() ? "" : summary.Dump();
    // Strips the JSON marks and underscores, so {"new_shop":"b"} becomes newshop:b. Names that
    // differ only in underscores look alike in the tag.
    std::erase_if(tag, [](char c) { return Contains(std::string_view("{}\"_"), c); });
    UserManager::instance().SetTag(ACTIVE_EXPERIMENTS_TAG_KEY, tag, GameMode::Default);
}

std::string ExperimentManager::GetActiveExperimentsTag() const {
    return UserManager::instance().GetTag(ACTIVE_EXPERIMENTS_TAG_KEY, GameMode::Default);
}

const ExperimentsConfig* ExperimentManager::GetConfig() const {
    if (!m_config)
        Log::Warning("Cannot get config; config is null.");
    return m_config.get();
}

// Returns null for an unknown name, with a warning. The pointer leads into m_config, so it must
// not be kept past the next PreInitialize.
const ExperimentConfig* ExperimentManager::GetExperimentConfig(const std::string& experimentName) const {
    const ExperimentConfig* experiment = ValueOr(m_experimentConfigsByName, experimentName);
    if (experimentName.empty())
        Log::Warning("Cannot get experiment config; experimentName is null or empty.");
    else if (!experiment)
        Log::Warning("Cannot get experiment config; experiment not found {}.", experimentName);
    return experiment;
}

std::string ExperimentManager::GetDefaultVariantName(const std::string& experimentName) const {
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetDefaultVariantName() : "";
}

std::vector<std::string> ExperimentManager::GetVariantNames(const std::string& experimentName) const {
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetVariantNames() : std::vector<std::string>();
}

std::string ExperimentManager::GetReplacementAssetPath(const std::string& experimentName,
                                                       const std::string& variantName,
                                                       const std::string& assetFileName) const {
    const ExperimentConfig* experiment = GetExperimentConfig(experimentName);
    return experiment ? experiment->GetReplacementAssetPath(variantName, assetFileName) : "";
}

// Reads the save alone and gives an empty string when there is no save or no membership;
// GetActiveVariantName relies on that to try the next source.
std::string ExperimentManager::GetUserExperiment(const std::string& experimentName) const {
    if (experimentName.empty()) {
        Log::Warning("Cannot get experiment; experimentName is null or empty.");
        return {};
    }
    const auto* memberships = GetUserExperiments();
    return memberships ? ValueOr(*memberships, experimentName) : "";
}

// True only for a membership in the save. A variant that comes from the publisher or from the
// default does not count.
bool ExperimentManager::IsExperimentActiveForUser(const std::string& experimentName) const {
    const auto* memberships = GetUserExperiments();
    return memberships && memberships->contains(experimentName);
}

std::string ExperimentManager::GetPellavanceResource(const std::string& experimentName) const {
    return ValueOr(m_pellavanceResources, experimentName);
}

// Takes the first source that has a name. With "b" in the save, "c" from the publisher and "a" as
// default the answer is "b"; without the save's entry it is "c", and without both it is "a".
std::string ExperimentManager::GetActiveVariantName(const std::string& experimentName) const {
    std::string variantName = GetUserExperiment(experimentName);
    if (variantName.empty())
        variantName = GetPellavanceResource(experimentName);
    return variantName.empty() ? GetDefaultVariantName(experimentName) : variantName;
}

// Returns the first replacement found in the map's order, so at most one experiment decides the
// path of an asset. An empty result means that no experiment replaces it.
std::string ExperimentManager::GetActiveAssetPath(const std::string& assetFileName) const {
    for (const auto& [name, experiment] : m_experimentConfigsByName) {
        const std::string variantName = GetActiveVariantName(name);
        if (variantName.empty())
            continue;
        if (std::string path = experiment->GetReplacementAssetPath(variantName, assetFileName); !path.empty())
            return path;
    }
    return {};
}
