// The lifecycle, the active level, its cycles and its production bonus.
#include "progression/prestige/PrestigeManager.h"

#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "production/boosts/EffectManager.h"
#include "production/boosts/TraitEffects.h"
#include "production/idle/IdleManager.h"
#include "progression/prestige/views/PrestigeTransitionDialog.h"
#include "state/models/PrestigeModel.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

DESCRIBE_MANAGER(PrestigeManager);

namespace {

// A missing level, a missing world and a season outside 0 to 3 all end as 4: season 2 stays 2,
// while -1 and 7 both become 4.
int TerrainOf(const std::shared_ptr<const PrestigeLevelConfig>& level) {
    constexpr int NONE = PrestigeManager::EMPTY_SEASON_DRESSING;
    const int season = level && level->world ? level->world->season : NONE;
    return season >= 0 && season < NONE ? season : NONE;
}

} // namespace

void PrestigeManager::OnCreate() {
    Listen(ViewManager::onShowLoadingPanel, &PrestigeManager::DisplayTransitionDialog);
    Listen(IdleManager::onOfferingAbsenceEarnings, &PrestigeManager::LeaveOutWhatTheResetTakes);
}

void PrestigeManager::DisplayTransitionDialog() {
    if (GameManager::CurrentMode() == GameMode::Default)
        DialogHelper::DisplayPrestigeTransitionDialog(GetTotalPrestigeLevel(), true);
}

GameMode PrestigeManager::gameMode() const {
    return m_gameMode != GameMode::None ? m_gameMode : GameModeRecord::current().gameMode;
}

Routine PrestigeManager::PreInitialize() {
    ConfigManager& configs = ConfigManager::instance();
    // An undecided answer about the event configuration counts as no and leads to the general one.
    m_config = UsesEventConfig().value_or(false) ? configs.GetEventConfig<PrestigeConfig>("prestige")
                                                 : configs.GetConfig<PrestigeConfig>();
    // Noted together with the configuration, so that gameMode() keeps answering for what is loaded
    // here even if the current record moves on.
    m_gameMode = GameModeRecord::current().gameMode;
    // Has to follow the loading of m_config: the level is read through IsEnabled(), which is false
    // without it. With no configuration this clears the level and the investments.
    SelectActiveLevel();
    if (!m_config)
        co_return StopAllRoutines();
    co_await NextFrame();
}

void PrestigeManager::SelectActiveLevel() {
    m_activeLevelConfig = GetLevelConfig(GetTotalPrestigeLevel());
    // Picked from the level set just above, for the cycle of this moment. Level 0, or one past the
    // last, leaves a null level and an empty list.
    m_activeInvestments = GetActiveInvestmentConfigs();
}

Routine PrestigeManager::Initialize() {
    if (m_initialized)
        co_return Log::Warning("{} is alread initialized.", className());
    // A restart of the session may have brought another save.
    SelectActiveLevel();
    if (m_activeLevelConfig) {
        // Needs a level that is set, as it reads m_activeLevelConfig unchecked.
        ApplyActiveEffects();
        // The saved flag follows the level. A flag still up on a level that is no soft wall means
        // that the exit is outstanding, so it is started here.
        if (m_activeLevelConfig->isSoftWall)
            SetSoftWallActive(true);
        else if (IsSoftWallActive())
            DeactivateSoftWall();
        PruneQuestTrophyModels();
    } else if (IsEnabled()) {
        Log::Warning("Cannot apply active prestige effects; activeLevelConfig is not set for prestige level {}.",
                     GetTotalPrestigeLevel());
    }
    m_initialized = true;
    co_await NextFrame();
}

Routine PrestigeManager::Reset(bool initialize) {
    m_reset.Stop();
    // Lowered by hand because the routine was stopped midway: left up, the flag would hold the
    // cycle's remaining time at 0 and have further resets refused.
    m_resetting = false;
    // Taken off before the restart, since Initialize() applies the effects again and both sets
    // would otherwise be in force.
    RemoveActiveEffects();
    co_await Reinitialize(initialize);
}

void PrestigeManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady())
        return;
    if (m_cycleRefresh.Every(UPDATE_INTERVAL))
        RefreshCycle();
}

bool PrestigeManager::IsEnabled() const {
    return m_config && PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

// Hands out the live record, so callers change the save through it. The first call for a user
// without one creates it, even though the method is const; null means that the feature is off or
// no user is set.
std::shared_ptr<PrestigeModel> PrestigeManager::GetPrestigeModel() const {
    if (!IsEnabled())
        return nullptr;
    const auto user = UserManager::instance().GetUser();
    if (!user) {
        Log::Warning("Failed to get PrestigeModel; user is not set");
        return nullptr;
    }
    if (!user->prestigeModel)
        user->prestigeModel = std::make_shared<PrestigeModel>();
    return user->prestigeModel;
}

int PrestigeManager::GetTotalPrestigeLevel() const {
    const auto model = GetPrestigeModel();
    return model ? model->prestigeLevel : 0;
}

const PrestigeLevelConfigs& PrestigeManager::GetPrestigeLevelConfigs() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const PrestigeLevelConfigs NO_LEVELS;
    return m_config ? m_config->GetPrestigeLevelConfigs() : NO_LEVELS;
}

