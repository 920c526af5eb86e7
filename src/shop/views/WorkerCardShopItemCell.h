#pragma once

#include "shop/views/ShopItemCell.h"

class WorkerCell;
class WorkerConfig;

/// A black-market card: the worker's own cell in place of a picture, and a price that rises with each purchase.
class WorkerCardShopItemCell : public ShopItemCell {
public:
    void Populate(std::shared_ptr<IShopItemConfig> item) override;
    void Refresh() override;
    void SetInteractable() override;
    /// Bound to the worker's picture.
    void OnWorkerCardClick();
    void OnWorkerLevelUpEvent(const std::string& workerName, int amount);

    Template workerCellPrefab;
    Ref<Node> workerCellContainer;
    /// The black-market card shown; null for an item of another kind.
    std::shared_ptr<IShopItemConfig> workerCardShopItemConfig;
    Ref<WorkerCell> workerCell;
    std::shared_ptr<const WorkerConfig> workerConfig;

protected:
    void OnCreate() override;

private:
    void RefreshWorkerCell();
};
