#pragma once

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"
#include "production/idle/IdleConfig.h"
#include "rewards/IReward.h"
#include "state/resources/ResourceManager.h"

class ICost;

/// Keeps production time moving: by the real time of each frame, and in closed form for absences and time warps.
class IdleManager : public BaseManager<IdleManager> {
public:
    /// How a span of time is credited.
    struct Credit {
        /// Cuts the span where abilities ended.
        bool letBonusExpire = false;
        /// Without it the result is only worked out.
        bool applyTimeWarp = false;
        bool applyOfflinePenalty = false;
    };

    /// Resource, amount: a resource that grows by itself has ticked.
    static inline Event<const std::string&, double> onResourceGeneratedCallbacks;
    /// An absence or a time warp of so many seconds was credited.
    static inline Event<int> onAccelerateProductionByTimePeriod;
    /// An absence's earnings, credited, are about to be offered in the welcome back: a listener takes out those that
    /// the town is about to lose, so that they are neither shown nor multiplied. Nothing left, no welcome back.
    static inline Event<ResourceAmounts&> onOfferingAbsenceEarnings;

    // The clock: IdleManager.cpp

    Routine PreInitialize();
    /// The time since the save's "lastIdle" is credited on the first frame on which the game is ready.
    Routine Initialize();
    Routine Reset(bool initialize);

    /// An absence waits for the next frame with server time to be credited, and its welcome to be shown: over another
    /// dialog, once that dialog is closed.
    bool absencePending() const { return m_processOfflineNextUpdate || m_welcomeWhenUncovered.running(); }
    void Pause();
    /// The time spent paused is credited as an absence.
    void Unpause();
    /// The time spent paused is counted as played and not credited: it was the town's that is being torn down. An
    /// absence still to be credited keeps its start.
    void ForgoPausedTime();
    void TimeTravel(int seconds) const;
    /// A prestige is tearing the town down; the restart that follows clears the mark.
    bool postPrestige() const { return m_postPrestige; }
    void MarkAsPostPrestige() { m_postPrestige = true; }

    /// The server time up to which production has been accounted for.
    int GetLastIdleTime(int defaultValue = 0) const;
    void SetLastIdleTime(int value);

    const std::shared_ptr<IdleConfig>& config() const { return m_config; }
    int GetOfflineDialogCooldown() const;
    float GetOfflineTimeMultiplier() const;
    int GetOfflineTimeCap() const;
    int CapOfflineTime(int seconds) const { return std::min(seconds, GetOfflineTimeCap()); }
    std::shared_ptr<ResourceCost> GetCostForTripleOfflineProductions() const;

    // Absences and time warps: IdleManagerCredit.cpp

    /// Answers the resources gained; nothing, after a warning, for a period that is not positive.
    ResourceAmounts AccelerateProductionByTime(int startTimestamp, int timePeriod, Credit credit);
    /// Grants the production of so many seconds, and answers it as resource rewards that are already applied.
    Rewards ProcessTimeWarp(int timeWarpDuration, bool displayDialog);
    // Both answer what `ProcessTimeWarp` would grant, and change nothing.
    Rewards GetTimeWarpRewards(int timeWarpDuration);
    ResourceAmounts CalculateTimeWarpResourcesGained(int timeWarpDuration);
    /// What one second away gives.
    ResourceAmounts CalculateProductionPerSecond();
    /// What the investment would move in a second if it were automated.
    double CalculateInvestmentStoragePerSecond(const std::string& investmentName) const;

    // The player's return: IdleManagerWelcome.cpp

    bool TryDisplayWelcomeBackDialog(const ResourceAmounts& resourcesGained, int offlineTime);
    /// Shows the welcome back now, or once the dialog that is open is closed, with the offline-complete step when it
    /// closes; without it, that step runs at once.
    void WelcomeBack(const ResourceAmounts& resourcesGained, int offlineTime);
    /// Takes the cost, which may be null, and grants what is missing to `multiplier` times the resources, in the
    /// save of `gameMode`, the mode whose earnings they are; false when nothing was paid or granted.
    bool TryMultiplyWelcomeBackDialogResources(const ResourceAmounts& resources, int multiplier,
                                               const std::shared_ptr<ICost>& cost, int timePeriod,
                                               GameMode gameMode = GameMode::Default);
    void OnProcessOfflineComplete();
    /// Once no dialog is open, shows a subscription's news, or else gives a one-off grant that is due.
    void TryDisplayInterstitialDialog();
    void CancelDisplayInterstitialDialog() { m_tryDisplayInterstitialDialog.Stop(); }

private:
    void OnUpdate() override;
    void AdvanceProduction(float seconds) const;
    void AccountForServerTime(int now);
    void CreditAbsence(int end);
    Routine WelcomeBackWhenUncovered();
    void ModifyGameTimeStatistic(int seconds) const;

    std::shared_ptr<IdleConfig> m_config;
    bool m_paused = false;
    bool m_postPrestige = false;
    bool m_processOfflineNextUpdate = false;
    double m_lastIdleProcessTime = 0;
    double m_playedWithoutServerTime = 0;
    RoutineHandle m_tryDisplayInterstitialDialog;
    /// The earnings and the seconds of the absences that a welcome back waits to show, already credited.
    ResourceAmounts m_awaitedWelcomeEarnings;
    int m_awaitedWelcomeTime = 0;
    RoutineHandle m_welcomeWhenUncovered;
};
