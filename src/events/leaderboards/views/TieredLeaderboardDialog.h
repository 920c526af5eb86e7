#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

class BaseDialogPage;
class LeaderboardModel;
class LeaderboardPage;
class PageScroller;
class TieredRewardsPage;

/// A live event's leaderboard in tiers: the event's own list, the tiers with their rewards, and the list of the top
/// tier, one page each. Inside an event it shows the running event; from the main game the last one that ended.
class TieredLeaderboardDialog : public BaseDialog {
public:
    struct Options {
        /// The model of the schedule that the tier requests are for.
        std::shared_ptr<LeaderboardModel> initialLeaderboardModel;
    };

    void Populate(const Options& options);
    /// The player's position again.
    void Refresh();
    void RefreshPosition();
    void OnPageChangeStart();
    void OnPageChangeEnd(int currentPage);
    void OnRefreshButtonClick();
    /// The league's shield turns to the leagues and their rewards, and from there back to the list of the player's
    /// own league.
    void OnTierIconClick();
    void RefreshDialogTierDependentArt(int tier);
    void RemoveSinglePaginationToggle();

    /// The icon of the event's leaderboard token; false when there is none.
    static bool TryGetLeaderboardTokenIcon(Sprite& sprite);
    static Sprite GetLeaderboardTokenSpriteByTemplateName(const std::string& templateName);

    int lastPageIndex() const { return m_lastPageIndex; }
    const std::vector<Ref<BaseDialogPage>>& pages() const { return m_pages; }
    LeaderboardPage* eventLeaderboardPage() const { return m_eventLeaderboardPage; }
    LeaderboardPage* topTierLeaderboardPage() const { return m_topTierLeaderboardPage; }
    TieredRewardsPage* rewardsPage() const { return m_rewardsPage; }

    Ref<PageScroller> pageScroller;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Button> refreshButton;
    Ref<Image> tierIcon;
    Ref<Button> tierIconButton;
    Ref<Label> positionText;
    /// By tier; the last of each is the top tier's.
    std::vector<Sprite> backgroundSprites;
    std::vector<Sprite> tierIconSprites;
    Sprite defaultBackgroundSprite;
    Sprite defaultTierIconSprite;
    /// One page dot for each page.
    Ref<Node> pagination;
    Template eventLeaderboardPagePrefab;
    Template topTierLeaderboardPagePrefab;
    Template rewardsPagePrefab;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The pages, in their order for the mode: those of the running event, or of the last that ended.
    void AddRunningEventPages();
    void AddLastEventPages();
    /// The list of the top tier or the event's, added at `pageIndex`; null when its template makes none.
    LeaderboardPage* AddListPage(bool topTier, int pageIndex, const std::string& name, int maxResults,
                                 bool useOverride);
    void AddRewardsPage(int pageIndex, const std::string& name, bool useOverride);
    void ShowTokenIconOnLists();
    void SetTieredLeaderboardDialogTitleText(int page);
    int CurrentPage() const;
    /// The page that the shield turns to from `page`; -1 when there is none.
    int TierIconTargetPage(int page) const;

    int m_eventLeaderboardPageIndex = -1;
    int m_rewardsPageIndex = -1;
    int m_topTierLeaderboardPageIndex = -1;
    int m_lastPageIndex = -1;
    int m_cachedTierIndex = -1;
    int m_currentPage = 0;
    Ref<LeaderboardPage> m_eventLeaderboardPage;
    Ref<TieredRewardsPage> m_rewardsPage;
    Ref<LeaderboardPage> m_topTierLeaderboardPage;
    std::vector<Ref<BaseDialogPage>> m_pages;
    StringMap<std::string> m_replacements;
    Options m_options;
    bool m_hasOptions = false;
};

namespace DialogHelper {
/// Null, after an error, when there is no tiered leaderboard to show.
TieredLeaderboardDialog* DisplayTieredLeaderboardDialog(bool hideCurrentDialog);
} // namespace DialogHelper
