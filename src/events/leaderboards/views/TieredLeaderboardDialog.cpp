/*
 * Builds the pages of the tiered leaderboard, in an order that depends on the game mode and the
 * player's tier, and keeps the title, arrows, art and buttons in step with the page on show.
 * Populate caches the tier first, then adds the pages and records their indices in members, where
 * -1 means that the page is absent. The later decisions compare the current page with those
 * indices. Page changes arrive through OnPageChangeStart and OnPageChangeEnd, and the rewards page
 * signals tier changes that repaint the art. The functions at the top choose which leaderboard
 * dialog to open.
 */
#include "events/leaderboards/views/TieredLeaderboardDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/LeaderboardPage.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "events/leaderboards/views/ProgressionLeaderboardEntryCell.h"
#include "events/leaderboards/views/TieredRewardsPage.h"
#include "framework/game/GameModeRecord.h"
#include "ui/dialogs/BaseDialogFrame.h"

DESCRIBE(TieredLeaderboardDialog, BaseDialog, pageScroller, prevButton, nextButton, refreshButton, tierIcon,
         tierIconButton, positionText, backgroundSprites, tierIconSprites, defaultBackgroundSprite,
         defaultTierIconSprite, pagination, eventLeaderboardPagePrefab, topTierLeaderboardPagePrefab, rewardsPagePrefab,
         OnRefreshButtonClick, OnTierIconClick);

namespace {

constexpr std::string_view TITLE_PREFIX = "DialogTitle_TieredLeaderboardDialog_";

std::string Text(const std::string& key) {
    return LocalizationManager::instance().GetText(key);
}

// The index goes into the key as it is, so tier 2 reads the text under "TierName_2".
std::string TierName(int tier) {
    return Text("TierName_" + std::to_string(tier));
}

} // namespace

TieredLeaderboardDialog* DialogHelper::DisplayTieredLeaderboardDialog(bool hideCurrentDialog) {
    std::shared_ptr<LeaderboardModel> model;
    // Both the result and the pointer are tested, since Populate can only learn the player's tier
    // from a model.
    if (!ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(model) || !model) {
        Log::Error("Unable to display TieredLeaderboardDialog; leaderboard model was null.");
        return nullptr;
    }
    return Display<TieredLeaderboardDialog>(hideCurrentDialog, TieredLeaderboardDialog::Options{model});
}

// The main game opens the progression dialog, and so does an event whose named schedule is not
// tiered. Everything else falls to the tiered one, including an event for which no schedule was
// passed.
void DialogHelper::DisplayLeaderboardDialog(std::shared_ptr<UserEventScheduleConfig> eventScheduleConfig) {
    const GameMode mode = GameModeRecord::current().gameMode;
    const bool progression =
        mode == GameMode::Default ||
        (mode == GameMode::UserEvent && eventScheduleConfig &&
         !ProgressionLeaderboardManager::instance().IsEventScheduleLeaderboardTiered(eventScheduleConfig->name));
    if (progression)
        DisplayProgressionLeaderboardDialog(true);
    else
        DisplayTieredLeaderboardDialog(true);
}

void TieredLeaderboardDialog::OnCreate() {
    BaseDialog::OnCreate();
    if (pageScroller) {
        Listen(pageScroller->onPageChangeStart, &TieredLeaderboardDialog::OnPageChangeStart);
        Listen(pageScroller->onPageChangeEnd, &TieredLeaderboardDialog::OnPageChangeEnd);
    }
}

void TieredLeaderboardDialog::OnDestroy() {
    // The subscription that AddRewardsPage made is dropped before the base class tears the dialog
    // down, so that the page cannot call into a dialog being destroyed.
    if (m_rewardsPage)
        StopListening(m_rewardsPage->cachedTierIndexUpdated);
    BaseDialog::OnDestroy();
}

