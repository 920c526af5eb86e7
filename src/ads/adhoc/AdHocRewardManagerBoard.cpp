#include "ads/adhoc/AdHocRewardManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/IReward.h"

// What the offers show: the board's buttons, the pigeon and the animals, and the videos they play.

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
void AdHocRewardManager::ActivateAdHocFlyoverOffers() {}
void AdHocRewardManager::TryActivateAdHocTownHappeningsOffers() {}

bool AdHocRewardManager::TryWatchAdHocVideoForReward(std::shared_ptr<IVideoOfferConfig>, ListIRewardDelegate,
                                                     StringDelegate) {
    return false;
}

void AdHocRewardManager::OnInteractableDooberClick(InteractableDoober*) {}
void AdHocRewardManager::OnAnimalClicked(Animal*) {}
