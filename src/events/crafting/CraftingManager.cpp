/*
 * Loads the crafting configuration of the current game mode, indexes its recipes by name and by
 * type, and turns a request to craft into one transaction. CraftRecipe executes that transaction
 * and QueryCraft only queries it, so both go through the same checks. PreInitialize has to load
 * before it indexes: recipe lookups read the two maps, while other getters read m_config directly.
 * How often a recipe was crafted is kept in UserManager counters, not in this class. Listeners
 * learn of a new craft amount or a finished craft through the two static events.
 */
#include "events/crafting/CraftingManager.h"

#include "events/crafting/views/CraftingDialog.h"

#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE_MANAGER(CraftingManager);

namespace {

constexpr const char* ANALYTICS_TYPE = "EventCrafting";

bool Passes(const Prerequisites& prereqs) {
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

} // namespace

// Clears what an earlier run left, so a load that finds no configuration ends with an empty
// manager and not with another mode's recipes. During the frame between loading and indexing
// m_config may be set while both maps are still empty.
Routine CraftingManager::PreInitialize() {
    m_config.reset();
    m_craftingRecipeConfigsByName.clear();
    m_craftingRecipeConfigsByType.clear();
    m_craftIndex = 0;
    m_craftAmount = craftAmounts[0];
    LoadConfig();
    co_await NextFrame();
    IndexRecipes();
}

Routine CraftingManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine CraftingManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void CraftingManager::LoadConfig() {
    const GameModeRecord& record = GameModeRecord::current();
    // Every mode but the user event falls back to Default here, even one for which nothing is
    // loaded below.
    m_gameMode = record.gameMode == GameMode::UserEvent ? GameMode::UserEvent : GameMode::Default;
    ConfigManager& configs = ConfigManager::instance();
    // A user event that is not activated ends in the warning branch too, and m_config stays null
    // as PreInitialize left it.
    if (record.gameMode == GameMode::Default)
        m_config = configs.GetConfig<CraftingConfig>(ConfigManager::DEFAULT_DIRECTORY, CONFIG_KEY, true);
    else if (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
        m_config = configs.GetEventConfig<CraftingConfig>("crafting");
    else
        Log::Warning("Unable to load config, unsupported game mode: {}", EnumName(record.gameMode));
}

// Clears before the null check, so without a configuration both maps are empty and lookups find
// nothing.
void CraftingManager::IndexRecipes() {
    m_craftingRecipeConfigsByName.clear();
    m_craftingRecipeConfigsByType.clear();
    if (!m_config)
        return;
    for (const auto& recipe : m_config->recipes) {
        if (!recipe)
            continue;
        // Names are unique within a configuration; should two share one, the first is the one found by name.
        m_craftingRecipeConfigsByName.emplace(recipe->name, recipe);
        // The list by type takes each recipe, including one whose repeated name the map above
        // turned away.
        m_craftingRecipeConfigsByType[recipe->recipeType].push_back(recipe);
    }
}

bool CraftingManager::IsEnabled() const {
    return m_config && Passes(m_config->prereqs);
}

// Null for an empty name, a missing configuration or an unknown name. suppressDebugLog silences
// only the last of these; the first two warn regardless.
std::shared_ptr<CraftingRecipeConfig> CraftingManager::GetCraftingRecipeConfig(const std::string& name,
                                                                               bool suppressDebugLog) const {
    if (name.empty()) {
        Log::Warning("{}: Invalid recipe name", className());
        return nullptr;
    }
    if (!m_config) {
        Log::Warning("{}: Crafting recipe configs are null.", className());
        return nullptr;
    }
    const auto found = m_craftingRecipeConfigsByName.find(name);
    if (found == m_craftingRecipeConfigsByName.end()) {
        if (!suppressDebugLog)
            Log::Warning("{}: Cannot find crafting recipe config for {}.", className(), name);
        return nullptr;
    }
    return found->second;
}

// The pointer leads into the map itself, so it must not be kept across a reset, which clears the
// map.
const std::vector<std::shared_ptr<CraftingRecipeConfig>>*
CraftingManager::GetRecipieConfigsInType(CraftRecipeType type) const {
    const auto found = m_craftingRecipeConfigsByType.find(type);
    return found == m_craftingRecipeConfigsByType.end() ? nullptr : &found->second;
}

// The recipe's name is part of the stored key, so a renamed recipe no longer finds its old count.
std::string CraftingManager::GetCraftingCounterKey(const std::string& name) {
    return COUNTER_PREFIX + name;
}

int CraftingManager::GetCraftingRecipeCounter(const std::string& name) const {
    return UserManager::instance().GetCounter(GetCraftingCounterKey(name));
}

// Writes back the sum without a clamp: a delta of 5 on a count of 3 stores 8.
void CraftingManager::ModifyCraftingRecipeCounter(const std::string& name, int delta) {
    UserManager::instance().SetCounter(GetCraftingCounterKey(name), GetCraftingRecipeCounter(name) + delta);
}

// Builds the craft without executing it. The lambdas hold their own shares of the recipe and the
// analytics, but the one given to Record captures this, so the manager must outlive the
// transaction.
Transaction CraftingManager::CraftTransaction(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count,
                                              std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> analytics) {
    Transaction craft(CRAFT_TRANSACTION, m_gameMode);
    // CraftRecipe looks up the key "reason" for its log line, so the two have to agree.
    const auto unavailable = [](std::string reason) { return Refusal{"CraftUnavailable", {{"reason", reason}}}; };
    if (!recipe) {
        // A null recipe still gives a transaction, one whose check refuses, so callers handle it
        // like any other refusal. Returning here also keeps the code below from dereferencing
        // null.
        craft.Require([=] { return std::optional(unavailable("Unable to craft recipe, recipe is null.")); });
        return craft;
    }
    craft.Require([=]() -> std::optional<Refusal> {
        if (!recipe->CheckPrerequisites())
            return unavailable("Unable to craft recipe, recipe is not active.");
        // This also refuses CRAFT_MAX, which is -1: callers have to turn it into a real number of
        // crafts first.
        if (count < 1)
            return unavailable("Unable to craft recipe, count is <= 0.");
        // The count is not trimmed: with 3 tiers left, a request for 5 is refused as a whole.
        if (count > recipe->TiersLeft())
            return unavailable("Unable to craft recipe, count is beyond the tiers left.");
        return std::nullopt;
    });
    // Price and reward are both known before anything is paid: a recipe that cannot tell either takes nothing.
    const std::optional<Costs> price = count >= 1 ? recipe->GetCosts(count) : std::nullopt;
    const auto rewards = count >= 1 ? recipe->GetRewardsForCrafts(count) : std::nullopt;
    // Pay and Grant below are skipped when their value is absent, so without this check a craft
    // could go through unpaid or unrewarded.
    craft.Require([=]() -> std::optional<Refusal> {
        if (!price)
            return unavailable("Unable to craft recipe, its price cannot be computed.");
        if (!rewards)
            return unavailable("Unable to craft recipe, its rewards cannot be computed.");
        return std::nullopt;
    });
    if (price)
        craft.Pay(*price, 1);
    if (rewards)
        for (const auto& [list, crafts] : *rewards)
            craft.Grant(*list, crafts, true, nullptr, 0);
    const std::string name = recipe->name;
    // The counter rises by the whole count at once, while the report raises the event with the
    // name alone: 50 crafts add 50 in a single step.
    craft.Record([this, name, count] { ModifyCraftingRecipeCounter(name, count); })
        .Report([name, analytics](const TransactionOutcome&) {
            if (analytics)
                Vazorodo::AnalyticsHelper::TrackEvent(*analytics);
            recipeCraftedCallbacks.Raise(name);
        })
        // Crafts come one after another: the next save takes them.
        .Save(SavePolicy::Queued);
    return craft;
}

std::optional<Refusal> CraftingManager::QueryCraft(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count) {
    return CraftTransaction(recipe, count, nullptr).Query();
}

int CraftingManager::CraftRecipe(const std::shared_ptr<CraftingRecipeConfig>& recipe, int count) {
    // Made before anything is paid, so that it sees what the player held before.
    std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> analytics;
    const GameModeRecord& record = GameModeRecord::current();
    // The recipe is tested here because CraftTransaction, which refuses a null one, runs only
    // afterwards.
    if (recipe && record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
        analytics = std::make_shared<Vazorodo::EconomyAnalyticsEvent>(
            ANALYTICS_TYPE, fmt::format("{} {}", recipe->name, count), record.activatedScheduleName);
    const TransactionOutcome outcome = CraftTransaction(recipe, count, analytics).Execute();
    if (outcome.refusal) {
        const std::string* reason = Lookup(outcome.refusal->replacements, "reason");
        // The fallback text is for a refusal that carries no reason, unlike those built in
        // CraftTransaction.
        Log::Warning("{}: {}", className(), reason ? *reason : "Unable to cover recipe costs.");
        return 0;
    }
    return count;
}

// With maxTiers at 10, a count of 9 gives false and 10 gives true. A recipe without a limit or an
// unknown name gives false.
bool CraftingManager::IsCraftingRecipeMaxOut(const std::string& name) const {
    const auto recipe = GetCraftingRecipeConfig(name, true);
    return recipe && recipe->HasLimit() && GetCraftingRecipeCounter(name) >= recipe->maxTiers;
}

// From the last index, 5, the step gives (5 + 1) % 6 = 0, which is 1 craft again. The amount is
// set before the event is raised, so listeners that read it get the new one.
void CraftingManager::IncrementCraftAmount() {
    m_craftIndex = (m_craftIndex + 1) % static_cast<int>(craftAmounts.size());
    m_craftAmount = craftAmounts[m_craftIndex];
    craftAmountUpdatedCallbacks.Raise();
}

std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> CraftingManager::GetEnableCraftResources() const {
    if (!m_config)
        return nullptr;
    auto enabled = std::make_shared<std::vector<std::shared_ptr<CraftResourceConfig>>>();
    for (const auto& resource : m_config->craftOrder)
        if (resource && !resource->resource.empty() && Passes(resource->prereqs))
            enabled->push_back(resource);
    return enabled->empty() ? nullptr : enabled;
}

// One passing entry of the type is enough. Entries without a resource name count here, though
// GetEnableCraftResources leaves them out.
bool CraftingManager::IsCraftRecipeTypeEnabled(CraftRecipeType type) const {
    if (type == CraftRecipeType::None || !m_config)
        return false;
    for (const auto& resource : m_config->craftOrder)
        if (resource && resource->craftRecipeType == type && Passes(resource->prereqs))
            return true;
    return false;
}

// Prerequisites play no part: a resource whose conditions fail still gives its type. The first
// match in craftOrder wins.
CraftRecipeType CraftingManager::GetCraftResourceType(const std::string& resourceName) const {
    if (resourceName.empty() || !m_config)
        return CraftRecipeType::None;
    for (const auto& resource : m_config->craftOrder)
        if (resource && resource->resource == resourceName)
            return resource->craftRecipeType;
    return CraftRecipeType::None;
}

std::shared_ptr<NarratorPanel::Options> CraftingManager::GetConfirmMaxCraftNarratorOptions() const {
    return m_config ? m_config->narrator : nullptr;
}

// EventCraftingDialog takes the empty name as having no gacha box.
std::string CraftingManager::GetLootBoxName() const {
    return m_config ? m_config->lootBoxName : std::string();
}

// The getter and its setter must name the same tag and mode, or a stored choice would not be found
// again.
std::string CraftingManager::GetCraftingRatingFilter() const {
    return UserManager::instance().GetTag(CRAFTING_RATING_FILTER_TAG, GameMode::Default, CRAFTING_RATING_VALUE_DEFAULT);
}

void CraftingManager::SetCraftingRatingNameFilter(const std::string& value) {
    UserManager::instance().SetTag(CRAFTING_RATING_FILTER_TAG, value, GameMode::Default);
}

std::string CraftingManager::GetCraftingPlanFilter() const {
    return UserManager::instance().GetTag(CRAFTING_PLAN_FILTER_TAG, GameMode::Default, CRAFTING_PLAN_VALUE_DEFAULT);
}

void CraftingManager::SetCraftingPlanNameFilter(const std::string& value) {
    UserManager::instance().SetTag(CRAFTING_PLAN_FILTER_TAG, value, GameMode::Default);
}

Node* CraftingManager::GetAvailableTradeButtonForRecipe(CraftRecipeType type) {
    const auto* dialog = dynamic_cast<const CraftingDialog*>(ViewManager::instance().activeDialog());
    return dialog ? dialog->GetAvailableTradeButtonForRecipe(type) : nullptr;
}
