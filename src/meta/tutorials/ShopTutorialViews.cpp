// The shop's side of the first-time shop step.
#include "shop/interstitials/LootCratePurchaseStartDialog.h"
#include "shop/views/ShopCategoryCell.h"
#include "shop/views/ShopItemCell.h"
#include "shop/views/ShopScreen.h"
#include "tutorials/first_time/steps/FTUETutorialShopStep.h"

namespace {

// Gives the shop step access to the shop's screen, cells and purchase dialog without the step
// knowing their types. It has no state, so one constant object serves every call.
class ShopTutorialViews final : public FTUETutorialShopStep::Views {
public:
    bool IsShopScreen(const BaseScreen& screen) const override { return screen.As<ShopScreen>(); }

    // Searches in two stages, first the category's cell and then the item's cell inside it. Null
    // comes back when the screen is not the shop, a layout is missing or either cell is not found.
    Component* FindItemCell(BaseScreen& screen, const std::string& category, const std::string& item) const override {
        const auto* shop = screen.As<ShopScreen>();
        if (!shop || !shop->shopCategoryCellLayout)
            return nullptr;
        const ShopCategoryCell* categoryCell = shop->shopCategoryCellLayout->GetCell(category);
        return categoryCell && categoryCell->shopItemCellLayout ? categoryCell->shopItemCellLayout->GetCell(item)
                                                                : nullptr;
    }

    void JoinPurchaseEvent(Component& cell, FTUETutorialShopStep& step) const override {
        if (auto* shopCell = cell.As<ShopItemCell>()) {
            // Leaving the event before joining it keeps a single handler when the same cell is
            // joined again; otherwise one purchase would be reported to the step twice.
            step.StopListening(shopCell->onPurchaseEvent);
            // The handler holds the step by reference, so it must not outlive the step.
            step.Listen(shopCell->onPurchaseEvent, [&step](ShopItemCell&) { step.OnShopItemCellPurchase(); });
        }
    }

    void MoveToShopCategory(BaseScreen& screen, const std::string& category) const override {
        if (auto* shop = screen.As<ShopScreen>())
            shop->MoveToShopCategory(category);
    }

    Node* GetCellPointerTarget(const Component& cell) const override {
        const auto* shopCell = cell.As<ShopItemCell>();
        return shopCell ? shopCell->tutorialPointerTarget.get() : nullptr;
    }

    // Only the loot crate's purchase dialog offers a target; any other dialog gives null.
    Node* GetPurchaseDialogPointerTarget(const BaseDialog& dialog) const override {
        const auto* purchase = dialog.As<LootCratePurchaseStartDialog>();
        return purchase ? purchase->tutorialPointerTarget.get() : nullptr;
    }
};

const ShopTutorialViews shopViews;
// Hands the views to the step during static initialization, before the step can ask for them in
// play.
[[maybe_unused]] const bool registered = (FTUETutorialShopStep::views = &shopViews, true);

} // namespace
