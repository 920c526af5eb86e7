/*
 * Builds and refreshes the crafting dialog and its event version, which adds further recipe pages
 * and a gacha box with its pull buttons. The base's Populate runs the shared steps and calls hooks
 * that the event dialog overrides, so the event's pages are filled from within the base's call.
 * Refresh has to come after the cells are populated, since the pull buttons read the box
 * configuration set there. Later refreshes come from the events listened to in OnCreate and from a
 * timer in OnUpdate. Clicks go to the managers, and the dialog then picks up the result through
 * those refreshes.
 */
#include "events/crafting/views/CraftingDialog.h"
#include "events/crafting/views/CraftingResourceCell.h"

#include <algorithm>

#include "ads/gacha/GachaBoxManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/GachaPerk.h"
#include "framework/game/GameManager.h"
#include "framework/util/StringUtil.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/models/GachaBoxModel.h"
#include "state/models/PerkModels.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

DESCRIBE(CraftingDialog, BaseDialog, cellLayout, craftAmountLabel, craftRecipeCellLayout, OnChangeCraftAmountClick);
DESCRIBE(EventCraftingDialog, CraftingDialog, perkButton, perkText, gachaPerk, pageScroller, previousPageButton,
         nextPageButton, abilityRecipeCellLayout, lootBoxRecipeCellLayout, leaderboardRecipeCellLayout,
         totalPullAmountText, pullButtonsContainer, boxCompleteText, pullButton, pullButtonLabel, pullButtonCost,
         pullButtonTextColorCanBuy, pullButtonTextColorCannotBuy, adPullButton, adPullButtonText, adPullButtonIcon,
         adPullTimer, featuredGachaBoxItem, gachaBoxItemCellLayout, OnPerkButtonClick, OnPullButtonClick,
         OnAdPullButtonClick, OnPreviousPageClick, OnNextPageClick, OnPageChangeStart, OnPageChangeEnd);

namespace {

constexpr const char* SKIP_ADS_GROUP = "SkipAds";

} // namespace

// Null while crafting is not enabled, so callers have to test the result. The ad button's icon and
// text are chosen here once; a subscription that changes while the dialog is open does not alter
// them.
EventCraftingDialog* DialogHelper::DisplayEventCraftingDialog(const std::string& origin) {
    if (!CraftingManager::instance().IsEnabled())
        return nullptr;
    auto options = std::make_shared<EventCraftingDialog::Options>();
    options->origin = origin;
    const bool skipsAds = SubscriptionManager::instance().IsSubscriptionInGroupActive(SKIP_ADS_GROUP);
    options->adPullButtonIconSprite =
        SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", skipsAds ? "SkipAd" : "WatchAd");
    options->adPullButtonText =
        LocalizationManager::instance().GetText(skipsAds ? "ConfirmMessage_SkipAd_GachaBoxPull" : "Free");
    return Display<EventCraftingDialog>(true, options);
}

// The base dialog: the crafting resources and the resource recipes.

void CraftingDialog::OnCreate() {
    BaseDialog::OnCreate();
    // The listeners ask for a refresh at the next update and do not refresh on the spot, as one
    // craft can raise several of these events in a row.
    const auto refreshSoon = [this] { ForceRefreshOnNextUpdate(); };
    Listen(ResourceManager::resourceAmountModifiedEvent, [refreshSoon](const std::string&, double) { refreshSoon(); });
    Listen(CraftingManager::craftAmountUpdatedCallbacks, refreshSoon);
    Listen(CraftingManager::recipeCraftedCallbacks, [refreshSoon](const std::string&) { refreshSoon(); });
    Listen(GachaBoxManager::gachaBoxPulledCallbacks, refreshSoon);
}

void CraftingDialog::OnUpdate() {
    if (!GameManager::IsReady())
        return;
    // The timed refresh keeps up with what none of the events above announce, such as the
    // countdown on the ad pull timer.
    if (m_refresh.Every(UPDATE_INTERVAL))
        Refresh();
}

