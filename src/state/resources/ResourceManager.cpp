/*
 * Manages the resource amounts in the user's save, with the boosts, statistics and generators that
 * hang on them. PreInitialize indexes the configurations, and Initialize then applies the effects
 * of the active ones. ModifyResourceAmount bounds a change, stores it, renews the resource's
 * effects, counts the change and raises the event last. GetResourceAmount and StoreResourceAmount
 * both pick the save through ModeOf, so they agree on where a resource lives. The amounts
 * themselves belong to the user object, not to this class.
 */
#include "state/resources/ResourceManager.h"

#include <cmath>

#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/RemoteLog.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/util/ConvertUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "production/boosts/TraitManager.h"
#include "progression/statistics/StatisticManager.h"
#include "services/session/SessionManager.h"
#include "state/ConfigIndex.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(ResourceManager);

namespace {

constexpr std::string_view EARNED = "Earned";
constexpr std::string_view BOUGHT = "Bought";
constexpr std::string_view SPENT = "Spent";

// Points and Spent give "Resource_Points_Spent". CountChange and GetCareerTotal both build the key
// here, so what one writes the other finds.
std::string StatisticOf(const std::string& resourceName, std::string_view kind) {
    return fmt::format("Resource_{}_{}", resourceName, kind);
}

int WholeTraitValue(const std::string& traitName) {
    return ConvertUtil::ToInt32(TraitManager::instance().GetTraitValue(traitName));
}

void ReportNegativeAmount(const std::string& resourceName, double amount, double delta) {
    RemoteLog::SendError("NegativeResourceError",
                         {{"ResourceName", resourceName},
                          {"NewValue", fmt::format("{}", amount)},
                          {"Delta", fmt::format("{}", delta)},
                          {"ErrorName", "Negative Resource"},
                          {"ErrorMessage", "ResourceManager attempted to set a negative resource value."}});
}

} // namespace

Routine ResourceManager::PreInitialize() {
    // A repeated run starts from empty containers, so resources of a mode that has been left do
    // not linger.
    m_configsByName.clear();
    m_generatedResourceNames.clear();
    ConfigManager& configs = ConfigManager::instance();
    const auto config = configs.GetConfig<ResourcesConfig>();
    if (!config)
        co_return Abort("Unable to load primary resources config.");

    // No frame passes with the index empty, in which a main-game resource would be taken for the event's.
    IndexByName(m_configsByName, config->resources);
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        if (const auto eventConfig = configs.GetEventConfig<ResourcesConfig>("resources"))
            IndexByName(m_configsByName, eventConfig->resources);
    // Tests the conditions once, so the list reflects the state at this moment and not later
    // changes.
    for (const auto& [name, resource] : m_configsByName)
        if (resource->generator && resource->IsActive())
            m_generatedResourceNames.push_back(name);
    co_await NextFrame();
}

Routine ResourceManager::Initialize() {
    // Keeps a repeated call from applying the effects again.
    if (AlreadyInitialized())
        co_return;
    for (const auto& [name, resource] : m_configsByName)
        ApplyResourceEffects(*resource);
    m_initialized = true;
    co_await NextFrame();
}

Routine ResourceManager::Reset(bool initialize) {
    m_effects.RemoveAll();
    co_await Reinitialize(initialize);
}

std::vector<std::shared_ptr<const ResourceConfig>> ResourceManager::resourceConfigs() const {
    return ValuesOf(m_configsByName);
}

// Null for a name without a configuration; the lookups built on it turn that into None, null or
// false.
std::shared_ptr<const ResourceConfig> ResourceManager::GetResourceConfig(const std::string& resourceName) const {
    return ValueOr(m_configsByName, resourceName);
}

GameMode ResourceManager::GetResourceGameMode(const std::string& resourceName) const {
    const auto config = GetResourceConfig(resourceName);
    return config ? config->gameMode : GameMode::None;
}

std::shared_ptr<const ResourceGeneratorConfig>
ResourceManager::GetResourceGeneratorConfig(const std::string& resourceName) const {
    const auto config = GetResourceConfig(resourceName);
    return config ? config->generator : nullptr;
}

bool ResourceManager::HasResourceTag(const std::string& resourceName, std::string_view tag) const {
    const auto config = GetResourceConfig(resourceName);
    return config && config->HasTag(tag);
}

