/*
 * Works out the current server time from the last value received, the device time passed since
 * then and a time travel offset. The offset and the created and saved times are timers in the
 * user's save, while the server time itself lives only in this manager. SetServerTime has to be
 * called with a positive value before the time can be read, and the played time is derived from
 * that reading.
 */
#include "framework/time/TimeManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeUtil.h"
#include "production/idle/IdleManager.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(TimeManager);

namespace {

const std::string CREATED_AT = "createdAt";
const std::string SAVED_AT = "savedAt";
const std::string TIME_TRAVEL = "timeTravel";

int GetTimer(const std::string& key) {
    // The time is asked for during the login too, before there is a save.
    const UserManager& users = UserManager::instance();
    // Without a user each timer reads as 0, so server time then carries no time travel.
    return users.HasUser() ? users.GetTimer(key, GameMode::Default) : 0;
}

void SetTimer(const std::string& key, int value) {
    UserManager::instance().SetTimer(key, value, GameMode::Default);
}

} // namespace

void TimeManager::OnCreate() {
    m_createdAtScaledTime = Time::time();
}

void TimeManager::Initialize() {
    // Only the first call sets the start time; later calls leave it as it is.
    if (std::exchange(m_initialized, true))
        return;
    const DateTime yearOne = DateTime::FromCivil({.year = 1});
    m_startTime = static_cast<int64_t>((DateTime{Service<Clock>().UnixTime()} - yearOne).totalSeconds * 1000);
}

int TimeManager::GetServerTime(bool ignoreTimeTravel) const {
    if (!HasServerTime()) {
        Log::Error("Server time has not been set yet.");
        return 0;
    }
    // Set to 1000 when the device showed 400, the server time reads 1060 once the device shows
    // 460, and 4660 with a time travel of 3600. The sum is made in 64 bits and then clamped, so it
    // cannot overflow an int on the way.
    const int64_t sinceSet = int64_t{TimeUtil::GetDeviceTime()} - m_deviceTimeWhenServerTimeWasSet;
    return TimeUtil::ClampSeconds(m_serverTime + sinceSet + (ignoreTimeTravel ? 0 : GetTimeTravelDuration()));
}

void TimeManager::SetServerTime(int value) {
    m_serverTime = value;
    // Stored together with the server value, as the two are only meaningful as a pair: the elapsed
    // time is counted from here.
    m_deviceTimeWhenServerTimeWasSet = TimeUtil::GetDeviceTime();
    LogOnDevice("serverTime.set {}", value);
}

int TimeManager::GetGlobalCreatedAtTime() const {
    return GetTimer(CREATED_AT);
}

void TimeManager::SetGlobalCreatedAtTime(int value) {
    SetTimer(CREATED_AT, value);
}

int TimeManager::GetGlobalSavedAtTime() const {
    return GetTimer(SAVED_AT);
}

void TimeManager::SetGlobalSavedAtTime(int value) {
    SetTimer(SAVED_AT, value);
}

int TimeManager::GetTimeTravelDuration() const {
    return GetTimer(TIME_TRAVEL);
}

void TimeManager::SetTimeTravelDuration(int value) {
    SetTimer(TIME_TRAVEL, value);
}

void TimeManager::TimeTravel(int seconds) {
    IdleManager::instance().Unpause();
    // Adds to the stored offset, so two calls with 3600 starting from 0 make 7200. Widening to 64
    // bits keeps the sum from overflowing before it is clamped.
    SetTimeTravelDuration(TimeUtil::ClampSeconds(int64_t{GetTimeTravelDuration()} + seconds));
}

int TimeManager::GetSecondsPlayed() const {
    // Includes time travel, as GetServerTime adds it by default.
    return TimeUtil::ClampSeconds(int64_t{GetServerTime()} - GetGlobalCreatedAtTime());
}

int TimeManager::GetDaysPlayed() const {
    // Whole days only: one second short of two days still gives 1.
    return GetSecondsPlayed() / TimeUtil::SECONDS_PER_DAY;
}

int TimeManager::GetElapsedTimeInMillis() const {
    // Capped before the cast, because converting a double beyond the int range is undefined. The
    // cap is reached after nearly 25 days of scaled time.
    return static_cast<int>(std::min<double>(INT_MAX, std::nearbyint((Time::time() - m_createdAtScaledTime) * 1000)));
}
