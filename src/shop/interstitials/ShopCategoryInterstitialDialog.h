#pragma once

#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class ShopItemCell;

/// Promotes one item of the categories "Expedition", "DynamicSale" or "EventPass" with its own cell to buy it from.
/// It closes when that item is bought; its buttons only close it.
class ShopCategoryInterstitialDialog : public ConfirmDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1;

    struct Options : ConfirmDialog::Options {
        std::string bannerText;
        std::shared_ptr<const IShopItemConfig> shopItemConfig;
        std::string context;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);
    void OnPurchaseComplete(const IShopItemConfig& item);
    void TrackNavEvent(const std::string& action, const std::string& subNavElementName = {},
                       const std::string& content = {}) override;

    const std::shared_ptr<const IShopItemConfig>& shopItemConfig() const { return m_shopItemConfig; }
    ShopItemCell* shopItemCell() const { return m_shopItemCell; }
    const std::shared_ptr<Options>& dialogOptions() const { return m_dialogOptions; }

    Template expeditionShopItemPrefab;
    Template eventPassShopItemPrefab;
    Template smartShopItemPrefab;
    Ref<Node> eventPassItemContainer;
    Ref<Node> shopItemContainer;
    /// Stands in for the cancel button beside an event pass.
    Ref<Button> eventPassCancelButton;

protected:
    void OnClosed() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<const IShopItemConfig> m_shopItemConfig;
    Ref<ShopItemCell> m_shopItemCell;
    std::shared_ptr<Options> m_dialogOptions;
    float m_updateTimer = 0;
};

namespace DialogHelper {

/// Null without item. `onClose` runs once the dialog has closed.
ShopCategoryInterstitialDialog* DisplayShopCategoryInterstitialDialog(std::shared_ptr<const IShopItemConfig> item,
                                                                      std::string bannerText, Action onClose,
                                                                      std::string context,
                                                                      bool hideCurrentDialog = false);

} // namespace DialogHelper