std::vector<std::string> ResourceManager::GetResourceNamesWithTag(std::string_view tag) const {
    std::vector<std::string> names;
    for (const auto& [name, config] : m_configsByName)
        if (!name.empty() && config->HasTag(tag))
            names.push_back(name);
    return names;
}

// A resource configured as Default overrides the mode asked for; any other, known or not, follows
// it. Asked for in UserEvent, a Default resource still comes from the main game's save.
GameMode ResourceManager::ModeOf(const std::string& resourceName, GameMode asked) const {
    return GetResourceGameMode(resourceName) == GameMode::Default ? GameMode::Default : asked;
}

// Rounds down, so a stored 12.7 reads as 12; a missing user or entry reads as 0.
double ResourceManager::GetResourceAmount(const std::string& resourceName, GameMode gameMode) const {
    const auto user = UserManager::instance().GetUser(ModeOf(resourceName, gameMode));
    return user ? NumberPrecisionUtil::Floor(ValueOr(user->resources, resourceName)) : 0;
}

// The name is taken by value, so it stays intact even if a listener alters the string that the
// caller passed.
void ResourceManager::ModifyResourceAmount(std::string resourceName, double resourceDelta, bool isBought,
                                           GameMode gameMode) {
    if (resourceName.empty())
        return Log::Warning("Cannot modify resource amount; resourceName is null or empty.");
    if (resourceDelta == 0)
        return Log::Warning("Cannot modify resource amount; delta is zero.");
    // Must come before the clamp, which lets NaN through because comparisons with NaN are false.
    if (std::isnan(resourceDelta))
        return Log::Error("Cannot modify resource amount; delta of {} is not a number.", resourceName);
    // Everything that the delta reaches ends up in the save, which can hold no infinity.
    resourceDelta = std::clamp(resourceDelta, -DBL_MAX, DBL_MAX);

    // Kept unbounded for the test below. Holding 50 with a change of -80 gives -30: 0 is stored,
    // and the report carries -30 and -80.
    const double amount = GetResourceAmount(resourceName, gameMode) + resourceDelta;
    StoreResourceAmount(resourceName, std::clamp(amount, 0.0, DBL_MAX), gameMode);
    if (amount < 0)
        ReportNegativeAmount(resourceName, amount, resourceDelta);

    CountChange(resourceName, resourceDelta, isBought);
    if (resourceName == ResourceName::PREMIUM)
        UserManager::instance().AddPremiumGameLog(resourceDelta);
    // Raised last, so listeners that read the amount or the statistics find the change included.
    resourceAmountModifiedEvent(resourceName, resourceDelta);
}

void ResourceManager::StoreResourceAmount(const std::string& resourceName, double amount, GameMode gameMode) {
    const auto user = UserManager::instance().GetUser(ModeOf(resourceName, gameMode));
    if (!user)
        return;
    user->resources[resourceName] = amount;
    // A boost's conditions may test the resource's own amount.
    m_effects.Remove(resourceName);
    if (const auto config = GetResourceConfig(resourceName))
        ApplyResourceEffects(*config);
}

// Spending counts only under TrackSpend, and a bought gain without TrackBought counts as earned.
// The statistic gets the size of the change: a tagged -30 adds 30 to Spent.
void ResourceManager::CountChange(const std::string& resourceName, double delta, bool isBought) const {
    if (delta < 0 && !HasResourceTag(resourceName, ResourceTag::TRACK_SPEND))
        return;
    const bool bought = isBought && HasResourceTag(resourceName, ResourceTag::TRACK_BOUGHT);
    const std::string_view kind = delta < 0 ? SPENT : bought ? BOUGHT : EARNED;
    StatisticManager::instance().ModifyStatistic(StatisticOf(resourceName, kind), std::abs(delta),
                                                 ModeOf(resourceName));
}

void ResourceManager::ApplyResourceEffects(const ResourceConfig& config) {
    // The name is also the key by which StoreResourceAmount removes these effects, so the two must
    // stay the same.
    if (!config.effects.empty() && config.IsActive())
        m_effects.Apply(config.name, config.effects, 1);
}

// Works on its own copy, so a listener that edits the caller's amounts cannot disturb the loop.
// The entries are changed one by one, each with its own event, so a listener can see some changed
// and others not yet.
void ResourceManager::ModifyResourceAmounts(ResourceAmounts resourceDeltas, bool subtract, bool isBought,
                                            GameMode gameMode) {
    for (const auto& [name, delta] : resourceDeltas)
        ModifyResourceAmount(name, subtract ? -delta : delta, isBought, gameMode);
}

