/*
 * Keeps production running during play and pays for the time the player was away. Each update
 * advances investments and resource generators by the real time since the last one, while a saved
 * timer follows server time and marks how far time has been accounted for. After Initialize or
 * Unpause the next update that has server time credits the gap since that timer as an absence
 * instead. Crediting moves the timer first, then grants the earnings, and ends with a welcome or
 * with OnProcessOfflineComplete.
 */
#include "production/idle/IdleManager.h"

#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "production/boosts/TraitUtil.h"
#include "production/idle/ResourceGeneratorTraits.h"
#include "production/investments/InvestmentManager.h"
#include "progression/statistics/StatisticManager.h"
#include "rewards/costs/ResourceCost.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(IdleConfig, void, offlineDialogCooldown, offlineTimeMultiplier, offlineTimeCap, tripleProductionResourceCost);
// Time away is scaled and then cut to the cap; below 0 either would credit time backwards.
DESCRIBE_MANAGER(IdleManager);

namespace {

// The key of the saved timer; under another text, GetLastIdleTime would miss the stored time and
// answer its default.
constexpr const char* LAST_IDLE_TIMER = "lastIdle";

} // namespace

Routine IdleManager::PreInitialize() {
    ConfigManager& configs = ConfigManager::instance();
    // An unset answer counts as no event and loads the plain config.
    m_config = UsesEventConfig().value_or(false) ? configs.GetEventConfig<IdleConfig>("idle")
                                                 : configs.GetConfig<IdleConfig>();
    if (!m_config)
        co_return StopAllRoutines();
    co_await NextFrame();
}

Routine IdleManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_processOfflineNextUpdate = true;
    // Starts the frame clock now, so that the time spent loading is not produced as elapsed play.
    m_lastIdleProcessTime = Time::realtime();
    m_initialized = true;
    co_await NextFrame();
}

Routine IdleManager::Reset(bool initialize) {
    CancelDisplayInterstitialDialog();
    // Its offers would land in a town that is being torn down, or in another mode's; what it shows is credited.
    m_welcomeWhenUncovered.Stop();
    m_awaitedWelcomeEarnings.clear();
    m_awaitedWelcomeTime = 0;
    m_paused = false;
    m_postPrestige = false;
    co_await Reinitialize(initialize);
}

void IdleManager::Pause() {
    // Updates stop, so the saved timer stands still and the pause becomes an absence once Unpause
    // asks for one.
    m_paused = true;
    CancelDisplayInterstitialDialog();
}

void IdleManager::Unpause() {
    m_paused = false;
    m_processOfflineNextUpdate = true;
    m_lastIdleProcessTime = Time::realtime();
}

void IdleManager::ForgoPausedTime() {
    const TimeManager& time = TimeManager::instance();
    // Moves the saved timer to now, so the paused seconds are not credited later, though they
    // still count as game time. It has to run before Unpause, whose pending absence would make
    // this do nothing.
    if (m_initialized && !m_processOfflineNextUpdate && time.HasServerTime())
        AccountForServerTime(time.GetServerTime());
}

void IdleManager::TimeTravel(int seconds) const {
    TimeManager::instance().TimeTravel(seconds);
}

void IdleManager::OnUpdate() {
    if (!m_initialized || m_paused || !GameManager::IsReady())
        return;
    const double realtime = Time::realtime();
    // Subtracts as doubles and narrows only the small difference, which keeps short frames exact
    // after a long run.
    const auto elapsed = static_cast<float>(realtime - std::exchange(m_lastIdleProcessTime, realtime));

    const TimeManager& time = TimeManager::instance();
    if (!time.HasServerTime()) {
        // An absence cannot be measured yet, and stays pending.
        AdvanceProduction(elapsed);
        // With an absence pending, this shifts its end: if server time 5000 arrives after 12.7
        // seconds of play, the absence ends at 4988.
        m_playedWithoutServerTime += elapsed;
    } else if (std::exchange(m_processOfflineNextUpdate, false)) {
        // The absence ended when play began: what has been produced since is not paid again.
        CreditAbsence(time.GetServerTime() - static_cast<int>(std::exchange(m_playedWithoutServerTime, 0)));
    } else {
        AdvanceProduction(elapsed);
        // Play was produced from real time just above; this only carries the saved timer along, so
        // the same seconds are not credited as an absence later.
        AccountForServerTime(time.GetServerTime());
    }
}

