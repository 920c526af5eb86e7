#include "services/gamenews/GameNewsManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE(GameNewsConfig, void, forumLink, articles);
DESCRIBE_MANAGER(GameNewsManager);

Routine GameNewsManager::Initialize() {
    m_initialized = true;
    co_await NextFrame();
}

std::vector<std::string> GameNewsManager::GetArticles() const {
    return config ? config->articles : std::vector<std::string>();
}

std::string GameNewsManager::GetLastArticle() const {
    return {};
}

std::string GameNewsManager::GetLastSeenArticle() const {
    return {};
}

void GameNewsManager::SetLastSeenArticle(const std::string&) {}

void GameNewsManager::SetLastArticleSeen() {}

bool GameNewsManager::HasUnseenArticles() const {
    return false;
}
