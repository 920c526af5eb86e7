#pragma once

#include "engine/scene/Template.h"
#include "gameboard/locators/BaseLocator.h"

class AutomationFeatureButton;
struct InvestmentConfig;

/// The place of an investment's automation button.
class InvestmentAutomationButtonContainer : public BaseLocator {
public:
    /// Without an investment the place stays empty.
    void Populate(std::shared_ptr<const InvestmentConfig> investmentConfig);

    Template automationButton;
    Ref<AutomationFeatureButton> automationButtonInstance;
};
