#pragma once

#include "gameboard/locators/BaseLocator.h"

struct InvestmentConfig;

// TODO(hud): the automation button.
class InvestmentAutomationButtonContainer : public BaseLocator {
public:
    void Populate(std::shared_ptr<InvestmentConfig>) {}
};
