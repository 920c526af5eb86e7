#pragma once

#include "ui/cells/BaseCellLayout.h"

#include "shop/config/ShopCategoryConfig.h"
class ShopItemCell;
class ShopItemCellLayout;

/// One category of the shop: its title, its reset countdown, and the grid of its items.
class ShopCategoryCell : public BaseCell<ShopCategoryConfig> {
public:
    void Populate(std::shared_ptr<ShopCategoryConfig> category) override;
    void Refresh() override;
    /// Takes the grid's columns and cell size from the category; with `fitColumns`, the cell size alone.
    void ResizeShopItemCells();
    std::vector<ShopItemCell*> GetItemCells() const;

    const std::shared_ptr<ShopCategoryConfig>& shopCategoryConfig() const { return data; }

    Ref<Label> title;
    Ref<Image> titleBackground;
    Ref<Node> resetTimerContainer;
    Ref<Label> resetTimer;
    Ref<ShopItemCellLayout> shopItemCellLayout;
    Ref<Node> itemsOverlay;
    Ref<Label> itemsOverlayText;
    /// Lays as many columns as the grid's width holds, in place of the category's count: a wide screen's row.
    bool fitColumns = false;

protected:
    void OnCreate() override;

private:
    void OnCategoryReset(const std::string& categoryName);
};

/// The shop's list of categories, with a template of its own for each special category.
class ShopCategoryCellLayout : public BaseCellLayout<ShopCategoryCell> {
public:
    Template GetCellPrefab(const ShopCategoryConfig& category) const override;

    Template saleShopCategoryCellPrefab;
    Template lootShopCategoryCellPrefab;
    Template eventPassShopCategoryCellPrefab;
    Template blackMarketWorkersShopCategoryCellPrefab;
    Template subscriptionShopCategoryCellPrefab;
    Template expeditionBoostCategoryCellPrefab;
};