// Compares with the rounded-down amount: a stored 12.7 does not cover 12.5.
bool ResourceManager::HasResourceAmount(const std::string& resourceName, double resourceAmount) const {
    return resourceAmount <= GetResourceAmount(resourceName);
}

bool ResourceManager::HasResourceAmounts(const ResourceAmounts& resourceAmounts) const {
    return std::all_of(resourceAmounts.begin(), resourceAmounts.end(),
                       [&](const auto& entry) { return HasResourceAmount(entry.first, entry.second); });
}

// Covers the configured resources, with 0 for those the save has no entry for; saved names without
// a configuration are left out.
ResourceAmounts ResourceManager::CloneResources() const {
    ResourceAmounts amounts;
    for (const auto& [name, config] : m_configsByName)
        amounts[name] = GetResourceAmount(name);
    return amounts;
}

void ResourceManager::ResetResourceCounts(const std::vector<std::string>& resourceNames) {
    const auto user = resourceNames.empty() ? nullptr : UserManager::instance().GetUser();
    const auto defaultUser = user ? SessionManager::instance().GetDefaultUser() : nullptr;
    if (!defaultUser)
        return;
    for (const std::string& name : resourceNames) {
        // Resets only resources that the save already holds; one that the default user lacks
        // becomes 0. The value is written in place, so no statistic is counted and no event
        // raised.
        if (name.empty())
            Log::Warning("Cannot reset resource; resourceName is not set");
        else if (double* amount = Lookup(user->resources, name))
            *amount = ValueOr(defaultUser->resources, name);
        else
            Log::Warning("Cannot reset resource for {}; resources does not contains resource name", name);
    }
}

// Adds into the caller's map and returns it for chaining. {Points: 5} plus {Points: 3, Workers: 1}
// gives {Points: 8, Workers: 1}, as a new name starts at 0.
ResourceAmounts& ResourceManager::AccumulateResources(ResourceAmounts& resources, const ResourceAmounts& delta) {
    for (const auto& [name, amount] : delta)
        AccumulateResources(resources, name, amount);
    return resources;
}

ResourceAmounts& ResourceManager::AccumulateResources(ResourceAmounts& resources, const std::string& resourceName,
                                                      double resourceAmount) {
    if (!resourceName.empty())
        resources[resourceName] += resourceAmount;
    return resources;
}

// Asks in the same mode that CountChange writes to; another would miss the recorded totals.
double ResourceManager::GetCareerTotal(const std::string& resourceName, std::string_view kind) const {
    return StatisticManager::instance().GetStatisticCareerValue(StatisticOf(resourceName, kind), ModeOf(resourceName));
}

double ResourceManager::GetResourceCareerEarned(const std::string& resourceName) const {
    return GetCareerTotal(resourceName, EARNED);
}

double ResourceManager::GetResourceCareerBought(const std::string& resourceName) const {
    return GetCareerTotal(resourceName, BOUGHT);
}

double ResourceManager::GetResourceCareerSpent(const std::string& resourceName) const {
    return GetCareerTotal(resourceName, SPENT);
}

// Though const, this adds an entry to the save when `createIfEmpty` is set. The generator is
// shared with the save, so a caller's changes to it land there. Null without a user, or when the
// entry is absent and may not be created.
std::shared_ptr<ResourceGeneratorModel> ResourceManager::GetResourceGenerator(const std::string& resourceName,
                                                                              bool createIfEmpty) const {
    const auto user = UserManager::instance().GetUser();
    if (!user)
        return nullptr;
    if (createIfEmpty && !user->resourceGenerators.contains(resourceName))
        user->resourceGenerators[resourceName] = std::make_shared<ResourceGeneratorModel>();
    return ValueOr(user->resourceGenerators, resourceName);
}

float ResourceManager::GetResourceGeneratorTime(const std::string& resourceName) const {
    const auto generator = GetResourceGenerator(resourceName);
    return generator ? generator->generatorTime : 0;
}

// Reads the trait and not the configuration, whose `bonus` is just the trait's base value. The
// interval below works the same way.
int ResourceManager::GetResourceGeneratorBonus(const std::string& resourceName) const {
    return WholeTraitValue(TraitUtil::GetResourceGeneratorBonusTraitName(resourceName));
}

int ResourceManager::GetResourceGeneratorInterval(const std::string& resourceName) const {
    return WholeTraitValue(TraitUtil::GetResourceGeneratorIntervalTraitName(resourceName));
}
