/*
 * Loads the ordered page names from the config and finds pages, neighbours and texts by name. A
 * neighbour is found by turning the name into an index and shifting it by one.
 */
#include "ui/help/GameHelpManager.h"

#include "content/text/LocalizationManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE(GameHelpConfig, void, pages);
DESCRIBE_MANAGER(GameHelpManager);

Routine GameHelpManager::Initialize() {
    if (const auto config = ConfigManager::instance().GetConfig<GameHelpConfig>())
        m_pages = config->pages;
    else
        Log::Error("unable to load config.");
    // Set even when the config failed to load; the list is then empty.
    m_initialized = true;
    co_await NextFrame();
}

int GameHelpManager::GetPageIndex(const std::string& page, bool oneBased) const {
    const auto found = std::ranges::find(m_pages, page);
    // Zero-based, an unlisted page shares 0 with the first, so its next page is the second one.
    return found == m_pages.end() ? 0 : static_cast<int>(found - m_pages.begin()) + (oneBased ? 1 : 0);
}

std::string GameHelpManager::PageAt(int index) const {
    // Adding the count keeps the remainder from being negative: with 4 pages, -1 gives 3, the
    // last. The empty check avoids a division by zero.
    return m_pages.empty() ? "" : m_pages[(index + GetMaxPages()) % GetMaxPages()];
}

std::string GameHelpManager::GetHelpTitle(const std::string& page) {
    return LocalizationManager::instance().GetPrefixedText("GameHelpTitle_", page);
}

std::string GameHelpManager::GetHelpHint(const std::string& page) {
    return LocalizationManager::instance().GetPrefixedText("GameHelpHint_", page);
}

std::string GameHelpManager::GetHelpDesc(const std::string& page) {
    return LocalizationManager::instance().GetPrefixedText("GameHelpDesc_", page);
}