void CraftingDialog::Populate(std::shared_ptr<Options> options) {
    if (!options) {
        Log::Error("Could not populate CraftingDialog, options was null.");
        return;
    }
    SetTitleText(LocalizationManager::instance().GetPrefixedText("DialogTitle_", className()));
    // Both steps create the cells that Refresh goes through at the end, so they have to stay ahead
    // of it.
    PopulateCraftingResourcesPanel();
    PopulateCraftingRecipeCells();
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(options->origin, className(), {},
                                                   Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION,
                                                   GetNavActionElementContent());
    Refresh();
}

// The base dialog names no resources, so its panel is populated with an empty list unless a
// derived dialog overrides this.
std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> CraftingDialog::GetCraftResourceNames() const {
    return nullptr;
}

std::string CraftingDialog::GetNavActionElementContent() const {
    return {};
}

void CraftingDialog::OnCraftResourceIconClick(ResourceCell&) {}

void CraftingDialog::PopulateCraftingResourcesPanel() {
    ResourceCellLayout::DataList cells;
    if (const auto resources = GetCraftResourceNames())
        for (const auto& resource : *resources) {
            // Tested here as well as in GetEnableCraftResources, so an override of
            // GetCraftResourceNames may return a list that is not filtered.
            if (!resource || resource->resource.empty() || !PrerequisiteHelper::CheckPrerequisites(resource->prereqs))
                continue;
            auto cell = std::make_shared<ResourceCellData>(
                resource->resource, Guard([this](ResourceCell& clicked) { OnCraftResourceIconClick(clicked); }));
            cell->refreshAmountDelay = RESOURCE_TWEEN_DELAY_TIME;
            cells.push_back(std::move(cell));
        }
    if (cellLayout)
        cellLayout->PopulateCells(cells, false);
}

void CraftingDialog::PopulateCraftingRecipeCells() {
    if (!craftRecipeCellLayout)
        return;
    // Null means that the type has no recipes; the layout then gets an empty list in place of a
    // dereferenced null.
    const auto* recipes = CraftingManager::instance().GetRecipieConfigsInType(CraftRecipeType::Resource);
    craftRecipeCellLayout->PopulateCells(recipes ? *recipes : CraftingRecipeCellLayout::DataList(), false);
}

void CraftingDialog::Refresh() {
    RefreshCells();
    // CRAFT_MAX is -1 and has to be caught before formatting, or the label would show a negative
    // amount.
    const int amount = CraftingManager::instance().craftAmount();
    LocalizationManager& texts = LocalizationManager::instance();
    SetText(craftAmountLabel, amount == CraftingManager::CRAFT_MAX
                                  ? texts.GetText("MaxLabel")
                                  : texts.GetText("CraftAmountLabel", {{"amount", StringUtil::FormatInt(amount)}}));
    if (craftRecipeCellLayout)
        craftRecipeCellLayout->RefreshCells();
}

void CraftingDialog::OnChangeCraftAmountClick() {
    // No refresh is needed here: the manager raises craftAmountUpdatedCallbacks, and the listener
    // from OnCreate asks for one.
    CraftingManager::instance().IncrementCraftAmount();
}

// Goes by the state of the button and not by the recipe's own checks: it has to be enabled,
// interactable and active together with its parents. The first match in cell order wins.
Node* CraftingDialog::AvailableTradeButtonIn(const CraftingRecipeCellLayout* layout, CraftRecipeType recipeType) {
    if (!layout)
        return nullptr;
    for (CraftingRecipeCell* cell : layout->GetCells()) {
        const auto& recipe = cell->recipeConfig();
        Button* button = cell->craftButton;
        if (recipe && recipe->recipeType == recipeType && button && button->enabled() && button->interactable &&
            button->node().activeInHierarchy())
            return &button->node();
    }
    return nullptr;
}

Node* CraftingDialog::GetAvailableTradeButtonForRecipe(CraftRecipeType recipeType) const {
    return AvailableTradeButtonIn(craftRecipeCellLayout, recipeType);
}

// A cell with the right name but no target does not end the search; a later cell of the same name
// can still supply one.
Node* CraftingDialog::TryGetDooberTarget(std::string_view dooberName) {
    for (ResourceCell* cell : GetCells())
        if (cell->resourceName == dooberName)
            if (Node* target = cell->GetDooberTarget())
                return target;
    return nullptr;
}

// The event's dialog: pages for the resource recipes, the ability recipes and the gacha box.