void IdleManager::AdvanceProduction(float seconds) const {
    if (seconds <= 0)
        return;
    InvestmentManager& investments = InvestmentManager::instance();
    for (const std::string& name : investments.enabledInvestmentNames())
        if (investments.GetInvestmentGeneratorState(name) == InvestmentGeneratorState::Generating)
            investments.ModifyInvestmentProgress(name, seconds);

    for (const std::string& resource : ResourceManager::instance().generatedResourceNames()) {
        ResourceGeneratorBonusTrait* generator = TraitUtil::GetResourceGeneratorBonusTrait(resource);
        // A resource without a registered bonus trait counts as 0, and listeners hear only of
        // amounts above 0.
        if (const double amount = generator ? generator->ApplyResourceGeneratorBonus(seconds, true) : 0; amount > 0)
            onResourceGeneratedCallbacks(resource, amount);
    }
}

void IdleManager::AccountForServerTime(int now) {
    // Widened to 64 bits so the subtraction cannot overflow. Frames within the same server second,
    // a clock that went back and a missing timer all leave the timer untouched.
    const int seconds = TimeUtil::ClampSeconds(int64_t{now} - GetLastIdleTime(now));
    if (seconds <= 0)
        return;
    SetLastIdleTime(now);
    ModifyGameTimeStatistic(seconds);
}

void IdleManager::CreditAbsence(int end) {
    // With no saved timer the start equals the end, so a first session has no absence to credit.
    const int start = GetLastIdleTime(end);
    // Before anything is granted, so that no save can hold the earnings and the old timer together. A clock that went
    // back leaves the timer where it was: when the clock is put right, the seconds in between were paid already.
    SetLastIdleTime(std::max(start, end));
    // The timer has moved already, so an absence during the introduction is forgone, not
    // postponed.
    if (!TutorialManager::instance().IsIntroductionFTUEFinished())
        return;

    const int period = CapOfflineTime(TimeUtil::ClampSeconds(int64_t{end} - start));
    ResourceAmounts gained = AccelerateProductionByTime(
        start, period, {.letBonusExpire = true, .applyTimeWarp = true, .applyOfflinePenalty = true});
    onOfferingAbsenceEarnings(gained);
    // An absence shorter than the cooldown keeps its earnings but gets no welcome: with a cooldown
    // of 300, a period of 120 goes straight to completion.
    if (!gained.empty() && period >= GetOfflineDialogCooldown())
        WelcomeBack(gained, period);
    else
        OnProcessOfflineComplete();
    ModifyGameTimeStatistic(period);
    SessionManager::instance().SaveUserImmediately();
}

int IdleManager::GetLastIdleTime(int defaultValue) const {
    return UserManager::instance().GetTimer(LAST_IDLE_TIMER, GameMode::None, defaultValue);
}

void IdleManager::SetLastIdleTime(int value) {
    UserManager::instance().SetTimer(LAST_IDLE_TIMER, value);
}

void IdleManager::ModifyGameTimeStatistic(int seconds) const {
    if (seconds > 0)
        StatisticManager::instance().ModifyStatistic(StatisticName::GAME_TIME, seconds);
}

int IdleManager::GetOfflineDialogCooldown() const {
    // Without a config, any absence that earned something is long enough for a welcome.
    return m_config ? m_config->offlineDialogCooldown : 0;
}

float IdleManager::GetOfflineTimeMultiplier() const {
    return m_config ? std::max(0.0f, m_config->offlineTimeMultiplier) : 1;
}

int IdleManager::GetOfflineTimeCap() const {
    return m_config ? m_config->offlineTimeCap : INT_MAX;
}

std::shared_ptr<ResourceCost> IdleManager::GetCostForTripleOfflineProductions() const {
    // Null without a config, and also when the config sets no cost, so a caller must check.
    return m_config ? m_config->tripleProductionResourceCost : nullptr;
}
