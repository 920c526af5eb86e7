/*
 * Runs the panel for one homebase slot. PopulateItemsOnWidget stores the slot id, builds one
 * shared data object per configured item and hands the list to the layout; RefreshWidget then
 * applies the lock state and either scrolls to the placed item or shows the slot's price.
 * Selection, clicks and purchase results work on currentSlotId and currentItemId, so both must be
 * set before the refresh methods run. A bought slot refills the panel, while a bought or owned
 * item is passed to the screen, which is then asked to close. Resource changes recheck the price
 * button in between.
 */
#include "meta/homebase/views/HomebaseWidget.h"

#include <algorithm>

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseCell.h"
#include "meta/homebase/views/HomebaseHorizontalScroll.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/views/AmountCells.h"
#include "shop/config/ShopItemKinds.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"

DESCRIBE(HomebaseWidget, BaseBehaviour, homebaseScreen, homebaseCellPrefab, currentSlotId, currentItemId,
         homebaseHorizontalScroll, homebaseWidgetLayout, titleText, selectButton, closeButton, tutorialPointerTarget,
         lockContainer, unlockButton, lockReachText, lockLevelText, scrollBackgrond, backgroundNormalColor,
         backgroundLockedColor, selectNormalColor, selectLockedColor, buttonAmountCell, OnClick);

namespace {

void FillCost(ResourceCostCell* cell, const RewardShopItemConfig& price) {
    if (cell)
        cell->Populate(std::make_shared<ResourceCost>(price.resourceCostName, price.resourceCostAmount));
}

} // namespace

void HomebaseWidget::OnCreate() {
    m_widgetBackground = node().GetComponent<Image>();
    if (homebaseHorizontalScroll)
        m_scrollRect = &homebaseHorizontalScroll->node();
    if (!homebaseScreen)
        Log::Error("Remember to assign the reference on HombaseScreen Prefab");
    // A price can become payable or unpayable while it is shown, so the button is rechecked on
    // each resource change. The event's own name and amount are ignored, because m_shownPrice
    // holds what the button needs.
    Listen(ResourceManager::resourceAmountModifiedEvent, [this](const std::string&, double) { RefreshPriceButton(); });
}

// Fills the panel from scratch, so it serves both an opening and the refill after the slot is
// bought. The slot and item ids are set before RefreshWidget, which reads them, and the event is
// raised last so that its listeners find the cells and buttons already updated.
void HomebaseWidget::PopulateItemsOnWidget(const std::string& slotId) {
    JoinTutorial();
    HomebaseManager& manager = HomebaseManager::instance();
    m_widgetLocked = !manager.IsSlotOwned(slotId);
    currentSlotId = slotId;
    const auto slotConfig = manager.GetSlotConfig(slotId);
    if (m_widgetBackground)
        m_widgetBackground->raycastTarget = true;

    m_cellDatas.clear();
    if (slotConfig)
        for (const auto& item : slotConfig->items) {
            // A null entry gets no cell, so positions in m_cellDatas can differ from those in the
            // configuration. GetCellIndex counts the former.
            if (!item)
                continue;
            auto data = std::make_shared<HomebaseCellData>();
            data->cellName = item->itemId;
            data->isAdquired = manager.IsItemOwned(item->itemId);
            data->homebaseScreen = homebaseScreen;
            data->homebaseWidget = this;
            m_cellDatas.push_back(std::move(data));
        }
    if (homebaseWidgetLayout) {
        // Owned items first, each group in the configuration's order.
        std::vector<std::shared_ptr<HomebaseCellData>> sorted;
        // Two passes keep the order within each group: with A unowned and B and C owned, the first
        // pass collects B and C, the second A.
        for (const bool owned : {true, false})
            for (const auto& data : m_cellDatas)
                if (data->isAdquired == owned)
                    sorted.push_back(data);
        // The sorted list replaces the old one before the layout is filled, since ScrollToItem
        // later turns an index in m_cellDatas into a cell number.
        m_cellDatas = std::move(sorted);
        homebaseWidgetLayout->PopulateCells(m_cellDatas, false);
    }
    currentItemId = manager.GetItemPlacedOnSlot(slotId);
    RefreshWidget();
    widgetLoadedEvent();
}

