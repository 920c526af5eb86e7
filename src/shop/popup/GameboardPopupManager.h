#pragma once

#include "framework/managers/BaseManager.h"
#include "shop/popup/GameboardPopup.h"
#include "shop/popup/GameboardPopupConfig.h"

class IShopItemConfig;

/// Chooses the shop category that the board's banner advertises, and its item: the first configured category that
/// is open, offered in the shop and not yet bought. The banner opens once for each item chosen.
class GameboardPopupManager : public BaseManager<GameboardPopupManager> {
public:
    Routine Initialize();

    /// Chooses the category and item again. Called when the top bar is built, after a purchase of the advertised
    /// item, and when an interstitial opened from the banner closes.
    void UpdatePopup();
    bool IsEnabled() const;
    /// Null, with a warning, without configuration.
    const Prerequisites* GetPrereqs() const;
    /// The banner of the board's top bar, or null.
    GameboardPopup* GetPopup() const;
    std::shared_ptr<const GameboardPopupCategoryConfig> GetFirstAvailableShopCategory() const;
    /// The purchases of the category's real-money bundles.
    int GetCategoryPurchasesCounter(const std::string& shopCategory) const;

    void OnPurchaseComplete(const std::shared_ptr<IShopItemConfig>& item);
    void OnGameboardPopupClicked(GameboardPopup::Settings& settings);

    const std::shared_ptr<const GameboardPopupConfig>& config() const { return m_config; }

private:
    void OnUpdate() override;
    void UpdateDynamicSale();
    void UpdateVisibility();

    std::shared_ptr<const GameboardPopupConfig> m_config;
    std::shared_ptr<const GameboardPopupCategoryConfig> m_currentCategory;
    std::shared_ptr<IShopItemConfig> m_currentItem;
    /// The item the banner last opened for.
    std::shared_ptr<IShopItemConfig> m_lastShownItem;
    /// The item last asked whether it runs for a time, held so that no other takes its place in memory.
    std::shared_ptr<IShopItemConfig> m_timedItem;
    bool m_itemIsTimed = false;
    /// The banner found on that node of the top bar, asked for in every frame.
    mutable Ref<Node> m_popupNode;
    mutable Ref<GameboardPopup> m_popup;
};
