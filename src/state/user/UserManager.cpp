/*
 * Holds the main game's save and finds the save that belongs to a game mode. The counters, flags,
 * timers and tags share one path: GetUser picks the save, MemberOf points at the map inside it,
 * and Get or Set works on that map. A missing save travels along this path as a null map, so no
 * accessor has to check for it separately. Values change in memory only. Initialize tidies the
 * main save, so that save has to be set before it runs.
 */
#include "state/user/UserManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "services/publisher/PellavanceManager.h"
#include "state/models/UserReadOnlyModel.h"
#include "state/user/EventSaves.h"

DESCRIBE(UserConfig, void, premiumGameLogMinDelta, maxPremiumGameLogs, maxEventGameLogs, maxRealMoneyCacheData);
DESCRIBE_MANAGER(UserManager);

namespace {

// The pointer leads into the save and does not keep it alive. Use it at once and do not store it,
// as the save can be replaced.
template <class Member>
Member* MemberOf(const std::shared_ptr<UserModel>& user, Member UserModel::* member) {
    return user ? &(*user.*member) : nullptr;
}

// The default stands in for a missing key, not for a missing save. With a default of 5, a counter
// absent from an existing save reads 5, but without a save it reads 0.
template <class Value>
Value Get(const StringMap<Value>* values, const std::string& key, Value defaultValue) {
    return values ? ValueOr(*values, key, std::move(defaultValue)) : Value{};
}

// Adds the key or overwrites its value. The kind is singular because the warning adds the plural
// itself: "Cannot set flag; flags is null".
template <class Value>
bool Set(StringMap<Value>* values, const std::string& key, Value value, std::string_view kind) {
    if (values)
        (*values)[key] = std::move(value);
    else
        Log::Warning("Cannot set {0}; {0}s is null", kind);
    return values != nullptr;
}

} // namespace

Routine UserManager::PreInitialize() {
    m_config = ConfigManager::instance().GetConfig<UserConfig>();
    if (!m_config)
        co_return Abort("Unable to load user config.");
    co_await NextFrame();
}

Routine UserManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;

    TimeManager& time = TimeManager::instance();
    // Filled once: a creation time above 0 is kept, and a server time that is not yet above 0 is
    // not written, which leaves the field open for a later start.
    if (time.GetGlobalCreatedAtTime() <= 0 && time.GetServerTime() > 0)
        time.SetGlobalCreatedAtTime(time.GetServerTime());

    if (m_user && m_user->realMoneyCacheData) {
        // Puts the newest purchase first, so timestamps 10, 30, 20 become 30, 20, 10. The sort
        // comes before the trim, which then meets the list in that order.
        InsertionSort(*m_user->realMoneyCacheData,
                      [](const auto& a, const auto& b) { return a->timestamp > b->timestamp; });
        TrimRealMoneyCacheData();
    }
    co_await NextFrame();
}

Routine UserManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

const UserConfig* UserManager::GetConfig() const {
    if (!m_config)
        Log::Warning("config is not set.");
    return m_config.get();
}

// Without a mode the current one counts. Only the main game and the event mode have a save here;
// another mode warns and gives null.
std::shared_ptr<UserModel> UserManager::GetUser(GameMode gameMode) const {
    const GameMode mode = gameMode == GameMode::None ? GameManager::CurrentMode() : gameMode;
    if (mode == GameMode::Default) {
        if (!m_user)
            Log::Warning("User is not set.");
        return m_user;
    }
    if (mode != GameMode::UserEvent) {
        Log::Warning("Unsupported game mode {}", mode);
        return nullptr;
    }
    const GameModeRecord& record = GameModeRecord::current();
    // No mode asked for, yet the event mode reached, means that the event is being played, so its
    // activated save is taken without a look at the record. An explicit request for the event mode
    // may come from the main game, and then the record decides between the activated and the
    // inactive save.
    if (gameMode == GameMode::None || record.hasActivatedEvent)
        return EventSaves::current().GetActivatedEventUserModel();
    return EventSaves::current().GetInactiveEventUserModel();
}

void UserManager::SetUserReadOnly(std::shared_ptr<UserReadOnlyModel> value) {
    // Stored first, because IsCheater reads the member and not the argument.
    m_userReadOnly = std::move(value);
    if (IsCheater())
        PellavanceManager::instance().AddFilterType("ZT-Cheater");
}

bool UserManager::IsCheater() const {
    return m_userReadOnly && m_userReadOnly->isCheater;
}

StringMap<int>* UserManager::GetCounters(GameMode gameMode) const {
    return MemberOf(GetUser(gameMode), &UserModel::counters);
}

int UserManager::GetCounter(const std::string& key, GameMode gameMode, int defaultValue) const {
    return Get(GetCounters(gameMode), key, defaultValue);
}

bool UserManager::SetCounter(const std::string& key, int value, GameMode gameMode) {
    return Set(GetCounters(gameMode), key, value, "counter");
}

int UserManager::IncrementCounter(const std::string& key, GameMode gameMode) {
    // Capped before adding, so the sum cannot overflow: 5 becomes 6, while INT_MAX is lowered by
    // one and raised again, and stays INT_MAX.
    const int value = std::min(GetCounter(key, gameMode), INT_MAX - 1) + 1;
    SetCounter(key, value, gameMode);
    return value;
}

StringMap<bool>* UserManager::GetFlags(GameMode gameMode) const {
    return MemberOf(GetUser(gameMode), &UserModel::flags);
}

bool UserManager::GetFlag(const std::string& key, GameMode gameMode, bool defaultValue) const {
    return Get(GetFlags(gameMode), key, defaultValue);
}

bool UserManager::SetFlag(const std::string& key, bool value, GameMode gameMode) {
    return Set(GetFlags(gameMode), key, value, "flag");
}

// Removes the key instead of storing false, so a later GetFlag falls back to its caller's default.
// A missing key or save is no error.
void UserManager::PruneFlag(const std::string& key, GameMode gameMode) {
    if (StringMap<bool>* flags = GetFlags(gameMode))
        flags->erase(key);
}

StringMap<int>* UserManager::GetTimers(GameMode gameMode) const {
    return MemberOf(GetUser(gameMode), &UserModel::timers);
}

int UserManager::GetTimer(const std::string& key, GameMode gameMode, int defaultValue) const {
    return Get(GetTimers(gameMode), key, defaultValue);
}

bool UserManager::SetTimer(const std::string& key, int value, GameMode gameMode) {
    return Set(GetTimers(gameMode), key, value, "timer");
}

StringMap<std::string>* UserManager::GetTags(GameMode gameMode) const {
    return MemberOf(GetUser(gameMode), &UserModel::tags);
}

std::string UserManager::GetTag(const std::string& key, GameMode gameMode, std::string defaultValue) const {
    return Get(GetTags(gameMode), key, std::move(defaultValue));
}

// Gives no result, unlike the other setters; without a save the warning is the only sign that the
// tag was dropped.
void UserManager::SetTag(const std::string& key, std::string value, GameMode gameMode) {
    Set(GetTags(gameMode), key, std::move(value), "tag");
}
