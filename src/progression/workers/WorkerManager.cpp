// Loading, and what the configuration says of each worker.
#include "progression/workers/WorkerManager.h"

#include "content/bundles/AssetBundleManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/util/ColorUtil.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE_MANAGER(WorkerManager);

namespace {

// Copies pointers, not workers, and keeps their load order. The test gets a dereferenced pointer,
// so the list must hold no nulls; AddWorkerConfigs sees to that.
template <class Test>
WorkerConfigs Filtered(const WorkerConfigs& workers, Test test) {
    WorkerConfigs kept;
    std::ranges::copy_if(workers, std::back_inserter(kept), [&](const auto& worker) { return test(*worker); });
    return kept;
}

} // namespace

// Rebuilds the worker list over several frames. Until it ends, lookups find only the files read so
// far.
Routine WorkerManager::PreInitialize() {
    m_workerConfigs.clear();
    m_workerConfigsByName.clear();
    // Only MapWorkersToInvestments fills this again, so workers have no assigned investment until
    // Initialize has run.
    m_workerNameToInvestmentName.clear();
    // A mode that has no configuration keeps the one held.
    if (UsesEventConfig().has_value()) {
        // The mode is stored together with its configuration, so when the old configuration is
        // kept, gameMode() goes on naming the mode it was loaded for.
        m_config = LoadConfigForMode<WorkersConfig>("workers");
        m_gameMode = GameModeRecord::current().gameMode;
    }
    // The local copy keeps the loop below on one configuration, even if the member is reassigned
    // while this routine waits for a frame.
    const auto config = m_config;
    if (!config)
        co_return StopAllRoutines();
    co_await NextFrame();

    for (const auto& [fileName, needsBundles] : config->workerFileNames) {
        // A skipped file is not tried again here; its workers stay unknown until this routine runs
        // with the bundles loaded.
        if (needsBundles && !AssetBundleManager::instance().AreAllBundlesLoaded()) {
            Log::Info("Skipping workers file \"{}\" because asset bundles are not loaded.", fileName);
        } else if (const auto workers = ConfigManager::instance().GetConfig<std::vector<std::shared_ptr<WorkerConfig>>>(
                       "config/workers", fileName)) {
            // The range constructor builds a new vector because the loaded pointers are to mutable
            // workers, while the manager holds them as const.
            AddWorkerConfigs({workers->begin(), workers->end()});
            co_await NextFrame();
        } else {
            // One unreadable file does not stop the others from loading.
            Log::Error("Unable to load worker config file {}.", fileName);
        }
    }
    if (config->levels)
        config->levels->PreInitialize();
    co_await NextFrame();
}

GameMode WorkerManager::gameMode() const {
    return m_gameMode != GameMode::None ? m_gameMode : GameModeRecord::current().gameMode;
}

void WorkerManager::AddWorkerConfigs(const WorkerConfigs& workerConfigs) {
    for (const auto& worker : workerConfigs) {
        if (!worker)
            continue;
        // A duplicate name stays in this list, but the map keeps the first worker. Filtering by
        // rarity or gender can thus return both, while a lookup by name finds only the first.
        m_workerConfigs.push_back(worker);
        if (!m_workerConfigsByName.emplace(worker->name, worker).second)
            Log::Warning("Duplicate worker {}", worker->name);
    }
}

Routine WorkerManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    // Reads the investments as they stand now, so the investment manager must already hold its
    // configurations.
    MapWorkersToInvestments();
    co_await NextFrame();
}

void WorkerManager::MapWorkersToInvestments() {
    m_workerNameToInvestmentName.clear();
    for (const auto& [investmentName, investment] : InvestmentManager::instance().investmentConfigsByName()) {
        if (investmentName.empty())
            continue;
        for (const std::string& workerName : investment->workers) {
            if (workerName.empty())
                continue;
            // A worker serves one investment, and the first to claim it wins. If "Farm" and then
            // "Mine" list "Ann", she stays with "Farm" and the second claim is logged. Which comes
            // first depends on the iteration order of the investment map.
            const auto [entry, added] = m_workerNameToInvestmentName.emplace(workerName, investmentName);
            if (!added)
                Log::Error("Cannot map worker to investment {}; {} is already mapped to {}", investmentName, workerName,
                           entry->second);
        }
    }
}

