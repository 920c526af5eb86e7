#include "ads/platform/AdPlatformManager.h"

Routine AdPlatformManager::PreInitialize() {
    co_return;
}

Routine AdPlatformManager::Initialize() {
    co_return;
}

bool AdPlatformManager::IsRewardVideoAvailable() {
    return false;
}

void AdPlatformManager::PlayRewardVideo(const std::string&, const std::string&, const std::string&,
                                        const std::string&) {}
void AdPlatformManager::ShowOfferWall(const std::string&) {}
void AdPlatformManager::PollOfferWall() {}
std::optional<Json> AdPlatformManager::DequeueNextOfferWallCredit() {
    return std::nullopt;
}
bool AdPlatformManager::IsInterstitialAdAvailable() const {
    return false;
}
void AdPlatformManager::LoadInterstitialAd() {}
bool AdPlatformManager::PlayInterstitialAd(const std::string&) {
    return false;
}
int AdPlatformManager::GetWatchedAds() const {
    return 0;
}
void AdPlatformManager::SetWatchedAds(int) {}
void AdPlatformManager::IncrementWatchedAds() {}
void AdPlatformManager::TrySendWatched5AdsEvent() const {}
void AdPlatformManager::MuteSounds() const {}
void AdPlatformManager::UnMuteSounds() const {}
void AdPlatformManager::OnEnable() {}
void AdPlatformManager::OnDisable() {}
void AdPlatformManager::OnUpdate() {}