std::shared_ptr<const PrestigeLevelConfig> PrestigeManager::GetLevelConfig(int level) const {
    // Levels count from 1 and the list from 0, so level 1 is entry 0. Level 0, a player who has
    // not prestiged yet, has no configuration.
    return level >= 1 && level <= GetMaxLevels() ? GetPrestigeLevelConfigs()[level - 1] : nullptr;
}

std::string PrestigeManager::GetTrackedResourceName() const {
    return m_config ? m_config->resourceTarget : std::string();
}

std::string PrestigeManager::GetTrackedResourceShopCategoryName() const {
    return m_config ? m_config->resourceTargetShopCategory : std::string();
}

// Without an active level the cap is INT_MAX, which no worker level exceeds; IsMaxWorkerLevel()
// agrees by answering false.
int PrestigeManager::GetActiveLevelWorkerCap() const {
    return m_activeLevelConfig ? m_activeLevelConfig->maxWorkerLevel : INT_MAX;
}

bool PrestigeManager::IsMaxWorkerLevel(int level) const {
    return m_activeLevelConfig && level >= m_activeLevelConfig->maxWorkerLevel;
}

// A target of -1 stands for none. With a target of 3, the answer is true from the third claimed
// quest onwards.
bool PrestigeManager::IsImprovementTargetQuest(int claimedQuestCount) const {
    return m_activeLevelConfig && m_activeLevelConfig->improvementTargetQuest != -1 &&
           claimedQuestCount >= m_activeLevelConfig->improvementTargetQuest;
}

int PrestigeManager::GetCurrentTerrain() const {
    return TerrainOf(m_activeLevelConfig);
}

int PrestigeManager::GetLevelTerrain(int level) const {
    return TerrainOf(GetLevelConfig(level));
}

std::string PrestigeManager::GetActiveConfigBoardName() const {
    // A cycle's own board takes precedence; one that names none shares the board of its level.
    if (const auto cycle = GetCurrentCycleConfig(); cycle && !cycle->boardPrefabName.empty())
        return cycle->boardPrefabName;
    return m_activeLevelConfig ? m_activeLevelConfig->boardPrefabName : std::string();
}

int PrestigeManager::GetPrestigeCycle() const {
    const auto model = GetPrestigeModel();
    return model ? model->cycle : 1;
}

std::shared_ptr<const PrestigeCycleConfig> PrestigeManager::GetCurrentCycleConfig() const {
    return m_activeLevelConfig ? m_activeLevelConfig->GetCycleConfig(GetPrestigeCycle()) : nullptr;
}

int PrestigeManager::GetCyclePeriod(int cycle) const {
    const auto cycleConfig = m_activeLevelConfig ? m_activeLevelConfig->GetCycleConfig(cycle) : nullptr;
    return cycleConfig ? cycleConfig->cyclePeriod : 0;
}

std::string PrestigeManager::GetCycleTimerKey(int cycle) const {
    // Level 5 in cycle 2 gives PrestigeCycleStartTimestamp_5_2. The level comes from the saved
    // record, so the same cycle number has a separate timer on each level, and a key built after
    // the level moved is a different one.
    return fmt::format("{}{}_{}", PRESTIGE_CYCLE_START_TIMESTAMP, GetTotalPrestigeLevel(), cycle);
}

int PrestigeManager::GetCycleStartTimestamp(int cycle) const {
    return UserManager::instance().GetTimer(GetCycleTimerKey(cycle));
}

void PrestigeManager::SetCycleStartTimestamp(int cycle, int time) {
    UserManager::instance().SetTimer(GetCycleTimerKey(cycle), time);
}

int PrestigeManager::GetCurrentCycleTimeRemaining() const {
    // Keeps a running reset from being taken for a cycle that is over, which callers recognise by
    // a negative value.
    if (m_resetting)
        return 0;
    const int cycle = GetPrestigeCycle();
    const int64_t now = TimeManager::instance().GetServerTime();
    // A start ahead of now was saved before the device's clock was set back: the cycle counts from now, and so never
    // has more than its period left.
    return TimeUtil::ClampSeconds(std::min<int64_t>(GetCycleStartTimestamp(cycle), now) + GetCyclePeriod(cycle) - now);
}

