#include "gameboard/automation/InvestmentAutomationButtonContainer.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(InvestmentAutomationButtonContainer, BaseLocator);
