#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "framework/BaseBehaviour.h"
#include "rewards/RewardGrant.h"

class FTUETutorialHomebaseStepConfig;
class HomebaseCell;
class HomebaseHorizontalScroll;
class HomebaseScreen;
class HomebaseWidgetCellLayout;
class IShopItemConfig;
class Image;
class Label;
class RewardShopItemConfig;
class ResourceCostCell;
struct HomebaseCellData;

/// The panel that opens under the homebase for one slot: its decorations, a lock while the slot is not owned, and
/// the buttons that buy the slot or an item, or place an owned one.
class HomebaseWidget : public BaseBehaviour {
public:
    /// Raised after every filling, and on every closing.
    static inline Event<> widgetLoadedEvent;
    static inline Event<> widgetUnloadEvent;

    void PopulateItemsOnWidget(const std::string& slotId);
    void RefreshWidget();
    void LockWidget(bool locked);
    /// With the item placed, neither button shows: it is already on the slot.
    void SetButton(bool locked, const RewardShopItemConfig* price, bool itemPlaced);
    void SetTitle(const std::string& text);
    void SelectItemCell(const std::string& itemId);
    void RefreshCells();
    void ScrollToItem(const std::string& itemId);
    int GetCellIndex(const std::string& itemId) const;
    std::string GetDisabledText() const;
    /// Buys the slot or the selected item, or places the selected owned one.
    void OnClick();
    void PurchaseSlot();
    void PurchaseItem();
    void OnPurchaseSlotSuccess(const std::shared_ptr<IShopItemConfig>& shopItem, const Rewards& rewards);
    void OnPurchaseItemSuccess(const std::shared_ptr<IShopItemConfig>& shopItem, const Rewards& rewards);
    void CloseWidget();
    void SetScrollRect(bool active);
    void OnTutorialViewingItem(const FTUETutorialHomebaseStepConfig& config);
    void DisableCells();
    void EnableCells();
    /// An owned item comes first; two of a kind are equal.
    static int SortByAcquired(const HomebaseCellData& a, const HomebaseCellData& b);

    bool widgetLocked() const { return m_widgetLocked; }
    const std::vector<std::shared_ptr<HomebaseCellData>>& cellDatas() const { return m_cellDatas; }

    Ref<HomebaseScreen> homebaseScreen;
    Ref<Node> homebaseCellPrefab;
    std::string currentSlotId;
    std::string currentItemId;
    Ref<HomebaseHorizontalScroll> homebaseHorizontalScroll;
    Ref<HomebaseWidgetCellLayout> homebaseWidgetLayout;
    Ref<Label> titleText;
    Ref<Node> selectButton;
    Ref<Node> closeButton;
    Ref<Node> tutorialPointerTarget;
    Ref<Node> lockContainer;
    Ref<Node> unlockButton;
    Ref<Label> lockReachText;
    Ref<Label> lockLevelText;
    Ref<Image> scrollBackgrond;
    Color backgroundNormalColor = Color::White();
    Color backgroundLockedColor = Color::White();
    Color selectNormalColor = Color::White();
    Color selectLockedColor = Color::White();
    Ref<ResourceCostCell> buttonAmountCell;

protected:
    void OnCreate() override;

private:
    void JoinTutorial();
    void LeaveTutorial();
    void OnPurchaseRefused();
    void RefreshPriceButton();

    std::vector<std::shared_ptr<HomebaseCellData>> m_cellDatas;
    Ref<Node> m_scrollRect;
    bool m_widgetLocked = true;
    /// The resource and amount on the price button while it shows one.
    std::pair<std::string, double> m_shownPrice;
    bool m_joinedTutorial = false;
    Ref<Image> m_widgetBackground;
    Ref<HomebaseCell> m_selectedCell;
    Ref<HomebaseCell> m_currentlyIteratedCell;
};
