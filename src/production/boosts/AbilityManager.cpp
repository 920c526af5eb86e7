/*
 * Runs timed boosts. Their times and stack counts live in the user's records, while
 * `m_appliedAbilities` holds the effects that are on now. `ActivateAbility` checks the cooldown,
 * moves the record's times on through `AdvanceTimes`, then applies the effects if they are not on
 * yet. `OnUpdate` takes off the effects of abilities whose time is over but leaves their records,
 * since the cooldown counts from the end time. `Initialize` needs the configs from `PreInitialize`
 * and applies the effects again for records with time left.
 */
#include "production/boosts/AbilityManager.h"

#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "production/boosts/EffectManager.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(AbilityManager);

namespace {

/// Wide, so that no sum of times wraps around.
int64_t Now() {
    return TimeManager::instance().GetServerTime();
}

// A null record gives `Value{}`: 0, false or an empty list. The member is returned by value, so
// the record may be a temporary pointer that is gone after the call.
template <class Pointer, class Record, class Value>
Value MemberOrZero(const Pointer& record, Value Record::* member) {
    return record ? (*record).*member : Value{};
}

} // namespace

Routine AbilityManager::PreInitialize() {
    // Cleared first, so that a repeated run keeps nothing of the config loaded before.
    m_abilityConfigsByName.clear();
    m_abilityConfigsByCategory.clear();
    m_config = LoadConfigForMode<AbilitiesConfig>("abilities");
    if (!m_config)
        co_return Abort("Unable to load abilities config.");

    for (const auto& ability : m_config->abilities) {
        if (!ability)
            continue;
        // `emplace` does not overwrite, so the first config of a name is the one found by that
        // name.
        if (!m_abilityConfigsByName.emplace(ability->name, ability).second)
            Log::Warning("Duplicate ability name {}", ability->name);
        if (!ability->category.empty())
            m_abilityConfigsByCategory[ability->category].push_back(ability);
    }
    co_await NextFrame();
}

Routine AbilityManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // The time left is tested before the config is looked up, so ended records log no warning. An
    // `Effects` ability saved with a count of 3 comes back with 3; other types come back with 1.
    if (const auto* records = GetAbilities()) {
        for (const auto& [name, record] : *records)
            if (const auto ability = GetDurationRemaining(name) > 0 ? GetAbilityConfig(name) : nullptr)
                ApplyAbility(name, ability->stackType() == AbilityStackType::Effects ? record->effectsStackCount : 1);
    }
    m_initialized = true;
    co_await NextFrame();
}

Routine AbilityManager::Reset(bool initialize) {
    // The old effects must be off first, since `ApplyAbility` turns down an ability that still
    // counts as applied.
    RemoveAllAbilities();
    co_await Reinitialize(initialize);
}

void AbilityManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady())
        return;
    // Effects may therefore stay on for about one interval past their end.
    if (!m_expiry.Every(UPDATE_INTERVAL))
        return;
    RemoveExpiredAbilities();
}

void AbilityManager::RemoveExpiredAbilities() {
    // `RemoveAbility` erases from the map walked here, so the names are gathered first. The event
    // follows the removal: a listener finds the ability off and may activate it again without
    // disturbing the second loop.
    std::vector<std::string> expired;
    for (const auto& [name, effects] : m_appliedAbilities)
        if (GetDurationRemaining(name) == 0)
            expired.push_back(name);
    for (const std::string& name : expired) {
        RemoveAbility(name);
        abilityExpiredEvent(name);
    }
}

AbilityManager::AbilityConfigs AbilityManager::GetAbilityConfigs() const {
    if (!m_config)
        Log::Warning("Config is not set.");
    // Null entries of the config are passed on, so callers must test each pointer.
    const auto abilities = MemberOrZero(m_config, &AbilitiesConfig::abilities);
    return {abilities.begin(), abilities.end()};
}

std::shared_ptr<const AbilityConfig> AbilityManager::GetAbilityConfig(const std::string& name) const {
    auto ability = ValueOr(m_abilityConfigsByName, name);
    if (!ability)
        Log::Warning("Cannot find ability config for {}.", name);
    return ability;
}

int AbilityManager::GetCooldown(const std::string& name) const {
    return MemberOrZero(GetAbilityConfig(name), &AbilityConfig::cooldown);
}

int AbilityManager::GetAbilityResetWindow(const std::string& name) const {
    return MemberOrZero(GetAbilityConfig(name), &AbilityConfig::maxDurationResetWindow);
}

// An unknown name gives `None`, while a known ability with no `stack` set gives `Duration`.
AbilityStackType AbilityManager::GetAbilityStackType(const std::string& name) const {
    const auto ability = GetAbilityConfig(name);
    return ability ? ability->stackType() : AbilityStackType::None;
}

