#include "ads/videos/RewardVideoManager.h"

void RewardVideoManager::OnCreate() {}

Routine RewardVideoManager::PreInitialize() {
    co_return;
}

Routine RewardVideoManager::Initialize() {
    co_return;
}

Routine RewardVideoManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

RewardVideoManager::Config RewardVideoManager::GetRewardVideoConfig(const std::string&) const {
    return nullptr;
}
const Prerequisites* RewardVideoManager::GetPrerequisites() const {
    return nullptr;
}
bool RewardVideoManager::CanDisplayRewardVideo(const std::string&) const {
    return false;
}
bool RewardVideoManager::TryDisplayRewardVideo(const std::string&, Callback, const std::string&) {
    return false;
}
void RewardVideoManager::GrantVideoRewards(const std::string&) const {}
std::string RewardVideoManager::LocalizeRewardVideoRewardAmount(const std::string&) const {
    return {};
}
void RewardVideoManager::RewardVideoViewComplete(const std::string&, bool) {}
void RewardVideoManager::AdvanceCooldowns(const RewardVideoConfig&) const {}