// The order matters. The tier must be cached before the pages are added, because
// AddRunningEventPages chooses its layout by it, and the pages must exist before their lists are
// given an icon and the first page is announced.
void TieredLeaderboardDialog::Populate(const Options& options) {
    m_options = options;
    m_hasOptions = true;
    if (options.initialLeaderboardModel)
        m_cachedTierIndex = options.initialLeaderboardModel->GetPlayerLeaderboardTier();

    const GameMode mode = GameModeRecord::current().gameMode;
    if (pageScroller && pageScroller->content && mode == GameMode::UserEvent)
        AddRunningEventPages();
    else if (pageScroller && pageScroller->content && mode == GameMode::Default)
        AddLastEventPages();
    ShowTokenIconOnLists();

    // No page has been turned yet, so the end of a turn to page 0 is played by hand to set the
    // title, arrows and buttons for the first time.
    OnPageChangeEnd(0);
    RefreshDialogTierDependentArt(m_cachedTierIndex);
    RefreshPosition();
}

// The running event: the player of the top tier sees its list and the rewards, any other the event's list between.
void TieredLeaderboardDialog::AddRunningEventPages() {
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    const std::string name = leaderboards.GetLeaderboardName(true, true);
    const int topTierResults = leaderboards.GetTopTierLeaderboardResultsCount();
    // A player in the top tier would find the same list behind both list pages, so there are two
    // pages here and three for everyone else.
    if (m_cachedTierIndex == leaderboards.GetLeaderboardTopTierIndex()) {
        RemoveSinglePaginationToggle();
        // An index of -1 never equals a page on show, so the title, refresh and shield code pass
        // over the absent page without a test of their own.
        m_eventLeaderboardPageIndex = -1;
        m_topTierLeaderboardPageIndex = 0;
        m_rewardsPageIndex = 1;
        m_lastPageIndex = 1;
        m_topTierLeaderboardPage = AddListPage(true, 0, name, topTierResults, false);
        AddRewardsPage(1, name, false);
    } else {
        m_eventLeaderboardPageIndex = 0;
        m_rewardsPageIndex = 1;
        m_topTierLeaderboardPageIndex = 2;
        m_lastPageIndex = 2;
        // m_pages grows by one with each page added and is later read by page number, so these
        // calls must stay in the order of the indices above.
        m_eventLeaderboardPage = AddListPage(false, 0, name, leaderboards.GetGlobalResultsCount(), false);
        AddRewardsPage(1, name, false);
        m_topTierLeaderboardPage = AddListPage(true, 2, name, topTierResults, false);
    }
}

// From the main game, the last event that ended: its rewards and its top tier, as that event configured them.
void TieredLeaderboardDialog::AddLastEventPages() {
    // This layout also has two pages, so one dot goes here too.
    RemoveSinglePaginationToggle();
    m_eventLeaderboardPageIndex = -1;
    m_rewardsPageIndex = 0;
    m_topTierLeaderboardPageIndex = 1;
    m_lastPageIndex = 1;
    const auto schedule = UserEventManager::instance().GetLastExpiredScheduleConfig();
    // With no expired event the name stays empty and the pages are still added.
    const std::string name = schedule ? schedule->GetProgressionLeaderboardName(true) : std::string();
    const auto scheduleConfig = schedule ? schedule->GetProgressionLeaderboardConfig() : nullptr;
    // The count belongs to the event that ended; the manager's current count serves only when that
    // event has no configuration.
    const int count = scheduleConfig ? scheduleConfig->topTierLeaderboardResultsCount
                                     : ProgressionLeaderboardManager::instance().GetTopTierLeaderboardResultsCount();
    AddRewardsPage(0, name, true);
    m_topTierLeaderboardPage = AddListPage(true, 1, name, count, true);
}