std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> EventCraftingDialog::GetCraftResourceNames() const {
    return CraftingManager::instance().GetEnableCraftResources();
}

std::string EventCraftingDialog::GetNavActionElementContent() const {
    return UserEventManager::instance().GetActivatedScheduleName();
}

void EventCraftingDialog::Populate(std::shared_ptr<CraftingDialog::Options> options) {
    CraftingDialog::Populate(options);
    // The base has already logged null options, but its return does not end this method, so they
    // are tested again.
    if (!options)
        return;
    if (gachaPerk) {
        Listen(gachaPerk->PerkEnableEvent, &EventCraftingDialog::OnPerkChanged);
        Listen(gachaPerk->PerkStackEvent, &EventCraftingDialog::OnPerkChanged);
        Listen(gachaPerk->PerkStackConsumeEvent, &EventCraftingDialog::OnPerkChanged);
        // The listeners tell only of later changes, so the stacks already held are applied once by
        // hand.
        RefreshPerkButton(EventPassManager::instance().GetPerkStacks(gachaPerk->perkName));
    }
    // Options of the base type are accepted with a warning; the ad button then keeps the icon and
    // text it had.
    if (const auto* event = dynamic_cast<const Options*>(options.get())) {
        if (adPullButtonIcon)
            adPullButtonIcon->sprite = event->adPullButtonIconSprite;
        SetText(adPullButtonText, event->adPullButtonText, true);
    } else {
        Log::Warning("EventCraftingDialog should be populated using an EventCraftingDialog.Options instance.");
    }
}

void EventCraftingDialog::OnCraftResourceIconClick(ResourceCell& cell) {
    if (!pageScroller || !cellLayout)
        return;
    // A resource the configuration does not know also comes back as None, and its click does
    // nothing.
    switch (CraftingManager::instance().GetCraftResourceType(cell.resourceName)) {
    case CraftRecipeType::None:
        return;
    // The leaderboard opens a dialog of its own, so the method returns before any page is turned
    // or info shown.
    case CraftRecipeType::Leaderboard:
        DialogHelper::DisplayLeaderboardDialog(UserEventManager::instance().activatedSchedule());
        return;
    default:
        // The cell's index serves as the page number, so the resource cells have to stand in the
        // same order as the pages: the third cell has index 2 and opens page 2, counted from 0.
        if (const int index = cellLayout->GetCellIndexOf(&cell); index >= 0)
            pageScroller->GoToPage(index);
        if (auto* crafting = dynamic_cast<CraftingResourceCell*>(&cell))
            crafting->ShowInfo();
    }
}

