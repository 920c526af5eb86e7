/*
 * Sets the scene's target frame rate and measures the rate that is reached. `PreInitialize` marks
 * the starting frame and time, applies the target and starts a routine that finds the slowest
 * second after loading. `InitializeTracking` starts timed reports, which send that minimum
 * together with the average since the mark.
 */
#include "framework/performance/PerformanceManager.h"

#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "services/analytics/AnalyticsHelper.h"

DESCRIBE_MANAGER(PerformanceManager);

namespace {

constexpr int LOW_END_FRAME_RATE = 15;
constexpr int LOW_POWER_FRAME_RATE = 30;
constexpr int FULL_FRAME_RATE = 45;

} // namespace

Routine PerformanceManager::PreInitialize() {
    m_firstFrame = Time::frameCount();
    m_firstFrameTime = Time::unscaledTime();
    UpdateFPS();
    StartRoutine(WatchSeconds());
    co_await NextFrame();
}

void PerformanceManager::UpdateFPS() {
    // A reference into the scene, so the assignments below take effect there. The low-end tier
    // comes first: on such a device the low-power setting changes nothing.
    int& rate = Scene::Current().targetFrameRate;
    if (Vazorodo::QualitySettingsHelper::IsLowEndDevice())
        rate = LOW_END_FRAME_RATE;
    else
        rate = PlayerPrefsManager::instance().lowPowerMode() ? LOW_POWER_FRAME_RATE : FULL_FRAME_RATE;
}

float PerformanceManager::averageFPS() const {
    const double seconds = Time::unscaledTime() - m_firstFrameTime;
    // The check avoids a division by zero in the frame that set the mark. 900 frames in 30 seconds
    // give 30.
    return seconds > 0 ? static_cast<float>(static_cast<double>(Time::frameCount() - m_firstFrame) / seconds) : 0;
}

// The second in which loading ends does not count.
Routine PerformanceManager::WatchSeconds() {
    do
        co_await Seconds(1);
    while (!GameManager::instance().initialized());

    while (true) {
        const uint64_t windowStart = Time::frameCount();
        co_await Seconds(1);
        const auto frames = static_cast<float>(Time::frameCount() - windowStart);
        // Zero stands for no window yet, so the first count is taken as it is. Windows of 44, 31
        // and 40 frames leave 31.
        if (m_minFPS == 0 || frames < m_minFPS)
            m_minFPS = frames;
    }
}

void PerformanceManager::InitializeTracking() {
    // The routines wait side by side, so the reports come 10, 30 and 60 seconds after this call,
    // not one delay after another.
    for (const int delay : {10, 30, 60})
        StartRoutine(TrackStartUpFPS(delay));
}

Routine PerformanceManager::TrackStartUpFPS(int delay) {
    co_await Seconds(delay);
    // Both figures are read after the wait. If no full second has been counted by then, the
    // minimum is sent as 0.
    Vazorodo::AnalyticsHelper::TrackFPSEvent(fmt::format("start_up_{}s", delay), fmt::format("{}", minFPS()),
                                             fmt::format("{}", averageFPS()));
}
