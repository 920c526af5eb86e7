#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rewards/costs/ICost.h"
#include "ui/cells/BaseCell.h"

/// A cell with a price and a button that pays it. The button can be pressed while the price is affordable once.
template <class T>
class BasePurchasableCell : public BaseCell<T> {
public:
    void PopulateCost(std::shared_ptr<ICost> newCost) {
        cost = std::move(newCost);
        if (!cost)
            return;
        if (costIcon)
            costIcon->sprite = cost->GetIcon();
        RefreshCostText();
    }
    bool CheckCost() const { return cost && cost->Check(1); }
    std::string LocalizeCostAmount() const { return cost ? cost->LocalizeAmount(1) : std::string(); }

    virtual void RefreshBuyButton() {
        if (buyButton)
            buyButton->interactable = CheckCost();
    }
    virtual void RefreshCostText() {
        if (costText)
            costText->SetText(LocalizeCostAmount());
    }
    virtual void OnBuyButtonClick() {}

    Ref<Button> buyButton;
    Ref<Image> costIcon;
    Ref<Label> costText;
    std::shared_ptr<ICost> cost;
};
