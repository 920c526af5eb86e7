/*
 * Keeps one investment's automation button in step with the game: it counts as visible while the
 * investment is unlocked and its automation is not, and a click asks for the info dialog before
 * raising the button's own event. Populate supplies the investment that visibility and clicks
 * depend on, and purchase, unlock and worker events lead to a refresh.
 */
#include "gameboard/automation/AutomationFeatureButton.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"

DESCRIBE(AutomationFeatureButton, BaseFeatureButton, tutorialPointerTarget);

void AutomationFeatureButton::OnCreate() {
    BaseFeatureButton::OnCreate();
    Listen(InvestmentManager::investmentPurchasedEvent,
           [this](const std::string& name, const Rewards&, bool, bool) { OnInvestmentChanged(name); });
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, &AutomationFeatureButton::OnInvestmentChanged);
    Listen(WorkerManager::workerLevelUpEvent, [this] { Refresh(); });
    Listen(WorkerManager::workerCardModifiedEvent, [this] { Refresh(); });
}

void AutomationFeatureButton::Populate(std::shared_ptr<const InvestmentConfig> config) {
    investmentConfig = std::move(config);
    Refresh();
}

bool AutomationFeatureButton::IsVisible() const {
    const InvestmentManager& investments = InvestmentManager::instance();
    return investmentConfig && investments.IsInvestmentUnlocked(investmentConfig->name) &&
           !investments.IsAutomationUnlocked(investmentConfig->name);
}

void AutomationFeatureButton::OnFeatureButtonClick() {
    if (investmentConfig)
        DialogHelper::DisplayInvestmentInfoDialog(investmentConfig, true);
    // Raised even with no investment set or when the dialog declined to open, so a listener cannot
    // take it as proof that a dialog is showing.
    onAutomationButtonClickEvent(*this);
}

void AutomationFeatureButton::SetOnClick(std::function<void(AutomationFeatureButton&)> onClick) {
    if (!onClick)
        return;
    onAutomationButtonClickEvent.Clear();
    Listen(onAutomationButtonClickEvent, std::move(onClick));
}

void AutomationFeatureButton::OnInvestmentChanged(const std::string& investmentName) {
    if (investmentConfig && investmentConfig->name == investmentName)
        Refresh();
}