void EventCraftingDialog::PopulateCraftingRecipeCells() {
    CraftingDialog::PopulateCraftingRecipeCells();
    // Each kind of recipe on its page: the abilities', the box's keys and the leaderboard's marks.
    const std::pair<CraftingRecipeCellLayout*, CraftRecipeType> pages[] = {
        {abilityRecipeCellLayout.get(), CraftRecipeType::Ability},
        {lootBoxRecipeCellLayout.get(), CraftRecipeType::LootBox},
        {leaderboardRecipeCellLayout.get(), CraftRecipeType::Leaderboard},
    };
    for (const auto& [layout, type] : pages)
        if (layout) {
            const auto* recipes = CraftingManager::instance().GetRecipieConfigsInType(type);
            layout->PopulateCells(recipes ? *recipes : CraftingRecipeCellLayout::DataList(), false);
        }
    // Emptied before the lookup, so when the event, the name or the box is missing, the
    // configuration stays null and the refresh and click handlers for the pulls return early.
    boxItemCells.clear();
    m_gachaBoxConfig.reset();
    m_gachaBoxName.clear();
    if (UserEventManager::instance().activatedTemplate()) {
        m_gachaBoxName = CraftingManager::instance().GetLootBoxName();
        if (!m_gachaBoxName.empty())
            m_gachaBoxConfig = GachaBoxManager::instance().GetGachaBoxConfig(m_gachaBoxName);
    }
    if (m_gachaBoxConfig && !m_gachaBoxConfig->boxItems.empty()) {
        const auto itemData = [this](const std::shared_ptr<GachaBoxItemConfig>& item) {
            auto data = std::make_shared<GachaBoxItemCellData>();
            data->gachaBoxName = m_gachaBoxName;
            data->boxItemConfig = item;
            return data;
        };
        const auto& items = m_gachaBoxConfig->boxItems;
        // The first item goes to the featured cell and the others to the layout: of A, B and C, A
        // is featured while B and C are listed.
        if (featuredGachaBoxItem) {
            featuredGachaBoxItem->Populate(itemData(items.front()));
            boxItemCells.push_back(featuredGachaBoxItem);
        }
        if (gachaBoxItemCellLayout) {
            GachaBoxItemCellLayout::DataList rest;
            for (size_t index = 1; index < items.size(); ++index)
                if (items[index])
                    rest.push_back(itemData(items[index]));
            gachaBoxItemCellLayout->PopulateCells(rest, false);
            // The cells can be collected only after PopulateCells has run. The list, with the
            // featured cell in front, is refreshed with the dialog and handed to the manager for a
            // pull.
            for (GachaBoxItemCell* cell : gachaBoxItemCellLayout->GetCells())
                boxItemCells.push_back(cell);
        }
    }
    if (pageScroller) {
        Listen(pageScroller->onPageChangeStart, &EventCraftingDialog::OnPageChangeStart);
        Listen(pageScroller->onPageChangeEnd, &EventCraftingDialog::OnPageChangeEnd);
    }
    // No page has been turned yet, so the arrows are set by hand. For page 0 this hides the
    // previous one and shows the next one, whatever the page count.
    OnPageChangeEnd(0);
}

void EventCraftingDialog::OnPreviousPageClick() {
    if (pageScroller)
        pageScroller->PreviousPage();
}

void EventCraftingDialog::OnNextPageClick() {
    if (pageScroller)
        pageScroller->NextPage();
}

// Both arrows stay hidden while the page moves; OnPageChangeEnd brings back those that apply.
void EventCraftingDialog::OnPageChangeStart() {
    SetActive(previousPageButton, false, true);
    SetActive(nextPageButton, false, true);
}

// With 3 pages the last is 2: page 0 shows only next, page 1 both and page 2 only previous. A
// missing scroller or a count of 0 is treated like 3 pages, and the last page is otherwise at
// least 1.
void EventCraftingDialog::OnPageChangeEnd(int page) {
    const int pages = pageScroller ? pageScroller->pageCount() : 0;
    const int last = pages == 0 ? 2 : std::max(1, pages - 1);
    SetActive(previousPageButton, page > 0 && page <= last, true);
    SetActive(nextPageButton, page >= 0 && page < last, true);
}

void EventCraftingDialog::Refresh() {
    CraftingDialog::Refresh();
    // The pages out of view are refreshed too, so turning to one shows amounts that are already
    // current.
    for (CraftingRecipeCellLayout* layout :
         {abilityRecipeCellLayout.get(), lootBoxRecipeCellLayout.get(), leaderboardRecipeCellLayout.get()})
        if (layout)
            layout->RefreshCells();
    for (GachaBoxItemCell* cell : boxItemCells)
        if (cell)
            cell->Refresh();
    RefreshPullButtons();
}

