#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/Throttle.h"
#include "ui/dialogs/DialogHelper.h"

class IconAndLabelBehaviour;
class IShopItemConfig;
class PrefabAndLabelBehaviour;
class RewardCellLayout;

/// Asks before an item is bought with a resource, and again after a rebuyable one was bought: the item, what it
/// gives and what it costs.
class PurchaseStartConfirmDialog : public ConfirmDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    struct Options : ConfirmDialog::Options {
        std::shared_ptr<IShopItemConfig> shopItemConfig;
    };

    /// The black market's variant adds to it.
    virtual void Populate(std::shared_ptr<ConfirmDialog::Options> options);
    /// The item's info, which may change over time.
    void RefreshMessageText();
    virtual Template GetShopItemPrefab(const IShopItemConfig& item) const;

    const std::shared_ptr<IShopItemConfig>& shopItemConfig() const { return m_shopItemConfig; }

    Ref<Node> costPanel;
    Template resourceCostCellPrefab;
    Template iAPBundleCostCellPrefab;
    Ref<IconAndLabelBehaviour> iconAndLabelBehaviour;
    Ref<PrefabAndLabelBehaviour> shopItemPrefab;
    Ref<Label> message;
    /// The shop's price, struck, above the lower price of buying again.
    Ref<Label> basePriceText;

protected:
    void OnUpdate() override;

    std::shared_ptr<IShopItemConfig> m_shopItemConfig;

private:
    Throttle m_refresh;
};

/// The confirmation of a bundle, which lists its rewards.
class RewardBundlePurchaseConfirmDialog : public PurchaseStartConfirmDialog {
public:
    void Populate(std::shared_ptr<ConfirmDialog::Options> options);

    Ref<RewardCellLayout> rewardCellLayout;
};

namespace DialogHelper {

/// The confirmation before a purchase with a resource, or with `isRepurchase` the offer to buy it again after one.
/// Accepting runs `onConfirmed`; closing, or accepting for an item that cannot be bought again, returns the item to
/// its first price. Null for no item.
PurchaseStartConfirmDialog* DisplayPurchaseStartedConfirmDialog(std::shared_ptr<IShopItemConfig> item,
                                                                const std::string& context, Action onConfirmed,
                                                                bool isRepurchase, bool hideCurrentDialog);

/// The confirmation before a crate is bought; with `hideButtons` it has its close button alone. Null for no crate.
ConfirmDialog* DisplayLootCratePurchaseStartDialog(std::shared_ptr<IShopItemConfig> crate, const std::string& context,
                                                   Action onConfirmed, bool hideButtons, bool hideCurrentDialog);

} // namespace DialogHelper
