#pragma once

#include "engine/json/Json.h"
#include "framework/managers/BaseManager.h"
#include "state/prerequisites/IPrerequisite.h"

struct OfferWallConfig;

/// Opens the ad service's offer wall, polls it for credits while the player engaged with it recently, and posts each
/// credit to the inbox as "Premium". It tells the player when the wall cannot be shown or credits are late.
class OfferWallManager : public BaseManager<OfferWallManager> {
public:
    /// The user timer of the last opening of the wall, in the current mode's save.
    static constexpr const char* LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP = "lastOfferwallEngagementTimestamp";
    /// The tag of the inbox items that credits post.
    static constexpr const char* CREDIT_REWARD_TAG = "OfferWallCreditReward";
    static constexpr const char* CREDIT_RESOURCE = "Premium";
    /// The service sends a credit once, and a save takes a while: until one holds it, the device's preferences keep
    /// each credit under this key, numbered, and the next launch posts those that the save lacks.
    static constexpr const char* UNSAVED_CREDITS_KEY = "OfferWallCreditsUnsaved";
    /// The user counter of the main save: the number of the last credit posted to its inbox.
    static constexpr const char* POSTED_CREDITS_COUNTER = "offerWallCreditsPosted";

    Routine PreInitialize();
    Routine Initialize();
    Routine Reset(bool initialize);

    /// Null when the file is missing.
    const std::shared_ptr<OfferWallConfig>& config() const { return m_config; }

    /// A configuration exists and its conditions pass.
    bool IsEnabled() const;
    /// Enabled, and the ad service has a wall to show.
    bool IsOfferWallAvailable() const;
    /// Reports the click and asks the ad service to show the wall.
    void DisplayOfferWall(const std::string& trackingOrigin);
    bool IsPromoActive() const;
    /// Seconds until the promotion's end date, negative once passed; 0 without one.
    int GetPromoTimeLeft() const;

    // Without a configuration: the largest int for the limits and intervals, 0 and null for the rest.
    int GetMaxFailedAlerts() const;
    int GetPollingCheckInterval() const;
    int GetPollingEngagementInterval() const;
    int GetPromoBonus() const;
    const Prerequisites* GetEnablePrerequisites() const;
    const Prerequisites* GetPromoPrerequisites() const;

    /// Every credit the ad service has queued, oldest first.
    void ProcessOfferWallCredits();
    /// Posts one credit to the inbox as "Premium". One whose "credits" is missing or not above 0 is dropped; one
    /// whose "credits" is not a whole count or too large is refused with an error. Neither grants anything.
    void ProcessOfferWallCredit(const Json& credit);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PollOfferWallForCredits();
    /// Adds the credit's inbox item, numbered `serial`, and asks for the save that then lets the preferences forget it.
    void PostCredit(int serial, int credits, bool showMessage);
    /// Posts the credits that the preferences keep and the save lacks, oldest first.
    void PostUnsavedCredits();
    bool CanDisplayFailedAlert();

    void OfferWallOpened();
    void OfferWallClosed();
    void OfferWallShowFailed();
    void OfferWallCredited();
    void GetOfferWallCreditsFailed();

    std::shared_ptr<OfferWallConfig> m_config;
    int m_lastOfferWallPoll = 0;
    int m_failedAlertsDisplayed = 0;
    bool m_unsavedCreditsPosted = false;
};