void EventCraftingDialog::RefreshPullButtons() {
    if (!m_gachaBoxConfig)
        return;
    GachaBoxManager& gacha = GachaBoxManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    // A box without a model counts as 0 pulls, so with 100 in total the text reads 0/100.
    const auto model = gacha.GetGachaBox(m_gachaBoxName);
    SetText(totalPullAmountText,
            fmt::format("{}/{}", model ? model->GetTotalPullAmount() : 0, m_gachaBoxConfig->GetTotalBoxPulls()), true);

    const int amount = CraftingManager::instance().craftAmount();
    const int pullsLeft = gacha.GetPullsLeft(m_gachaBoxName);
    m_gachaBoxPullAmount =
        amount == CraftingManager::CRAFT_MAX ? gacha.GetPurchaseablePullAmount(m_gachaBoxConfig.get()) : amount;
    // The upper bound is applied first: an amount of 50 with 12 pulls left becomes 12. The lower
    // bound then makes 0 into 1, so that an empty box or a player who can afford nothing still
    // gets the label and price of a single pull.
    m_gachaBoxPullAmount = std::max(1, std::min(m_gachaBoxPullAmount, pullsLeft));

    // A cost that is no ResourceCost becomes null here, which hides the price and counts as
    // affordable below.
    const auto price = std::dynamic_pointer_cast<ResourceCost>(
        gacha.GetTotalCostForPullAmount(m_gachaBoxConfig.get(), m_gachaBoxPullAmount));
    SetActive(pullButtonsContainer, pullsLeft > 0, true);
    SetActive(boxCompleteText, pullsLeft <= 0, true);
    // The price already covers all the pulls, so it is checked once; passing the pull amount would
    // multiply it a second time.
    const bool affordable = !price || price->Check(1);
    SetInteractable(pullButton, pullsLeft > 0 && affordable, true);
    if (pullButtonCost) {
        SetActive(pullButtonCost, price != nullptr);
        if (price) {
            pullButtonCost->Populate(price);
            if (pullButtonCost->iconAndAmount)
                pullButtonCost->iconAndAmount->SetLabelColor(affordable ? pullButtonTextColorCanBuy
                                                                        : pullButtonTextColorCannotBuy);
        }
    }
    SetText(pullButtonLabel,
            m_gachaBoxPullAmount == 1
                ? texts.GetText("GachaBox_SinglePull")
                : texts.GetText("GachaBox_MultiplePulls", {{"count", StringUtil::FormatInt(m_gachaBoxPullAmount)}}),
            true);

    // While an ad pull exists but is not ready, its button stays visible without being clickable
    // and the timer shows the cooldown. Without an ad pull both are hidden.
    const bool hasAd = gacha.HasFreePullAd(m_gachaBoxConfig.get());
    const bool adReady = gacha.CanTriggerFreePullAd(m_gachaBoxConfig.get());
    SetActive(adPullButton, hasAd, true);
    SetInteractable(adPullButton, adReady, true);
    SetActive(adPullTimer, hasAd && !adReady, true);
    if (hasAd && !adReady)
        SetText(adPullTimer, texts.FormatTime(gacha.GetFreePullAdsCooldown(m_gachaBoxName), 2, true, true), true);
}

// A null model counts as no stacks, which brings the ordinary pull button back.
void EventCraftingDialog::OnPerkChanged(std::shared_ptr<PerkModel> model) {
    RefreshPerkButton(model ? model->stacks : 0);
}

// The perk button and the pull button take turns: one stack or more shows the first, none shows
// the second. RefreshPullButtons sets only whether the pull button can be clicked, so it does not
// disturb this choice. The suffix starts at 2 stacks: 1 leaves the plain text, 3 adds " x3".
void EventCraftingDialog::RefreshPerkButton(int stacks) {
    perkStackAmount = stacks;
    const bool free = perkStackAmount > 0;
    SetActive(perkButton, free, true);
    SetActive(pullButton, !free, true);
    std::string text = LocalizationManager::instance().GetText("EventPass_PopUp_FreeTrack");
    if (perkStackAmount >= 2)
        text += fmt::format(" x{}", perkStackAmount);
    SetText(perkText, text, true);
}

void EventCraftingDialog::OnPerkButtonClick() {
    if (!m_gachaBoxConfig || !gachaPerk)
        return;
    // The stack count is not lowered here; the button changes when one of the perk events calls
    // OnPerkChanged.
    EventPassManager::instance().PullWithPerk(m_gachaBoxConfig, gachaPerk->perkName);
}

void EventCraftingDialog::OnPullButtonClick() {
    // Uses the amount settled by the last refresh, the same one the label and the price were made
    // from, and does not work out a new one at the click.
    if (m_gachaBoxConfig)
        GachaBoxManager::instance().PullGachaBox(m_gachaBoxConfig, m_gachaBoxPullAmount, false, false, boxItemCells,
                                                 false);
}

void EventCraftingDialog::OnAdPullButtonClick() {
    // The chosen craft amount is not passed on, unlike for an ordinary pull.
    if (m_gachaBoxConfig)
        GachaBoxManager::instance().TriggerFreePullAdFlow(m_gachaBoxConfig, boxItemCells);
}