bool AbilityManager::IsPermanentAbility(const std::string& name) const {
    return MemberOrZero(GetAbilityConfig(name), &AbilityConfig::permanent);
}

// 0 means an unknown ability and INT_MAX means no limit, so sums with this value need 64 bits.
int AbilityManager::GetMaxDuration(const std::string& name) const {
    const auto ability = GetAbilityConfig(name);
    if (!ability)
        return 0;
    return ability->maxDuration > 0 ? ability->maxDuration : INT_MAX;
}

// Points at the user's own map, so changes made through it change the user's records. Null when
// there is no user.
StringMap<std::shared_ptr<AbilityModel>>* AbilityManager::GetAbilities() const {
    const auto user = UserManager::instance().GetUser();
    return user ? &user->abilities : nullptr;
}

// A created record goes into the map at once. The map keeps ownership, so the pointer must not be
// used after the record is erased.
AbilityModel* AbilityManager::GetAbility(const std::string& name, bool createIfEmpty) const {
    auto* records = GetAbilities();
    if (!records)
        return nullptr;
    auto record = ValueOr(*records, name);
    if (!record && createIfEmpty)
        record = (*records)[name] = std::make_shared<AbilityModel>();
    return record.get();
}

int AbilityManager::GetStartTime(const std::string& name) const {
    return MemberOrZero(GetAbility(name), &AbilityModel::startTime);
}

int AbilityManager::GetEndTime(const std::string& name) const {
    return MemberOrZero(GetAbility(name), &AbilityModel::endTime);
}

int AbilityManager::GetEffectsStackCount(const std::string& name) const {
    return MemberOrZero(GetAbility(name), &AbilityModel::effectsStackCount);
}

int AbilityManager::GetDurationRemaining(const std::string& name) const {
    // An end further off than the cap was saved before the device's clock was set back: it counts as the cap.
    const int left = std::max(0, TimeUtil::ClampSeconds(GetEndTime(name) - Now()));
    // Searched directly, as `GetAbilityConfig` would log a warning at each check of an unknown
    // name. With a cap of 300 and an end 500 seconds off, the result is 300.
    const auto config = m_abilityConfigsByName.find(name);
    if (config == m_abilityConfigsByName.end() || !config->second || config->second->maxDuration <= 0)
        return left;
    return std::min(left, config->second->maxDuration);
}

// With a cooldown of 60, an ability that ended 20 seconds ago gives 40, and one that ended 90
// seconds ago gives 0. A running one gives 0 too, which lets it be activated again.
int AbilityManager::GetCooldownRemaining(const std::string& name) const {
    const int64_t sinceEnd = Now() - GetEndTime(name);
    return sinceEnd < 0 ? 0 : std::max(0, TimeUtil::ClampSeconds(GetCooldown(name) - sinceEnd));
}

// With a start of 1000, a maximum of 600 and a reset window of 100, a new window may start from
// 1500 on.
bool AbilityManager::CanReset(const std::string& name) const {
    return Now() >= int64_t{GetStartTime(name)} + GetMaxDuration(name) - GetAbilityResetWindow(name);
}

int AbilityManager::GetRemainingActivations(const std::string& name, int duration) const {
    if (duration <= 0)
        return 0;
    const int64_t fitting = GetMaxDuration(name) / duration;
    // Time used counts from the window's start, or from now if a new window may start, and a begun
    // activation counts whole. With a maximum of 600, a duration of 200, no reset window, a start
    // of 1000, an end of 1250 and now 1100, 250 seconds make 2 used of 3; room is (600 - 150) /
    // 200 = 2, so 1 remains. An end in the past makes `used` zero or less, hence the cap at
    // `fitting`.
    const int64_t usedSeconds = GetEndTime(name) - (CanReset(name) ? Now() : GetStartTime(name));
    const int64_t used = usedSeconds / duration + (usedSeconds % duration > 0 ? 1 : 0);
    // Never more than what fits beside the time left.
    const int64_t room = (GetMaxDuration(name) - int64_t{GetDurationRemaining(name)}) / duration;
    return static_cast<int>(std::min({fitting - used, fitting, room}));
}

StringMap<int> AbilityManager::GetAbilitiesThatExpiredBetweenTimestamps(int startTimestamp, int endTimestamp) const {
    StringMap<int> endTimes;
    if (const auto* records = GetAbilities()) {
        // Both bounds are excluded: between 100 and 200, ends from 101 to 199 count.
        for (const auto& [name, record] : *records)
            if (startTimestamp < record->endTime && record->endTime < endTimestamp)
                endTimes.emplace(name, record->endTime);
    }
    return endTimes;
}

