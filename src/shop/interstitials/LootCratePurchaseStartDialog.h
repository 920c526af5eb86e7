#pragma once

#include "ui/dialogs/ConfirmDialog.h"

class IconAndLabelBehaviour;
class PackRewardsShopItemConfig;
class RewardCellLayout;

/// Asks before a crate is bought, showing the chest, its featured reward, what it surely holds and its price.
class LootCratePurchaseStartDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        std::shared_ptr<const PackRewardsShopItemConfig> shopItemConfig;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);

    const std::shared_ptr<const PackRewardsShopItemConfig>& shopItemConfig() const { return m_shopItemConfig; }

    Ref<Image> shopItemIcon;
    Ref<Node> featureRewardContainer;
    Template featurePackRollRewardPrefab;
    Ref<RewardCellLayout> resourcesRewardCellLayout;
    Ref<RewardCellLayout> workersRewardCellLayout;
    Ref<Node> costPanel;
    Template resourceCostCellPrefab;
    Template iAPBundleCostCellPrefab;
    Ref<Node> chestPfxContainer;
    /// Where a tutorial's hand points.
    Ref<Node> tutorialPointerTarget;

private:
    std::shared_ptr<const PackRewardsShopItemConfig> m_shopItemConfig;
};