// LockWidget goes first because it sets both buttons for the plain locked or unlocked case;
// SetButton, called here or through ScrollToItem, then refines that. With an empty currentItemId
// on an owned slot ScrollToItem returns at once, and the select button stays shown.
void HomebaseWidget::RefreshWidget() {
    LockWidget(m_widgetLocked);
    HomebaseManager& manager = HomebaseManager::instance();
    if (manager.IsSlotOwned(currentSlotId))
        ScrollToItem(currentItemId);
    else
        SetButton(true, manager.GetSlotPrice(currentSlotId).get(), false);
    SetTitle(LocalizationManager::instance().GetPrefixedText(HomebaseTags::HOMEBASE_PREFIX, currentSlotId));
}

void HomebaseWidget::LockWidget(bool locked) {
    m_widgetLocked = locked;
    SetActive(lockContainer.get(), locked, true);
    SetActive(unlockButton.get(), locked, true);
    SetActive(selectButton.get(), !locked, true);
    SetColor(scrollBackgrond.get(), locked ? backgroundLockedColor : backgroundNormalColor, true);
    const std::vector<HomebaseCell*> cells =
        homebaseWidgetLayout ? homebaseWidgetLayout->GetCells() : std::vector<HomebaseCell*>();
    for (HomebaseCell* cell : cells) {
        cell->SetColor(locked ? selectLockedColor : selectNormalColor);
        // RefreshCells skips the unowned cells while m_widgetLocked is set, so the footers and
        // effects hidden here stay hidden on them.
        if (locked) {
            cell->SetActiveFooter(false);
            cell->SetPuchasedFx(false);
        }
    }
    if (locked) {
        SetText(lockReachText, GetDisabledText(), true);
        SetText(lockLevelText, LocalizationManager::instance().GetText("Homebase_UnlockSlotByEmeralds_Message"), true);
    }
}

// The slot's required level fills the prestigeLevel parameter of the text, so a prerequisite of 3
// is passed as "3".
std::string HomebaseWidget::GetDisabledText() const {
    const int level = HomebaseManager::instance().GetSlotLevelPrerequisite(currentSlotId);
    return LocalizationManager::instance().GetText("Homebase_UnlockSlot_Message",
                                                   {{"prestigeLevel", std::to_string(level)}});
}

// Shows the unlock button, the select button or neither. The price is only borrowed for the call:
// its name and amount are copied, so the caller's pointer may expire afterwards.
void HomebaseWidget::SetButton(bool locked, const RewardShopItemConfig* price, bool itemPlaced) {
    if (itemPlaced) {
        SetActive(unlockButton.get(), false, true);
        SetActive(selectButton.get(), false, true);
        return;
    }
    SetActive(unlockButton.get(), locked, true);
    SetActive(selectButton.get(), !locked, true);
    if (!locked || !price)
        return;
    FillCost(buttonAmountCell.get(), *price);
    // Set after the unlock button is shown and before the check below, which returns early for a
    // hidden button and compares the player's resources with this pair.
    m_shownPrice = {price->resourceCostName, price->resourceCostAmount};
    RefreshPriceButton();
}

// A price that the player cannot pay is greyed as the board's are, and cannot be tapped, until the player holds it; a
// tutorial that hid the ways out gets them back, as after a refused purchase.
void HomebaseWidget::RefreshPriceButton() {
    // The last price stays in m_shownPrice after the button is hidden, so the button's state has
    // to be checked as well as the name.
    if (!unlockButton || !unlockButton->activeSelf() || m_shownPrice.first.empty())
        return;
    const bool affordable = ResourceManager::instance().HasResourceAmount(m_shownPrice.first, m_shownPrice.second);
    SetInteractable(unlockButton.get(), affordable);
    if (!affordable)
        OnPurchaseRefused();
}

void HomebaseWidget::SetTitle(const std::string& text) {
    SetText(titleText, text, true);
}

// Selects the item as well as scrolling to it. An empty id, or one without a cell, leaves the
// selection and the buttons as they were.
void HomebaseWidget::ScrollToItem(const std::string& itemId) {
    if (itemId.empty())
        return;
    const int index = GetCellIndex(itemId);
    if (index < 0)
        return;
    SelectItemCell(m_cellDatas[size_t(index)]->cellName);
    // The scroll is given the index plus one: the third cell has index 2 and is passed as 3.
    if (homebaseHorizontalScroll)
        homebaseHorizontalScroll->GoToCell(index + 1);
}

