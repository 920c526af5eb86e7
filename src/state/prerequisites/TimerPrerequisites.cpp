/*
 * Tests elapsed time: since a saved timer, within a usage interval, or since the game started. A
 * timer holds a server second, with 0 for never set, so elapsed time is the clock minus the timer.
 * Forcing leaves the clock alone and rewrites the timer and, for intervals, the counter too.
 */
#include "state/prerequisites/TimerPrerequisites.h"

#include "engine/reflect/Describe.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/TimeHelper.h"
#include "state/user/UserManager.h"

DESCRIBE(TimerPrerequisite, BasePrerequisite, gameMode, key, period, evaluationType);
DESCRIBE(IntervalCounterPrerequisite, BasePrerequisite, key, interval, count);
DESCRIBE(SessionTimePrerequisite, BasePrerequisite, sessionTime, comparisonType);

namespace {

// Widened to 64 bits, so that adding a period or taking one off cannot overflow.
int64_t Now() {
    return TimeManager::instance().GetServerTime();
}

} // namespace

bool TimerPrerequisite::Check() const {
    using enum TimerEvaluationType;
    if (!Require("key", key) || !Require("period", period) || !Require("evaluationType", evaluationType != None))
        return false;
    const int timer = UserManager::instance().GetTimer(key, gameMode);
    // With a timer of 1000 and a period of 60 this turns true at 1060. A timer of 0 looks long
    // expired, which is why two of the cases below test for it separately.
    const bool expired = Now() - timer >= period;
    switch (evaluationType) {
    case Expired:
        return expired;
    case NotExpired:
        return timer == 0 || !expired;
    case StartedAndExpired:
        return timer > 0 && expired;
    default:
        return RefuseEvaluationType();
    }
}

bool TimerPrerequisite::Force(bool pass) {
    const auto set = [&](int64_t time) {
        return UserManager::instance().SetTimer(key, TimeUtil::ClampSeconds(time), gameMode);
    };
    switch (evaluationType) {
    case TimerEvaluationType::Expired:
    case TimerEvaluationType::StartedAndExpired:
        // Passing puts the timer exactly one period back, which `>=` accepts; failing puts it one
        // period into the future, so the elapsed time is negative.
        return set(pass ? Now() - period : Now() + period);
    case TimerEvaluationType::NotExpired:
        return set(pass ? 0 : Now() - period);
    default:
        return RefuseEvaluationType();
    }
}

bool TimerPrerequisite::RefuseEvaluationType() const {
    Log::Warning("Unhandled evaluation type {}", evaluationType);
    return false;
}

bool IntervalCounterPrerequisite::Check() const {
    return Require("key", key) && Require("interval", interval) && Require("count", count) &&
           (IsExpired() || IsWithinCount());
}

bool IntervalCounterPrerequisite::IsExpired() const {
    // Strictly more, unlike TimerPrerequisite: with an interval of 60, an elapsed time of 60 still
    // belongs to it.
    return Now() - UserManager::instance().GetTimer(key) > interval;
}

bool IntervalCounterPrerequisite::IsWithinCount() const {
    return UserManager::instance().GetCounter(key) < count;
}

bool IntervalCounterPrerequisite::Force(bool pass) {
    UserManager& users = UserManager::instance();
    // Either half lets Check pass, so failing needs both: the interval starts now and the counter
    // already stands at `count`.
    return users.SetTimer(key, pass ? 0 : TimeManager::instance().GetServerTime()) &&
           users.SetCounter(key, pass ? 0 : count);
}

bool SessionTimePrerequisite::Check() const {
    if (!Require("sessionTime", sessionTime))
        return false;
    // Milliseconds are cut to whole seconds: 59999 gives 59.
    const int seconds = TimeUtil::ClampSeconds(TimeHelper::GetTimeSinceGameStart() / 1000);
    return ComparisonUtil::Compare(seconds, sessionTime, comparisonType);
}
