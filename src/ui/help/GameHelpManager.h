#pragma once

#include "framework/managers/BaseManager.h"

struct GameHelpConfig {
    /// Their names, in reading order.
    std::vector<std::string> pages;
};

/// The pages of the game's help. Without any, every page's name is empty.
class GameHelpManager : public BaseManager<GameHelpManager> {
public:
    Routine Initialize();

    int GetMaxPages() const { return static_cast<int>(m_pages.size()); }
    /// 0 for a page that is not listed.
    int GetPageIndex(const std::string& page, bool oneBased) const;
    std::string GetFirstPage() const { return PageAt(0); }
    // These two wrap around.
    std::string GetPrevPage(const std::string& page) const { return PageAt(GetPageIndex(page, false) - 1); }
    std::string GetNextPage(const std::string& page) const { return PageAt(GetPageIndex(page, false) + 1); }

    static std::string GetHelpTitle(const std::string& page);
    static std::string GetHelpHint(const std::string& page);
    static std::string GetHelpDesc(const std::string& page);

private:
    std::string PageAt(int index) const;

    std::vector<std::string> m_pages;
};
