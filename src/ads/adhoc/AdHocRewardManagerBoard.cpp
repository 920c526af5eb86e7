#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

// What the offers show: the board's buttons, the pigeon and the animals, and the videos they play.

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

void AdHocRewardManager::OnCreate() {
    Listen(PrestigeManager::onPrestigeEvent, &AdHocRewardManager::OnPrestige);
}

void AdHocRewardManager::OnPrestige() {
    DismissAdHocReward(std::string(AD_HOC_FLYOVER_OFFER_NAME));
}

void AdHocRewardManager::ActivateAdHocAdGameboardLocations() {}
void AdHocRewardManager::DeactivateAdHocAdGameboardLocations() {}
void AdHocRewardManager::ActivateAdHocTradeGameboardLocations() {}
void AdHocRewardManager::DeactivateAdHocTradeGameboardLocations() {}

void AdHocRewardManager::PruneUnusedAdHocUpgradeCurrencyAdTimers(const std::string& keptOfferName) {
    StringMap<int>* timers = UserManager::instance().GetTimers();
    if (!timers)
        return;
    const std::string keptStart = std::string(AD_HOC_REWARD_OFFER_START_TIMESTAMP) + keptOfferName;
    const std::string keptCooldown = std::string(AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP) + keptOfferName;
    std::vector<std::string> unused;
    for (const auto& [key, value] : *timers)
        if (Contains(key, AD_HOC_AD_OFFER_BASE_NAME) && key != keptStart && key != keptCooldown)
            unused.push_back(key);
    for (const std::string& key : unused)
        timers->erase(key);
}

std::shared_ptr<IVideoOfferConfig> AdHocRewardManager::GetFollowingVideoOffer(const AdHocOfferConfig& offer) const {
    if (offer.rewardVideoOfferName.empty())
        return nullptr;
    return std::dynamic_pointer_cast<IVideoOfferConfig>(GetOffer(offer.rewardVideoOfferName));
}

void AdHocRewardManager::ActivateAdHocFlyoverOffers() {
    const std::string name(AD_HOC_FLYOVER_OFFER_NAME);
    const auto offer = GetOffer(name);
    if (!offer || !IsOfferCached(name) || ViewManager::instance().GetNumInteractableDoobersOnScreen() != 0)
        return;
    if (!IsOfferActive(name))
        return;
    const auto video = GetFollowingVideoOffer(*offer);
    const bool white = video && IsOfferActive(video->GetName());
    StartOfferTimeReward(name);
    ViewManager::instance().AddFlyoverDoobers(white ? "AdHoc_Pigeon_White" : "AdHoc_Pigeon", 1, offer);
    // The cooldown runs from the moment the pigeon is out.
    DismissAdHocReward(name);
}

void AdHocRewardManager::TryActivateAdHocTownHappeningsOffers() {}

bool AdHocRewardManager::TryWatchAdHocVideoForReward(std::shared_ptr<IVideoOfferConfig> offerConfig,
                                                     ListIRewardDelegate onSuccess, StringDelegate onFailure) {
    if (!offerConfig) {
        Log::Error("Failed to process {}.TryWatchAdHocVideoForReward; offerConfig is not set", className());
        return false;
    }
    const std::string videoName = offerConfig->GetRewardVideoName();
    const std::string offerName = offerConfig->GetName();
    // A video that pays is the one this offer asked for: another's completion is a failure here.
    const auto completed = [videoName, offerName, onSuccess = std::move(onSuccess),
                            onFailure = std::move(onFailure)](const std::string& name, bool success) {
        const auto video =
            success && name == videoName ? RewardVideoManager::instance().GetRewardVideoConfig(name) : nullptr;
        if (video) {
            if (onSuccess)
                onSuccess(video->rewards);
        } else if (onFailure) {
            onFailure("Failed to complete the reward video offer: " + offerName);
        }
    };
    return RewardVideoManager::instance().TryDisplayRewardVideo(videoName, completed, offerConfig->GetPlacementName());
}

void AdHocRewardManager::OnInteractableDooberClick(InteractableDoober*) {}
void AdHocRewardManager::OnAnimalClicked(Animal*) {}
