#pragma once

#include "engine/core/Event.h"
#include "rewards/IReward.h"
#include "rewards/transactions/Transaction.h"
#include "ui/cells/BaseCellLayout.h"

class CrateWaiverCell;
class Button;
class IconAndAmountBehaviour;
class IconAndLabelCellLayout;
#include "shop/config/IShopItemConfig.h"
class PrefabAndLabelBehaviour;
class PurchaseCompletedConfirmDialog;
class ResourceCostCell;

/// One shop item: its picture, texts, rewards and price, and the button that buys it. The shop's categories hold
/// them, and the interstitials and pop-ups show one at a time with display options.
class ShopItemCell : public BaseCell<IShopItemConfig> {
public:
    struct DisplayOptions {
        virtual ~DisplayOptions() = default;

        /// Shown whatever the item's state, and buyable while it is on sale.
        bool forceActiveStatus = false;
        /// An ended window shows the text for it instead of nothing.
        bool showExpiredTimer = false;
    };

    void Populate(std::shared_ptr<IShopItemConfig> item) override;
    virtual void Populate(std::shared_ptr<IShopItemConfig> item, const DisplayOptions* options);
    void Refresh() override;
    virtual void SetInteractable();

    /// Bound to the purchase buttons.
    void OnPurchase();
    void OnFirstPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards);
    void OnPurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards);
    void OnRepurchaseSuccess(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards,
                             PurchaseCompletedConfirmDialog* dialog);
    /// The chest perk's stacks changed; 0 shows the normal purchase button.
    void OnPerkStack(int stacks);

    const std::shared_ptr<IShopItemConfig>& shopItemConfig() const { return data; }
    ResourceCostCell* resourceCostCell() const;

    /// Raised with the cell on every tap that may buy, whether or not the purchase then completes.
    Event<ShopItemCell&> onPurchaseEvent;

    // The chest perk's alternative purchase buttons.
    Ref<Node> perkButton;
    Ref<Node> originalButton;
    int perkStackAmount = 0;
    Ref<Node> chestMultiplierIcon;
    Ref<Label> perkStackText;
    Ref<Label> perkButtonText;

    Ref<Image> background;
    Ref<Label> title;
    Ref<Label> timer;
    Ref<Label> info;
    Ref<Label> description;
    /// The reward strip.
    Ref<IconAndLabelCellLayout> applicableRewardCellLayout;
    Ref<Image> icon;
    Ref<PrefabAndLabelBehaviour> shopItemPrefab;
    Ref<IconAndAmountBehaviour> iconAndAmountInfo;
    Ref<Node> costPanel;
    Template resourceCostCellPrefab;
    Template iAPBundleCostCellPrefab;
    Ref<Node> saleInfoBackground;
    Ref<Label> saleInfo;
    Ref<Button> purchaseButton;
    Ref<Image> bannerImage;
    /// Where the tutorial's hand points.
    Ref<Node> tutorialPointerTarget;
    Ref<Label> resetPurchaseLabel;
    /// In the purchase button, in place of the price: why an item that is not on sale is not, as "Owned" or "Ended".
    Ref<Label> stateLabel;

protected:
    /// Why the item is not on sale, as its purchase's query answers; none while only the price may be wanting, and
    /// for an item sold for real money, which the store answers for.
    std::optional<Refusal> OffSale() const;
    /// The price, or in its place the reason why the item is not on sale.
    void ShowSaleState(const std::optional<Refusal>& offSale);
    /// Whether the chest perk lets the item be bought now.
    bool PerkAllowsPurchase() const;
    void RefreshPurchaseLimitLabel();
    void ShowCurrentPrice(ResourceCostCell& price) const;
    void ShowEachAmountOnce(const std::string& infoText);
    void FlyRewards(const Rewards& rewards, bool fromCell) const;
    /// Whether what the item gives is opened in the rewards dialog rather than flown to the counters.
    static bool IsChest(const IShopItemConfig& item);
    /// Opens what the item gave in the rewards dialog, over the current dialog; `then` runs when it is dismissed.
    static void RevealChest(const std::shared_ptr<IShopItemConfig>& item, const Rewards& rewards, Action then);

    Ref<Component> m_resourceCostCell;
    Ref<Component> m_iAPBundleCostCell;
    bool m_hasStrip = false;
    bool m_forceActiveStatus = false;
    bool m_showExpiredTimer = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateCost();
    /// A crate that uses the event pass's chest perk follows its stacks while the pass is on.
    void BindChestPerk();
    void UnbindChestPerk();

    Ref<CrateWaiverCell> m_chestPerk;
};

class ShopItemCellLayout : public BaseCellLayout<ShopItemCell> {};
