#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class BaseDialog;
class BaseScreen;
class GameboardBottomPanel;

class FTUETutorialShopStepConfig : public FTUETutorialStepConfig {
public:
    /// Messages 1 to this number are spoken before the shop opens.
    int preShopNarratorSteps = 0;
    /// The next so many are spoken in the shop, before the item is bought; the rest once it is.
    int preItemNarratorSteps = 0;
    std::string shopCategory;
    std::string shopItemName;
    std::string onPreShopNarratorCompleteTrackingStep;
    std::string onLoadShopTrackingStep;
    std::string onShopItemCellClickTrackingStep;
    std::string onPurchaseItemTrackingStep;
};

/// Leads through the bottom bar into the shop, scrolls it to a category and has the player buy one item there. A
/// player who bought it already starts with the messages that follow the purchase.
class FTUETutorialShopStep : public FTUETutorialStep {
public:
    /// What the step needs of the shop's views, which the shop provides (they lie in a later folder).
    class Views {
    public:
        virtual ~Views() = default;
        virtual bool IsShopScreen(const BaseScreen& screen) const = 0;
        /// The item's cell (a `ShopItemCell`) in the category's grid; null when the shop does not show it there.
        virtual Component* FindItemCell(BaseScreen& shop, const std::string& category,
                                        const std::string& item) const = 0;
        /// The step hears each tap on the cell's purchase button, until either dies.
        virtual void JoinPurchaseEvent(Component& cell, FTUETutorialShopStep& step) const = 0;
        virtual void MoveToShopCategory(BaseScreen& shop, const std::string& category) const = 0;
        virtual Node* GetCellPointerTarget(const Component& cell) const = 0;
        /// The hand's target in the dialog that starts the purchase of a chest; null for any other dialog.
        virtual Node* GetPurchaseDialogPointerTarget(const BaseDialog& dialog) const = 0;
    };
    /// Set by the shop; none leaves the step without targets in the shop.
    static inline const Views* views = nullptr;

    /// The lowest the hand may stand in the shop while messages are to come, in pixels from the screen's bottom.
    static constexpr float SCROLL_POINTER_MIN_PIXELS = 270;

    Routine Initialize() override;
    void CompleteCurrentStep() override;
    std::string GetCanvasSortingString() const override;
    std::optional<ShopLead> GetShopLead() const override;
    const std::string* GetPhaseTrackingStep(int narratorStep) const override;

    /// As a fraction of the screen's height.
    float GetScrollPointerMinPercentage() const;
    /// The bottom bar of the board screen, once it exists.
    GameboardBottomPanel* GetNavigationBar() const;
    static void TryRequestNotificationPermissions();

    void OnScreenLoaded(BaseScreen& screen);
    void OnScreenUnloaded();
    /// A tap on the purchase button of the item's cell.
    void OnShopItemCellPurchase();
    /// A purchase of the shop's completed.
    void OnPurchaseItem(const std::string& itemName);

    /// None when the step was configured with another class.
    const FTUETutorialShopStepConfig* shopStepConfig = nullptr;
    bool viewingShop() const { return m_viewingShop; }
    bool itemPurchaseComplete() const { return m_itemPurchaseComplete; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

private:
    /// Out of the shop with the item bought and every message dismissed, and no dialog left to deal with.
    void EndIfDone();

    mutable Ref<GameboardBottomPanel> m_bottomPanel;
    bool m_viewingShop = false;
    Ref<BaseScreen> m_shopScreen;
    Ref<Component> m_shopItemCell;
    bool m_itemPurchaseComplete = false;
    bool m_hasTrackedShopLoaded = false;
};