// The template is placed under the scroller's content, so callers must have checked that the
// scroller and its content exist, as Populate does. A page that could not be made is not entered
// in m_pages.
LeaderboardPage* TieredLeaderboardDialog::AddListPage(bool topTier, int pageIndex, const std::string& name,
                                                      int maxResults, bool useOverride) {
    const Template& prefab = topTier ? topTierLeaderboardPagePrefab : eventLeaderboardPagePrefab;
    Node* instance = prefab.Instantiate(pageScroller->content.get());
    auto* page = instance ? instance->GetComponent<LeaderboardPage>() : nullptr;
    if (!page)
        return nullptr;
    LeaderboardPage::Options pageOptions;
    pageOptions.pageIndex = pageIndex;
    pageOptions.leaderboardType =
        topTier ? LeaderboardPage::LeaderboardType::TopTier : LeaderboardPage::LeaderboardType::Global;
    pageOptions.leaderboardName = name;
    pageOptions.maxResults = maxResults;
    pageOptions.emptyLeaderboardMessage =
        Text(topTier ? "InfoMessage_TopTierLeaderboardEmpty" : "InfoMessage_EventLeaderboardEmpty");
    pageOptions.scrollToCurrentUser = true;
    pageOptions.useOverride = useOverride;
    pageOptions.refreshButton = refreshButton;
    // The dialog's frame owns the spinner, and without a frame the page is given none.
    pageOptions.spinner = frame() ? frame()->spinner.get() : nullptr;
    pageOptions.pageScroller = pageScroller;
    page->Populate(pageOptions);
    m_pages.push_back(page);
    return page;
}

void TieredLeaderboardDialog::AddRewardsPage(int pageIndex, const std::string& name, bool useOverride) {
    Node* instance = rewardsPagePrefab.Instantiate(pageScroller->content.get());
    auto* page = instance ? instance->GetComponent<TieredRewardsPage>() : nullptr;
    if (!page)
        return;
    TieredRewardsPage::Options pageOptions;
    pageOptions.pageIndex = pageIndex;
    pageOptions.leaderboardName = name;
    pageOptions.useOverride = useOverride;
    page->Populate(pageOptions);
    // The signalled index is handed straight to the art refresh as its tier. OnDestroy ends this
    // subscription.
    Listen(page->cachedTierIndexUpdated, &TieredLeaderboardDialog::RefreshDialogTierDependentArt);
    m_rewardsPage = page;
    m_pages.push_back(page);
}

// Both settings are read by the cell layout as it adds a row, so they shape the rows added from
// here on. Exactly one of them is in force: a found icon replaces the default one, and without an
// icon the rows show none. Layouts lacking one of the two lists are handled by the null test.
void TieredLeaderboardDialog::ShowTokenIconOnLists() {
    Sprite tokenIcon;
    const bool hasTokenIcon = TryGetLeaderboardTokenIcon(tokenIcon);
    for (LeaderboardPage* page : {m_eventLeaderboardPage.get(), m_topTierLeaderboardPage.get()})
        if (page && page->cellLayout) {
            page->cellLayout->iconOverride = hasTokenIcon ? tokenIcon : nullptr;
            page->cellLayout->disableLeaderboardTokenIcon = !hasTokenIcon;
        }
}

void TieredLeaderboardDialog::Refresh() {
    RefreshPosition();
}

// Nothing is written while the label is hidden. Whoever shows it again must therefore activate it
// first and refresh afterwards, as OnPageChangeEnd does.
void TieredLeaderboardDialog::RefreshPosition() {
    if (!positionText || !positionText->node().activeInHierarchy())
        return;
    const auto entry = ProgressionLeaderboardManager::instance().GetCurrentLeaderboardEntry();
    // A player without an entry is passed on as place -1, which FormatPlace has to word as having
    // no place yet.
    const std::string position = ProgressionLeaderboardDialog::FormatPlace(entry ? entry->position : -1);
    SetText(positionText,
            LocalizationManager::instance().GetText("ProgressionLeaderboardDialog_Position", {{"position", position}}));
}

// Without a scroller the dialog counts as standing on page 0.
int TieredLeaderboardDialog::CurrentPage() const {
    return pageScroller ? pageScroller->currentPage() : 0;
}