bool PrestigeManager::IsResetDue() const {
    // The flag is asked first because the remaining time reads 0 during a reset. A start of 0 is
    // excluded since an unstarted cycle would otherwise seem to have run out long ago.
    return m_resetting || (ActiveLevelHasCycles() && GetCycleStartTimestamp(GetPrestigeCycle()) != 0 &&
                           GetCurrentCycleTimeRemaining() < 0);
}

void PrestigeManager::RefreshCycle() {
    if (!ActiveLevelHasCycles())
        return;
    const int cycle = GetPrestigeCycle();
    const int now = TimeManager::instance().GetServerTime();
    // Goes before the check below, which would see an unstarted cycle as expired. A start in the
    // future is written back as now, so that the clock really runs instead of showing a full
    // period on every call.
    if (const int start = GetCycleStartTimestamp(cycle); start == 0 || start > now)
        SetCycleStartTimestamp(cycle, now);
    // Exactly 0 still belongs to the cycle: started at 1000 with a period of 600, it is over at
    // 1601.
    if (GetCurrentCycleTimeRemaining() < 0)
        StartNextCycle();
}

// Counts the cycles of the active configuration but builds the keys from the saved level, so it
// clears the right timers only while the two agree, before the level moves.
void PrestigeManager::ResetCycles() {
    if (m_activeLevelConfig)
        for (int cycle = 1; cycle <= std::ssize(m_activeLevelConfig->prestigeCycleConfigs); ++cycle)
            SetCycleStartTimestamp(cycle, 0);
}

void PrestigeManager::UpdatePrestigeCycle() {
    // Moves the saved cycle number alone; the new cycle's timer is left to RefreshCycle(), and
    // m_activeInvestments stays as it was until SelectActiveLevel() runs again.
    if (const auto model = GetPrestigeModel(); model && ActiveLevelHasCycles())
        model->UpdateCycle(m_activeLevelConfig->GetNextCycle(model->cycle));
}

int PrestigeManager::GetMaxSoftwallLevel() const {
    // Searched from the top, so the first hit is the highest: with soft walls at 3 and 7 the
    // answer is 7.
    for (int level = GetMaxLevels(); level >= 1; --level)
        if (const auto levelConfig = GetLevelConfig(level); levelConfig && levelConfig->isSoftWall)
            return level;
    return -1;
}

bool PrestigeManager::IsSoftWallActive() const {
    const auto model = GetPrestigeModel();
    return model && model->softWallActive;
}

void PrestigeManager::SetSoftWallActive(bool active) {
    if (const auto model = GetPrestigeModel())
        model->softWallActive = active;
}

float PrestigeManager::GetProductionBonus() const {
    const auto model = GetPrestigeModel();
    return model ? model->productionBonus : 0;
}

float PrestigeManager::GetNextProductionBonus() const {
    const auto model = GetPrestigeModel();
    return model ? model->productionBonus + model->productionBonusPending : 0;
}

void PrestigeManager::UpdateProductionBonus(float delta) {
    if (const auto model = GetPrestigeModel())
        model->UpdateProductionBonus(delta);
}

float PrestigeManager::GetTotalProductionMultiplier() const {
    const auto& level = m_activeLevelConfig;
    // A level without a positive bonus and district multiplier has a neutral 1, so production is
    // not scaled down to 0.
    if (!level || level->productionBonus <= 0 || level->districtProductionMultiplier <= 0)
        return 1;
    // The saved bonus is added before the district multiplier applies: a level bonus of 2, a saved
    // 0.5 and a multiplier of 3 give 7.5. The pending bonus is left out.
    return (level->productionBonus + GetProductionBonus()) * level->districtProductionMultiplier;
}

void PrestigeManager::ApplyActiveEffects() {
    if (m_activeLevelConfig->productionBonus <= 0)
        return;
    for (const std::string& investmentName : m_activeLevelConfig->GetInvestmentNames()) {
        if (investmentName.empty())
            continue;
        for (const char* traitPrefix : {"InvestmentSpeed_", "InvestmentCapacity_"}) {
            const auto effect = std::make_shared<MultiplyTraitEffect>();
            effect->trait = traitPrefix + investmentName;
            // Worked out at this moment, so a bonus that changes later reaches the investments
            // when the effects are next applied.
            effect->multiple = GetTotalProductionMultiplier();
            // The applicator is kept because RemoveActiveEffects() needs it to undo the effect; a
            // null one leaves nothing to undo.
            if (auto applicator = EffectManager::instance().ApplyEffect(effect, "Prestige_" + effect->trait, 1, false))
                m_activeEffectApplicators.push_back(std::move(applicator));
        }
    }
}

void PrestigeManager::RemoveActiveEffects() {
    // The list is emptied before the loop runs over its old contents, so a second call finds
    // nothing and no effect is removed twice.
    for (const auto& applicator : std::exchange(m_activeEffectApplicators, {}))
        EffectManager::instance().RemoveEffect(applicator);
}
