#include "meta/news/NewsManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(NewsManager);

Routine NewsManager::Initialize() {
    co_return;
}

void NewsManager::LoadNewsPayload() {}
void NewsManager::TrimUnusedUserBlobNewsMessageTimestamps(bool) {}
void NewsManager::ShowNewsMessages() {}
std::optional<NewsMessages> NewsManager::GetMessagesToShow() const {
    return std::nullopt;
}
bool NewsManager::ShouldShowMessage(const NewsMessageConfig*) const {
    return false;
}
int64_t NewsManager::GetTimeSinceMessageLastSeen(const NewsMessageConfig*) const {
    return 0;
}
void NewsManager::SetUserHasSeenMessage(const NewsMessageConfig*) {}
std::string NewsManager::GetUserBlobTimestampKeyForMessage(const NewsMessageConfig*) const {
    return {};
}
bool NewsManager::isReady() const {
    return false;
}
bool NewsManager::isEnabled() const {
    return false;
}
bool NewsManager::HasMessages() const {
    return false;
}
void NewsManager::RegisterCrossPromotionLocations(const std::vector<Ref<CrossPromotionLocator>>&) {}
std::shared_ptr<const NewsMessageConfig> NewsManager::GetCrossPromotionMessageToShow() const {
    return nullptr;
}
void NewsManager::UpdateCrossPromotionNativeBanner() {}
void NewsManager::ShowCrossPromotionMessage(std::shared_ptr<const NewsMessageConfig>) {}
void NewsManager::OnUpdate() {}
