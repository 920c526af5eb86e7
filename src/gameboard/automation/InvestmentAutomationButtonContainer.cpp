/*
 * Rebuilds an investment's automation button from its template on each Populate, destroying the
 * old children first so that a repeated call neither doubles the button nor leaves one for a
 * missing investment.
 */
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/automation/AutomationFeatureButton.h"

DESCRIBE(InvestmentAutomationButtonContainer, BaseLocator, automationButton);

void InvestmentAutomationButtonContainer::Populate(std::shared_ptr<const InvestmentConfig> investmentConfig) {
    GameObjectUtil::DestroyChildren(&node());
    if (!investmentConfig || !automationButton)
        return;
    automationButtonInstance = automationButton.Instantiate<AutomationFeatureButton>(&node());
    if (automationButtonInstance)
        automationButtonInstance->Populate(std::move(investmentConfig));
}
