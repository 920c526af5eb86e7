/*
 * Loads the shipped news and compares its newest article with the one id kept in the player's
 * tags. Without a configuration the article queries return empty results, so nothing counts as
 * unseen.
 */
#include "services/gamenews/GameNewsManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/backend/PlayFabManager.h"
#include "state/user/UserManager.h"

DESCRIBE(GameNewsConfig, void, forumLink, articles);
DESCRIBE_MANAGER(GameNewsManager);

Routine GameNewsManager::Initialize() {
    config = ConfigManager::instance().GetConfig<GameNewsConfig>();
    if (!config)
        Log::Error("unable to load config.");
    // A new account has nothing to catch up on.
    else if (PlayFabManager::instance().newlyCreated())
        SetLastArticleSeen();
    // Set after the marking above, so that whoever waits for this flag finds a new account's news
    // already seen. A failed load sets it too.
    m_initialized = true;
    co_await NextFrame();
}

std::vector<std::string> GameNewsManager::GetArticles() const {
    return config ? config->articles : std::vector<std::string>();
}

std::string GameNewsManager::GetLastArticle() const {
    return config && !config->articles.empty() ? config->articles.back() : std::string();
}

std::string GameNewsManager::GetLastSeenArticle() const {
    return UserManager::instance().GetTag(LAST_SEEN_ARTICLE_TAG, GameMode::Default);
}

void GameNewsManager::SetLastSeenArticle(const std::string& article) {
    UserManager::instance().SetTag(LAST_SEEN_ARTICLE_TAG, article, GameMode::Default);
}

void GameNewsManager::SetLastArticleSeen() {
    // Without this guard an empty list would overwrite the stored id with an empty one.
    if (const std::string last = GetLastArticle(); !last.empty())
        SetLastSeenArticle(last);
}

// Compares ids for equality only; the position of the seen article in the list plays no part.
bool GameNewsManager::HasUnseenArticles() const {
    const std::string last = GetLastArticle();
    return !last.empty() && last != GetLastSeenArticle();
}