bool AbilityManager::ActivateAbility(const std::string& name, int duration, int applicationCount) {
    if (NotInitialized())
        return false;
    if (name.empty()) {
        Log::Warning("Unable to activate ability, ability name is null.");
        return false;
    }
    const auto ability = GetAbilityConfig(name);
    if (!ability) {
        Log::Warning("Unable to activate ability, ability config for {} not found.", name);
        return false;
    }
    if (const int cooldown = GetCooldownRemaining(name); cooldown > 0) {
        Log::Warning("Unable to activate ability, {} still has a cooldown of {}s.", name, cooldown);
        return false;
    }
    // Created only after the checks above, so a refused activation leaves no new record. Null here
    // means there is no user.
    AbilityModel* record = GetAbility(name, true);
    if (!record)
        return false;

    AdvanceTimes(*ability, *record, duration, applicationCount);
    const bool stacksEffects = ability->stackType() == AbilityStackType::Effects;
    // Under `Effects` the count grows, 2 + 1 = 3, and the test below then applies the stronger
    // effects. Other types stay at 1, so while their effects are on only the times change.
    record->effectsStackCount = stacksEffects ? record->effectsStackCount + applicationCount : 1;
    if (!IsAbilityApplied(name, record->effectsStackCount))
        ApplyAbility(name, record->effectsStackCount);
    abilityActivatedEvent(name);
    return true;
}

void AbilityManager::AdvanceTimes(const AbilityConfig& ability, AbilityModel& record, int duration,
                                  int applicationCount) const {
    const int64_t now = Now();
    // Must come before the cap below, which counts from the start. `CanReset` reads the user's
    // record by name, so `record` must be the one stored under that name.
    if (CanReset(ability.name))
        record.startTime = static_cast<int>(now);
    if (ability.permanent) {
        record.endTime = INT_MAX;
        return;
    }
    // `None` and `Effects` start the time again and ignore `applicationCount`. `Duration` adds to
    // the time left: now 1000, end 1100 and two applications of 60 give 1220. If the window began
    // at 900 with a maximum of 300, the end is cut to 1200.
    int64_t end = now + duration;
    if (ability.stackType() == AbilityStackType::Duration)
        end = std::max<int64_t>(record.endTime, now) + int64_t{duration} * applicationCount;
    if (ability.maxDuration > 0)
        end = std::min(end, int64_t{record.startTime} + ability.maxDuration);
    record.endTime = TimeUtil::ClampSeconds(end);
}

void AbilityManager::DeactivateAbility(const std::string& name) {
    // Unlike expiry, this erases the record, and with it the end time that the cooldown counts
    // from.
    if (auto* records = GetAbilities())
        records->erase(name);
    RemoveAbility(name);
}

bool AbilityManager::IsAbilityApplied(const std::string& name, int applicationCount) const {
    const EffectApplicatorList effects = GetAppliedEffects(name);
    // `all_of` is true for an empty list, so without the first test an ability that was never
    // applied would count as applied.
    return !effects.empty() && std::ranges::all_of(effects, [&](const auto& effect) {
        return effect->applicationCount() >= applicationCount;
    });
}

EffectApplicatorList AbilityManager::GetAppliedEffects(const std::string& name) const {
    return ValueOr(m_appliedAbilities, name);
}

void AbilityManager::ApplyAbility(const std::string& name, int applicationCount) {
    if (name.empty())
        return Log::Warning("Unable to apply ability, ability name is null.");
    if (IsAbilityApplied(name, applicationCount))
        return Log::Warning("Unable to apply ability, {} is already applied.", name);
    const auto ability = GetAbilityConfig(name);
    if (!ability)
        return Log::Warning("Unable to apply ability, ability config for {} not found.", name);

    // Only under `Effects` can the count rise while effects are on, so only then are weaker ones
    // to be replaced.
    const bool replaceWeaker = ability->stackType() == AbilityStackType::Effects;
    m_appliedAbilities[name] =
        EffectManager::instance().ApplyEffects(ability->effects, "Ability-" + name, applicationCount, replaceWeaker);
}

// Takes off the effects and leaves the user's record alone; `DeactivateAbility` erases that
// itself.
void AbilityManager::RemoveAbility(const std::string& name) {
    if (name.empty())
        return Log::Warning("Unable to remove ability, ability name is null.");
    EffectManager::instance().RemoveEffects(GetAppliedEffects(name));
    m_appliedAbilities.erase(name);
}

void AbilityManager::RemoveAllAbilities() {
    // The map is emptied before the first effect is removed, so the loop walks a list that nothing
    // else can change. The records stay, and no expiry event is raised.
    for (const auto& [name, effects] : std::exchange(m_appliedAbilities, {}))
        EffectManager::instance().RemoveEffects(effects);
}
