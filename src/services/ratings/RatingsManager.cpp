#include "services/ratings/RatingsManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE(RatingsConfig, void, prereqs, promptingDays, rateUrlAndroid, rateUrlIOS, rateUrlWeb, feedbackUrlAndroid,
         feedbackUrlIOS, feedbackUrlWeb, supportUrlAndroid, supportUrlIOS, supportUrlWeb);
DESCRIBE_MANAGER(RatingsManager);

Routine RatingsManager::PreInitialize() {
    m_initialized = true;
    co_await NextFrame();
}

void RatingsManager::OnCreate() {}
void RatingsManager::OnTrophyClaimed(const std::string&, const std::string&, int) {}
void RatingsManager::OnDialogClosed(BaseDialog&) {}
bool RatingsManager::CanPrompt() const {
    return false;
}
bool RatingsManager::TryShowRatingsDialog() {
    return false;
}
void RatingsManager::OnRatingsPromptPositive() {}
void RatingsManager::OnRatingsPromptNegative() {}
void RatingsManager::DeepLinkToRate() {}
void RatingsManager::DeepLinkToFeedback() {}
void RatingsManager::DeepLinkToSupport() {}
bool RatingsManager::GetHasRated() const {
    return false;
}
void RatingsManager::SetHasRated(bool) {}
std::string RatingsManager::GetHasSeenKey(int day) {
    return HAS_SEEN_PREFIX + std::to_string(day);
}
bool RatingsManager::GetHasSeen(int) const {
    return false;
}
void RatingsManager::SetHasSeen(int, bool) {}
int RatingsManager::GetPrompts() const {
    return 0;
}
void RatingsManager::SetPrompts(int) {}
int RatingsManager::GetLastPromptTime() const {
    return 0;
}
void RatingsManager::SetLastPromptTime(int) {}
void RatingsManager::IncrementPrompts() {}
Prerequisites RatingsManager::GetPrereqs() const {
    return {};
}
std::vector<int32_t> RatingsManager::GetPromptingDays() const {
    return {};
}
int RatingsManager::GetClosestPromptingDay() const {
    return 0;
}
