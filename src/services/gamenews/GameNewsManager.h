#pragma once

#include "framework/managers/BaseManager.h"
#include "services/gamenews/GameNewsConfig.h"

/// The shipped articles, and which of them the player has seen: only the newest one seen is kept, in the main save.
class GameNewsManager : public BaseManager<GameNewsManager> {
public:
    static constexpr const char* LAST_SEEN_ARTICLE_TAG = "last_seen_news";
    static constexpr const char* TITLE_PREFIX = "GameNewsTitle_";
    static constexpr const char* DESCRIPTION_PREFIX = "GameNewsDesc_";

    /// A new account starts with every article seen.
    Routine Initialize();

    /// Oldest first; none without a configuration.
    std::vector<std::string> GetArticles() const;
    /// The newest; empty when there is none.
    std::string GetLastArticle() const;
    std::string GetLastSeenArticle() const;
    void SetLastSeenArticle(const std::string& article);
    /// Marks the newest article seen; without one nothing changes.
    void SetLastArticleSeen();
    bool HasUnseenArticles() const;

    std::shared_ptr<GameNewsConfig> config;
};
