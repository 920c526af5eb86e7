#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/gacha/views/GachaBoxItemCell.h"
#include "engine/scene/Throttle.h"
#include "events/crafting/CraftingConfig.h"
#include "events/crafting/views/CraftingRecipeCell.h"
#include "events/crafting/views/CraftingResourceCell.h"
#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/doobers/IDooberTarget.h"

class GachaBoxConfig;
class GachaPerk;
class PageScroller;
class PerkModel;
class ResourceCostCell;

/// Where crafting resources are spent: the crafting resources across the top, the resource recipes, and the craft
/// amount that every recipe shares. It refreshes on the frame after anything it shows changes, and once a second.
class CraftingDialog : public BaseCellLayoutDialog<ResourceCellLayout>, public IDooberTarget {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static constexpr float RESOURCE_TWEEN_DELAY_TIME = 2.0f;

    struct Options {
        virtual ~Options() = default;
        /// The opener's class name, for analytics.
        std::string origin;
    };

    Node* TryGetDooberTarget(std::string_view dooberName) override;
    virtual std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> GetCraftResourceNames() const;
    virtual std::string GetNavActionElementContent() const;
    virtual void OnCraftResourceIconClick(ResourceCell& cell);
    virtual void Populate(std::shared_ptr<Options> options);
    virtual void PopulateCraftingRecipeCells();
    virtual void Refresh();

    void PopulateCraftingResourcesPanel();
    void ForceRefreshOnNextUpdate() { m_refresh.Expire(); }
    void OnChangeCraftAmountClick();
    /// The craft button of the first recipe of that type whose button can be pressed now; the tutorials point at it.
    Node* GetAvailableTradeButtonForRecipe(CraftRecipeType recipeType) const;

    Ref<Label> craftAmountLabel;
    Ref<CraftingRecipeCellLayout> craftRecipeCellLayout;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    static Node* AvailableTradeButtonIn(const CraftingRecipeCellLayout* layout, CraftRecipeType recipeType);

    Throttle m_refresh;
};

/// The crafting of a live event: the resource recipes, the ability recipes and the event's gacha box, one page each,
/// with the free pull of the event pass.
class EventCraftingDialog : public CraftingDialog {
public:
    struct Options : CraftingDialog::Options {
        Sprite adPullButtonIconSprite;
        std::string adPullButtonText;
    };

    std::shared_ptr<std::vector<std::shared_ptr<CraftResourceConfig>>> GetCraftResourceNames() const override;
    std::string GetNavActionElementContent() const override;
    void OnCraftResourceIconClick(ResourceCell& cell) override;
    void Populate(std::shared_ptr<CraftingDialog::Options> options) override;
    void PopulateCraftingRecipeCells() override;
    void Refresh() override;

    void OnPerkButtonClick();
    void OnPullButtonClick();
    void OnAdPullButtonClick();
    void OnPreviousPageClick();
    void OnNextPageClick();
    void OnPageChangeStart();
    void OnPageChangeEnd(int page);

    Ref<Button> perkButton;
    Ref<Label> perkText;
    Ref<GachaPerk> gachaPerk;
    int perkStackAmount = 0;
    Ref<PageScroller> pageScroller;
    Ref<Button> previousPageButton;
    Ref<Button> nextPageButton;
    Ref<CraftingRecipeCellLayout> abilityRecipeCellLayout;
    /// The recipes that make the gacha box's keys, on the box's page.
    Ref<CraftingRecipeCellLayout> lootBoxRecipeCellLayout;
    /// The recipes that make the leaderboard's marks, on a page of their own after the box's.
    Ref<CraftingRecipeCellLayout> leaderboardRecipeCellLayout;
    Ref<Label> totalPullAmountText;
    Ref<Node> pullButtonsContainer;
    Ref<Label> boxCompleteText;
    Ref<Button> pullButton;
    Ref<Label> pullButtonLabel;
    Ref<ResourceCostCell> pullButtonCost;
    Color pullButtonTextColorCanBuy;
    Color pullButtonTextColorCannotBuy;
    Ref<Button> adPullButton;
    Ref<Label> adPullButtonText;
    Ref<Image> adPullButtonIcon;
    Ref<Label> adPullTimer;
    Ref<GachaBoxItemCell> featuredGachaBoxItem;
    Ref<GachaBoxItemCellLayout> gachaBoxItemCellLayout;
    std::vector<GachaBoxItemCell*> boxItemCells;

private:
    void RefreshPullButtons();
    void RefreshPerkButton(int stacks);
    void OnPerkChanged(std::shared_ptr<PerkModel> model);

    std::string m_gachaBoxName;
    std::shared_ptr<GachaBoxConfig> m_gachaBoxConfig;
    int m_gachaBoxPullAmount = 1;
};
