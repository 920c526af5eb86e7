#pragma once

#include "rewards/IReward.h"
#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class PrefabAndLabelBehaviour;
class TimeWarpShopItemConfig;

/// Sells one time warp of the shop from the board. It stays open until the purchase has succeeded.
class TimeWarpDialog : public ConfirmDialog {
public:
    struct Options : ConfirmDialog::Options {
        std::string timeWarpShopItemName;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);
    void OnAcceptButtonClick() override;
    void OnPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& purchased, const Rewards& granted);

    /// The item's picture.
    Ref<PrefabAndLabelBehaviour> shopItemPicture;
    Ref<Label> costText;
    /// What the time warp would give.
    Ref<Label> rewardText;

private:
    /// Null when the options named no time warp of the shop.
    std::shared_ptr<TimeWarpShopItemConfig> m_timeWarpShopItemConfig;
};