// Gives the position in the sorted list, or -1 when no cell carries the id.
int HomebaseWidget::GetCellIndex(const std::string& itemId) const {
    const auto found = std::ranges::find_if(m_cellDatas, [&](const auto& data) { return data->cellName == itemId; });
    return found == m_cellDatas.end() ? -1 : int(found - m_cellDatas.begin());
}

// RefreshCells must come first: it clears the selection mark on the cells and puts the footer back
// on unowned ones, which would undo the changes made to the chosen cell below.
void HomebaseWidget::SelectItemCell(const std::string& itemId) {
    RefreshCells();
    currentItemId = itemId;
    m_selectedCell = homebaseWidgetLayout ? homebaseWidgetLayout->GetHomebaseCell(itemId) : nullptr;
    if (m_selectedCell) {
        m_selectedCell->SetActiveFooter(false);
        SetActive(m_selectedCell->select.get(), true, true);
    }
    HomebaseManager& manager = HomebaseManager::instance();
    // An owned item already on this slot shows neither button, an owned one that is not on it
    // shows select, and an unowned one shows unlock with its price.
    if (manager.IsItemOwned(itemId))
        SetButton(false, nullptr, manager.GetItemPlacedOnSlot(currentSlotId) == itemId);
    else
        SetButton(true, manager.GetItemPrice(itemId).get(), false);
}

// Brings the cells in line with ownership, placement and the player's coins. It also clears the
// selection mark, so a caller that wants a cell marked has to set it afterwards, as SelectItemCell
// does.
void HomebaseWidget::RefreshCells() {
    if (!homebaseWidgetLayout)
        return;
    HomebaseManager& manager = HomebaseManager::instance();
    const std::string placed = manager.GetItemPlacedOnSlot(currentSlotId);
    // Affordability always reads the homebase's coins, whatever the item's price is named in.
    const double coins = ResourceManager::instance().GetResourceAmount(HomebaseTopPanel::CITY_COIN);
    for (const auto& data : m_cellDatas) {
        HomebaseCell* cell = homebaseWidgetLayout->GetHomebaseCell(data->cellName);
        if (!cell)
            continue;
        m_currentlyIteratedCell = cell;
        SetActive(cell->select.get(), false, true);
        const bool isPlaced = placed == data->cellName;
        cell->SetCheckMark(isPlaced);
        if (manager.IsItemOwned(data->cellName)) {
            cell->SetActiveFooter(false);
            cell->SetGray(false);
            // The placed mark says that the item is owned too; both at once read as two states.
            cell->SetPuchasedFx(!isPlaced);
            continue;
        }
        if (m_widgetLocked)
            continue;
        cell->SetActiveFooter(true);
        cell->SetPuchasedFx(false);
        const auto price = manager.GetItemPrice(data->cellName);
        // The comparison is strict: at a price of 500, 499 coins grey the cell and 500 do not. An
        // item without a price is not greyed.
        cell->SetGray(price && coins < price->resourceCostAmount);
    }
    m_currentlyIteratedCell = nullptr;
}

// The checks go from the slot inwards. An unowned slot is bought before its items are considered,
// an empty or unknown item does nothing, an unowned item is bought, and only an owned item on an
// owned slot is placed.
void HomebaseWidget::OnClick() {
    if (!HomebaseManager::exists())
        return;
    HomebaseManager& manager = HomebaseManager::instance();
    if (!manager.IsSlotOwned(currentSlotId))
        return PurchaseSlot();
    if (currentItemId.empty() || !manager.GetItemConfig(currentItemId))
        return;
    if (!manager.IsItemOwned(currentItemId))
        return PurchaseItem();
    if (homebaseScreen) {
        homebaseScreen->SetItemInModel(currentSlotId, currentItemId);
        homebaseScreen->CloseWidget();
    }
}

// A false result from the manager counts as a refusal and brings back the ways out. Success
// arrives through the callback, which passes null for the shop item because the handler does not
// use it.
void HomebaseWidget::PurchaseSlot() {
    if (!HomebaseManager::instance().PurchaseSlot(
            currentSlotId, Guard([this](const Rewards& granted) { OnPurchaseSlotSuccess(nullptr, granted); })))
        OnPurchaseRefused();
}

