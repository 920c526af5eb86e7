/*
 * Shows the chosen purchase amount on a button and advances the choice on a click. The click
 * changes only the manager's index; the label follows through the change event, so it also picks
 * up changes made elsewhere.
 */
#include "gameboard/displays/BuyAmountUI.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "production/investments/InvestmentManager.h"

DESCRIBE(BuyAmountUI, BaseViewBehaviour, buyAmountLabel, OnBuyAmountClick);

void BuyAmountUI::OnCreate() {
    Listen(InvestmentManager::buyAmountChangedEvent, &BuyAmountUI::Populate);
}

void BuyAmountUI::Populate() {
    const int amount = InvestmentManager::instance().buyAmount();
    // One and the maximum have their own texts; other amounts share a text that takes the number.
    const char* key = amount == 1                            ? "BuyOneLabel"
                      : amount == InvestmentManager::BUY_MAX ? "BuyMaxLabel"
                                                             : "BuyAmountLabel";
    SetText(buyAmountLabel, LocalizationManager::instance().GetText(key, {{"amount", std::to_string(amount)}}));
}

void BuyAmountUI::OnBuyAmountClick() {
    InvestmentManager::instance().IncrementBuyAmountIndex();
}
