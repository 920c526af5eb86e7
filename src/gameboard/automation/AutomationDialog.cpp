/*
 * Shows what stands between an investment and its automation: first the workers it needs and, once
 * their requirement is met, the price with an unlock button. Populate has to run first, because it
 * stores the investment's name by which the refresh and the click look things up. Worker level-ups
 * and changes of POINTS lead back to Refresh, which asks the managers again instead of keeping
 * earlier answers.
 */
#include "gameboard/automation/AutomationDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "gameboard/automation/WorkerAutomationRequierementCell.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(AutomationDialog, BaseDialog, costContainer, costInfoText, unlockButtonText, unlockButton,
         workerAutomationRequierementsCellLayout, OnUnlockAutomationClick);

void AutomationDialog::OnCreate() {
    Listen(WorkerManager::workerLevelUpEvent, &AutomationDialog::Refresh);
    Listen(ResourceManager::resourceAmountModifiedEvent, [this](const std::string& resourceName, double) {
        if (resourceName == ResourceName::POINTS)
            Refresh();
    });
}

void AutomationDialog::Populate(std::string investmentName) {
    m_investmentName = std::move(investmentName);
    const InvestmentManager& investments = InvestmentManager::instance();
    SetTitleText(LocalizationManager::instance().GetText(
        "AutomationDialog_Header", {{"investment", investments.GetLocalizedName(m_investmentName)}}));

    WorkerConfigs workers;
    // A name without a config is skipped, so the layout is not handed a null worker.
    for (const std::string& name : investments.GetWorkersForAutomation(m_investmentName))
        if (auto worker = WorkerManager::instance().GetWorkerConfig(name))
            workers.push_back(std::move(worker));
    if (workerAutomationRequierementsCellLayout)
        workerAutomationRequierementsCellLayout->PopulateCells(workers);
    Refresh();
}

void AutomationDialog::Refresh() {
    const InvestmentManager& investments = InvestmentManager::instance();
    const bool met = investments.AreWorkerAutomationRequirementMet(m_investmentName);
    // While the requirement is unmet the texts below keep their old content, which is hidden along
    // with the container.
    SetActive(costContainer, met);
    if (!met)
        return;

    LocalizationManager& texts = LocalizationManager::instance();
    const double cost = investments.GetAutomationUnlockCost(m_investmentName);
    // In the money of the town shown: a festival's own coin in a festival.
    const Replacements amount{{"amount", StringUtil::Abbreviate(cost)},
                              {"icon", texts.GetResourceIcon(ResourceName::POINTS)}};
    // This picks the wording only; whether the button can be pressed is left to
    // CanUnlockAutomation.
    const bool affordable = ResourceManager::instance().HasResourceAmount(ResourceName::POINTS, cost);
    SetText(costInfoText,
            texts.GetPrefixedText(GetLocalizationPrefix(),
                                  affordable ? "EnoughResources_Info" : "NotEnoughResources_Info", amount));
    SetText(unlockButtonText, texts.GetText("AutomationDialog_UnlockButton", amount));
    SetInteractable(unlockButton, investments.CanUnlockAutomation(m_investmentName));
}

void AutomationDialog::OnUnlockAutomationClick() {
    InvestmentManager& investments = InvestmentManager::instance();
    // Asked again at the click, since the answer may have changed after the last refresh. The
    // dialog closes whether or not the unlock went through.
    if (investments.CanUnlockAutomation(m_investmentName))
        investments.UnlockAutomation(m_investmentName);
    Close();
}
