#pragma once

#include "ui/core/BaseViewBehaviour.h"

/// The button that chooses how many levels a purchase buys.
class BuyAmountUI : public BaseViewBehaviour {
public:
    void Populate();
    void OnBuyAmountClick();

    Ref<Label> buyAmountLabel;

private:
    void OnCreate() override;
};
