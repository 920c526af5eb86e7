/*
 * Draws one category of the shop and picks the template each category is drawn with. Populate does
 * the costly part, building the item cells and the fixed texts, and ends in Refresh, which redoes
 * what changes over time: visibility, countdown, item states and overlay. A reset of the category
 * runs Populate again, as its items may be others by then. ShopCategoryUIHelper answers the
 * questions about the category, while the items come from ShopManager.
 */
#include "shop/views/ShopCategoryCell.h"

#include <algorithm>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/layout/GridLayout.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shop/ShopManager.h"
#include "shop/views/ShopCategoryUIHelper.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopViewKinds.h"

DESCRIBE(ShopCategoryCell, BaseBehaviour, title, titleBackground, resetTimerContainer, resetTimer, shopItemCellLayout,
         itemsOverlay, itemsOverlayText, fitColumns);
DESCRIBE(ShopCategoryCellLayout, AnyCellLayout, saleShopCategoryCellPrefab, lootShopCategoryCellPrefab,
         eventPassShopCategoryCellPrefab, blackMarketWorkersShopCategoryCellPrefab, subscriptionShopCategoryCellPrefab,
         expeditionBoostCategoryCellPrefab);

void ShopCategoryCell::OnCreate() {
    Listen(ShopManager::categoryResetEvent, &ShopCategoryCell::OnCategoryReset);
}

void ShopCategoryCell::Populate(std::shared_ptr<ShopCategoryConfig> category) {
    BaseCell::Populate(category);
    if (category) {
        node().SetName(category->name);
        SetText(title, LocalizationManager::instance().GetPrefixedText("ShopCategoryTitle_", category->name), true);
        if (Sprite sprite =
                SpriteManager::instance().LoadPrefixedSprite("ShopCategoryBackground_", category->name, true))
            SetSprite(titleBackground, std::move(sprite), true);
    }
    // The grid takes its measures before the cells are made. A null category, or one the manager
    // has no items for, passes an empty list, which clears the cells of the category shown before.
    if (shopItemCellLayout) {
        ResizeShopItemCells();
        const auto* items = category ? ShopManager::instance().GetShopItemConfigsInCategory(category->name) : nullptr;
        shopItemCellLayout->PopulateCells(items ? ShopItemCellLayout::DataList(items->begin(), items->end())
                                                : ShopItemCellLayout::DataList());
    }
    SetText(itemsOverlayText, ShopCategoryUIHelper::GetOverlayShopItemsText(category.get()), true);
    Refresh();
}

void ShopCategoryCell::ResizeShopItemCells() {
    Node* group = shopItemCellLayout ? shopItemCellLayout->layoutGroup.get() : nullptr;
    auto* grid = group ? group->GetComponent<GridLayout>() : nullptr;
    if (!grid || !data)
        return;
    if (fitColumns)
        grid->columns = 0;
    else if (data->maxColumn > 0)
        grid->columns = data->maxColumn;
    // A width or height of zero or less in the category keeps the grid's own. A category of 200 by
    // 0 on a grid of 180 by 240 gives cells of 200 by 240.
    grid->cellSize = {data->cellWidth > 0 ? data->cellWidth : grid->cellSize.x,
                      data->cellHeight > 0 ? data->cellHeight : grid->cellSize.y};
}

void ShopCategoryCell::Refresh() {
    const ShopCategoryConfig* category = data.get();
    const bool shown = ShopCategoryUIHelper::IsActiveShopCategory(category);
    SetActive(shown);
    if (!shown)
        return;
    // A category without a reset answers NO_RESET, which is below zero, so the same test hides the
    // countdown for it and for one that has run out.
    if (resetTimer) {
        const int seconds = ShopCategoryUIHelper::GetTimeUntilReset(category);
        SetActive(resetTimerContainer.get(), seconds > 0, true);
        SetActive(resetTimer, seconds > 0, true);
        if (seconds > 0)
            resetTimer->SetText(LocalizationManager::instance().FormatTime(seconds, 1, true, true));
    }
    // The cells refresh first, since each sets its own active flag there and the check below reads
    // those flags. A category with no cells at all stays in view.
    const std::vector<ShopItemCell*> cells = GetItemCells();
    for (ShopItemCell* cell : cells)
        cell->Refresh();
    // A group whose items have all left the shop, as a limited offer once bought, shows no heading over nothing.
    if (!cells.empty() && std::ranges::none_of(cells, [](ShopItemCell* cell) { return cell->node().activeSelf(); }))
        return SetActive(false);
    SetActive(itemsOverlay.get(), ShopCategoryUIHelper::CanOverlayShopItems(category), true);
}

std::vector<ShopItemCell*> ShopCategoryCell::GetItemCells() const {
    return shopItemCellLayout ? shopItemCellLayout->GetCells() : std::vector<ShopItemCell*>();
}

// The event reaches every category's cell, so each compares the name with its own; an empty name
// matches none.
void ShopCategoryCell::OnCategoryReset(const std::string& categoryName) {
    if (!categoryName.empty() && data && categoryName == data->name)
        Populate(data);
}

Template ShopCategoryCellLayout::GetCellPrefab(const ShopCategoryConfig& category) const {
    // The sale test comes before the names, so a dynamic sale gets its template whatever it is
    // called. A category that matches nothing below falls back to the common template.
    if (ShopViewKinds::IsExactlyDynamicSaleCategory(category))
        return saleShopCategoryCellPrefab;
    const std::string& name = category.name;
    if (name == "CharacterCrates")
        return lootShopCategoryCellPrefab;
    if (name == "BlackMarket")
        return blackMarketWorkersShopCategoryCellPrefab;
    if (name == "Subscription")
        return subscriptionShopCategoryCellPrefab;
    if (name == "EventPass")
        return eventPassShopCategoryCellPrefab;
    if (name == "Expedition")
        return expeditionBoostCategoryCellPrefab;
    return cellPrefab;
}