// The arrows and the spinner belong to the page being left, so they are hidden during the turn.
// OnPageChangeEnd decides afresh which of them return.
void TieredLeaderboardDialog::OnPageChangeStart() {
    SetActive(prevButton.get(), false, true);
    SetActive(nextButton.get(), false, true);
    if (frame())
        SetActive(frame()->spinner.get(), false, true);
}

void TieredLeaderboardDialog::OnPageChangeEnd(int currentPage) {
    // With a last index of 2, page 0 shows only the next arrow, page 1 shows both and page 2 only
    // the previous one.
    SetActive(prevButton.get(), currentPage != 0, true);
    SetActive(nextButton.get(), currentPage != m_lastPageIndex, true);
    SetTieredLeaderboardDialogTitleText(currentPage);
    // When no page object stands at this index, the spinner and the refresh button keep the state
    // they had.
    if (currentPage >= 0 && currentPage < int(m_pages.size()) && m_pages[size_t(currentPage)]) {
        const BaseDialogPage& page = *m_pages[size_t(currentPage)];
        if (frame())
            SetActive(frame()->spinner.get(), page.ShouldShowSpinner(), true);
        SetActive(refreshButton.get(), page.HasRefreshButton(), true);
    }
    // Listening begins in OnCreate, so a page change may be reported before Populate has cached a
    // tier. The art then waits for Populate.
    if (m_hasOptions)
        RefreshDialogTierDependentArt(m_cachedTierIndex);
    // The shield is clickable only if it leads somewhere. After an event, a player below the top
    // tier has no list of their own here, so on the rewards page the target is -1 and the button
    // goes dead.
    if (tierIconButton)
        tierIconButton->interactable = TierIconTargetPage(currentPage) >= 0;
    // The place is the player's in their own league: the top league's list holds none of theirs unless they play in it.
    const bool othersLeague =
        currentPage == m_topTierLeaderboardPageIndex &&
        m_cachedTierIndex != ProgressionLeaderboardManager::instance().GetLeaderboardTopTierIndex();
    if (positionText) {
        // The label's parent is hidden, so whatever surrounds the text goes with it. It must be
        // switched before the refresh, which skips an inactive label.
        SetActive(positionText->node().parent(), !othersLeague, true);
        RefreshPosition();
    }
}

void TieredLeaderboardDialog::SetTieredLeaderboardDialogTitleText(int page) {
    // The map is a member reused by each title, so the last page's names are removed first.
    m_replacements.clear();
    // This title remains when the page matches none of the three indices, as when no page was
    // added.
    std::string suffix = "DefaultTitle";
    if (page == m_eventLeaderboardPageIndex) {
        suffix = m_cachedTierIndex == -1 ? "EventLeaderboardPageDefault" : "EventLeaderboardPage";
        m_replacements["tierName"] = TierName(m_cachedTierIndex);
    } else if (page == m_rewardsPageIndex) {
        suffix = "RewardsPage";
    } else if (page == m_topTierLeaderboardPageIndex) {
        suffix = "TopTierLeaderboardPage";
        m_replacements["topTierName"] =
            TierName(ProgressionLeaderboardManager::instance().GetLeaderboardTopTierIndex());
    }
    SetTitleText(LocalizationManager::instance().GetPrefixedText(TITLE_PREFIX, suffix, m_replacements));
}