// Empty rewards are taken as nothing bought and change nothing. Otherwise the panel is filled
// again, and that reads ownership anew, so the manager's answer replaces the lock flag cleared
// here.
void HomebaseWidget::OnPurchaseSlotSuccess(const std::shared_ptr<IShopItemConfig>&, const Rewards& rewards) {
    if (rewards.empty() || !HomebaseManager::instance().GetSlotConfig(currentSlotId))
        return;
    if (homebaseScreen && homebaseScreen->homebaseTopPanel)
        homebaseScreen->homebaseTopPanel->RefreshPoints();
    m_widgetLocked = false;
    PopulateItemsOnWidget(currentSlotId);
}

void HomebaseWidget::PurchaseItem() {
    if (!HomebaseManager::instance().PurchaseItem(
            currentItemId, Guard([this](const Rewards& granted) { OnPurchaseItemSuccess(nullptr, granted); })))
        OnPurchaseRefused();
}

// A bought item is placed on the slot at once, without a second tap.
void HomebaseWidget::OnPurchaseItemSuccess(const std::shared_ptr<IShopItemConfig>&, const Rewards& rewards) {
    if (rewards.empty() || !HomebaseManager::instance().GetItemConfig(currentItemId))
        return;
    // The copy keeps the id fixed even if the calls on the screen change currentItemId.
    const std::string itemId = currentItemId;
    if (homebaseScreen) {
        homebaseScreen->SetItemInModel(currentSlotId, itemId);
        homebaseScreen->CloseWidget();
    }
}

// The homebase tutorial hides the ways out of the widget while it leads to one purchase. When that purchase cannot
// be made, the player is given the close button back rather than being left with nothing to tap.
void HomebaseWidget::OnPurchaseRefused() {
    // A visible close button means that there is nothing to give back, so the repeated calls from
    // RefreshPriceButton do no further work.
    if (!closeButton || closeButton->activeSelf())
        return;
    closeButton->SetActive(true);
    if (homebaseScreen && homebaseScreen->clickBackGround)
        homebaseScreen->clickBackGround->SetActive(true);
}

// Undoes the tutorial listener and the background's raycast target that PopulateItemsOnWidget set.
// The cell data and the ids stay until the next filling.
void HomebaseWidget::CloseWidget() {
    LeaveTutorial();
    if (m_widgetBackground)
        m_widgetBackground->raycastTarget = false;
    widgetUnloadEvent();
}

void HomebaseWidget::SetScrollRect(bool active) {
    if (m_scrollRect)
        m_scrollRect->SetActive(active);
}

void HomebaseWidget::OnTutorialViewingItem(const FTUETutorialHomebaseStepConfig& config) {
    ScrollToItem(config.itemToSelect);
    DisableCells();
}

// The flag is set on the data objects that were handed to the layout, not on the cells. A later
// filling builds new objects, so the flag does not carry over to them.
void HomebaseWidget::DisableCells() {
    for (const auto& data : m_cellDatas)
        data->isSelectable = false;
}

void HomebaseWidget::EnableCells() {
    for (const auto& data : m_cellDatas)
        data->isSelectable = true;
}

// Three-way result for a sort: an owned a against an unowned b gives -1, the reverse gives 1.
int HomebaseWidget::SortByAcquired(const HomebaseCellData& a, const HomebaseCellData& b) {
    return a.isAdquired == b.isAdquired ? 0 : a.isAdquired ? -1 : 1;
}

// Once an opening, however often the widget is filled while it is open; left as it closes, and with the widget.
void HomebaseWidget::JoinTutorial() {
    // Without this check a refill would add a second listener, and one tutorial event would be
    // handled twice.
    if (m_joinedTutorial)
        return;
    Listen(FTUETutorialHomebaseStep::ViewingHomebaseWidgetEvent, &HomebaseWidget::OnTutorialViewingItem);
    m_joinedTutorial = true;
}

void HomebaseWidget::LeaveTutorial() {
    StopListening(FTUETutorialHomebaseStep::ViewingHomebaseWidgetEvent);
    // Cleared so that the next opening listens again.
    m_joinedTutorial = false;
}