Routine WorkerManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

std::shared_ptr<const WorkerConfig> WorkerManager::GetWorkerConfig(const std::string& workerName,
                                                                   bool suppressDebugLog) const {
    // An empty name is warned about even when the caller suppresses the log; the flag covers only
    // names that are not found.
    if (workerName.empty()) {
        Log::Warning("Invalid worker name");
        return nullptr;
    }
    const auto worker = ValueOr(m_workerConfigsByName, workerName);
    if (!worker && !suppressDebugLog)
        Log::Warning("Cannot find worker config for {}.", workerName);
    return worker;
}

WorkerConfigs WorkerManager::GetWorkerConfigsByRarity(WorkerRarity rarity) const {
    return Filtered(m_workerConfigs, [&](const WorkerConfig& worker) { return worker.rarity == rarity; });
}

WorkerConfigs WorkerManager::GetWorkerConfigsByGender(WorkerGender gender) const {
    return Filtered(m_workerConfigs, [&](const WorkerConfig& worker) { return worker.gender == gender; });
}

WorkerRarity WorkerManager::GetWorkerRarity(const std::string& workerName, bool suppressLog) const {
    const auto worker = GetWorkerConfig(workerName, suppressLog);
    return worker ? worker->rarity : WorkerRarity::None;
}

WorkerGender WorkerManager::GetWorkerGender(const std::string& workerName) const {
    const auto worker = GetWorkerConfig(workerName);
    return worker ? worker->gender : WorkerGender::None;
}

std::vector<std::string> WorkerManager::GetWorkerTags(const std::string& workerName) const {
    const auto worker = GetWorkerConfig(workerName);
    return worker ? worker->tags : std::vector<std::string>();
}

bool WorkerManager::DoesWorkerHaveTag(const std::string& workerName, const std::string& tag) const {
    // An unknown worker has an empty tag list, so the answer is false.
    return Contains(GetWorkerTags(workerName), tag);
}

std::string WorkerManager::GetWorkerId(const std::string& workerName) const {
    const auto worker = GetWorkerConfig(workerName);
    return worker ? worker->id : std::string();
}

std::string WorkerManager::GetAssignedInvestmentName(const std::string& workerName) const {
    return ValueOr(m_workerNameToInvestmentName, workerName);
}

int WorkerManager::GetWorkerAutomationLevel(const std::string& workerName) const {
    // Goes from worker to investment to that investment's active automation; with no automation
    // the level is 0.
    const auto automation =
        PrestigeManager::instance().GetActiveInvestmentAutomationConfig(GetAssignedInvestmentName(workerName));
    return automation ? automation->GetWorkerLevel(workerName) : 0;
}

Color WorkerManager::GetRarityColor(WorkerRarity rarity) const {
    const std::string text = m_config ? ValueOr(m_config->rarityColors, rarity) : std::string();
    // The bool from starts_with serves as the offset: "#FFAA00" is cut from 1 and "FFAA00" from 0,
    // so both give "FFAA00". A rarity without a colour is fully transparent.
    return text.empty() ? Color::Clear() : ColorUtil::HexToColor(text.substr(text.starts_with('#')));
}

Color WorkerManager::lockedWorkerColor() const {
    // A tint alpha of 0.4 gives a shade of 0.6, an opaque grey; a higher alpha makes it darker.
    const float shade = 1 - GetLockedWorkerTintAlpha();
    return {shade, shade, shade, 1};
}

const WorkerLevelsConfig& WorkerManager::levels() const {
    // Static, so that the returned reference stays valid when there is no configuration or it has
    // no levels.
    static const WorkerLevelsConfig NO_LEVELS;
    return m_config && m_config->levels ? *m_config->levels : NO_LEVELS;
}

int WorkerManager::GetLevelCap() const {
    // The lower limit wins: a prestige cap of 50 with a highest level of 40 gives 40.
    return std::min(PrestigeManager::instance().GetActiveLevelWorkerCap(), GetMaxLevel());
}