// The top tier's page wears the top tier's art whoever looks at it; the other pages wear the art
// of the given tier.
void TieredLeaderboardDialog::RefreshDialogTierDependentArt(int tier) {
    const auto pick = [](const std::vector<Sprite>& sprites, int index, const Sprite& fallback) {
        // An index outside the list, such as -1 for a player without a tier, yields the fallback.
        return index >= 0 && index < int(sprites.size()) ? sprites[size_t(index)] : fallback;
    };
    Image* backgroundImage = frame() ? frame()->background.get() : nullptr;
    // A dialog without a scroller is treated as showing the top tier's page.
    const bool onTopTierPage =
        !pageScroller || (m_topTierLeaderboardPageIndex >= 0 && CurrentPage() == m_topTierLeaderboardPageIndex);
    if (!onTopTierPage) {
        // The icon and the background are chosen separately, and where neither the tier nor the
        // default offers a sprite, the present one stays.
        if (const Sprite icon = pick(tierIconSprites, tier, defaultTierIconSprite); icon && tierIcon)
            SetSprite(tierIcon, icon);
        if (const Sprite background = pick(backgroundSprites, tier, defaultBackgroundSprite);
            background && backgroundImage)
            SetSprite(backgroundImage, background);
        return;
    }
    // The last sprite stands for the top tier, so the lists must end with its art. The test for an
    // empty list is needed because back() is undefined on one.
    if (!backgroundSprites.empty() && backgroundImage)
        SetSprite(backgroundImage, backgroundSprites.back());
    if (!tierIconSprites.empty() && tierIcon)
        SetSprite(tierIcon, tierIconSprites.back());
}

// Only the list on show is requested again, but the player's tier is asked for from any page,
// since the art on the other pages depends on it too.
void TieredLeaderboardDialog::OnRefreshButtonClick() {
    if (!pageScroller)
        return;
    const int page = CurrentPage();
    if (page == m_eventLeaderboardPageIndex && m_eventLeaderboardPage)
        m_eventLeaderboardPage->QueueDataRequests();
    else if (page == m_topTierLeaderboardPageIndex && m_topTierLeaderboardPage)
        m_topTierLeaderboardPage->QueueDataRequests();
    if (m_rewardsPage)
        m_rewardsPage->QueueGetPlayerTierDataRequest();
}

// In a running event below the top tier the pages are 0 list, 1 rewards and 2 top tier, so pages 0
// and 2 both lead to 1, and 1 leads back to 0. A top-tier player has the list at 0 and the rewards
// at 1, and the shield swaps between them.
int TieredLeaderboardDialog::TierIconTargetPage(int page) const {
    if (page != m_rewardsPageIndex)
        return m_rewardsPageIndex;
    const bool topTier = m_cachedTierIndex == ProgressionLeaderboardManager::instance().GetLeaderboardTopTierIndex();
    return topTier ? m_topTierLeaderboardPageIndex : m_eventLeaderboardPageIndex;
}

void TieredLeaderboardDialog::OnTierIconClick() {
    // The target is worked out anew at the click and tested again, as GoToPage must not be given
    // -1.
    if (const int target = TierIconTargetPage(CurrentPage()); pageScroller && target >= 0)
        pageScroller->GoToPage(target);
}

// One call destroys one dot, the last, so it should run once for each page that is left out.
void TieredLeaderboardDialog::RemoveSinglePaginationToggle() {
    if (pagination && pagination->childCount() > 0)
        pagination->children().back()->Destroy();
}

Sprite TieredLeaderboardDialog::GetLeaderboardTokenSpriteByTemplateName(const std::string& templateName) {
    SpriteManager& sprites = SpriteManager::instance();
    const std::string name = sprites.GetSpriteName("ResourceIcon_LeaderboardToken_" + templateName, true);
    return name.empty() ? nullptr : sprites.LoadSprite(name, true);
}

// Inside an event the template activated now replaces that of the last expired schedule, so the
// icon matches the event whose pages are shown. An empty template name or an unknown sprite gives
// false, and the lists then hide their token icon.
bool TieredLeaderboardDialog::TryGetLeaderboardTokenIcon(Sprite& sprite) {
    const auto schedule = UserEventManager::instance().GetLastExpiredScheduleConfig();
    std::string templateName = schedule ? schedule->templateName : std::string();
    if (GameModeRecord::current().gameMode == GameMode::UserEvent)
        templateName = UserEventManager::instance().GetActivatedTemplateName();
    if (templateName.empty())
        return false;
    sprite = GetLeaderboardTokenSpriteByTemplateName(templateName);
    return sprite != nullptr;
}
