#pragma once

#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class SaleShopItemCell;

/// Announces a timed sale that begins or ends, with the sale's own cell to buy it from. It closes when that item is
/// bought; its buttons only close it.
class SmartCategoryInterstitialDialog : public ConfirmDialog {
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
    SaleShopItemCell* shopItemCell() const { return m_shopItemCell; }
    const std::shared_ptr<Options>& dialogOptions() const { return m_dialogOptions; }

    Ref<Node> shopItemContainer;
    Template saleShopItemPrefab;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<const IShopItemConfig> m_shopItemConfig;
    Ref<SaleShopItemCell> m_shopItemCell;
    std::shared_ptr<Options> m_dialogOptions;
    float m_updateTimer = 0;
};

namespace DialogHelper {

/// Null without item.
SmartCategoryInterstitialDialog* DisplaySmartCategoryInterstitialDialog(std::shared_ptr<const IShopItemConfig> item,
                                                                        std::string bannerText, std::string context,
                                                                        bool hideCurrentDialog = false);

} // namespace DialogHelper
