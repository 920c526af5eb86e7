#pragma once

#include "framework/managers/BaseManager.h"

/// On iPhone, asks the player once for leave to track for personalized ads: the game's own alert explains it, then
/// the system's prompt asks. Only when the operators switch it on and from the third prestige level.
class AdTrackingManager : public BaseManager<AdTrackingManager> {
public:
    static constexpr int AD_TRACKING_LEVEL_THRESHOLD = 3;
    static constexpr const char* APP_TRACKING_PLAYFAB_KEY = "AppTrackingSurfacing";
    static constexpr const char* APP_TRACKING_SURFACING_NAME = "AppTrackingSurfacingFlag";

    void OnCreate() override;

    /// Runs the check once and waits for it.
    Routine Initialize();
    /// Ends at once unless the prompt is due; otherwise shows the alert, waits for it and asks the system.
    Routine CheckForAdTrackingRequest();
    /// The system's answer to its prompt.
    void ReportAppTrackingResult(const std::string& result);

private:
    void OnPrestige();
    bool IsSwitchedOn() const;
};
