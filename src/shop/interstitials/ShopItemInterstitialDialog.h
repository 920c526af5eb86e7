#pragma once

#include "engine/scene/Throttle.h"
#include "ui/dialogs/ConfirmDialog.h"

class IShopItemConfig;
class ShopItemCell;

/// A dialog that presents one shop item in its own live cell, so that it is bought from inside the dialog; it closes
/// when that item is bought. Its buttons only close it.
class ShopItemInterstitialDialog : public ConfirmDialog {
public:
    static constexpr float UPDATE_INTERVAL = 1;

    struct Options : ConfirmDialog::Options {
        std::string bannerText;
        std::shared_ptr<IShopItemConfig> shopItemConfig;
        std::string context;
    };

    void Populate(std::shared_ptr<ConfirmDialog::Options> options);
    void OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item);
    /// The content is the item's name and the context, when the caller gives none.
    void TrackNavEvent(const std::string& action, const std::string& subNavElementName = {},
                       const std::string& content = {}) override;

    const std::shared_ptr<IShopItemConfig>& shopItemConfig() const { return m_shopItemConfig; }
    ShopItemCell* shopItemCell() const { return m_shopItemCell; }
    const std::shared_ptr<Options>& dialogOptions() const { return m_dialogOptions; }

protected:
    /// Adds the item's cell, populated to show the item as on sale; null when the dialog has no place for it.
    virtual ShopItemCell* AddCell(const IShopItemConfig& item) = 0;
    /// Populates a cell of the item, as on sale and with its ended window shown.
    void PopulateCell(ShopItemCell& cell) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<IShopItemConfig> m_shopItemConfig;
    Ref<ShopItemCell> m_shopItemCell;
    std::shared_ptr<Options> m_dialogOptions;
    Throttle m_refresh;
};
