#include "tutorials/narrated/TutorialStep.h"

#include <limits>

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "framework/game/GameModeRecord.h"
#include "gameboard/Gameboard.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentManager.h"
#include "state/user/UserManager.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"

DESCRIBE(TutorialStepConfig, TutorialConfig, nextTutorialStepName, stepCompletionEvent, tutorialTrackingName, plotIndex,
         appendEventTagForLocalization, preMarkEventDialogInterstitialSeen, narratorReplacements);
DESCRIBE(TutorialStep, PointerGuidedNarratorTutorial);

namespace {

const InvestmentConfig* GetGeneratorConfig(int plotIndex) {
    const InvestmentConfigs& generators = InvestmentManager::instance().GetActiveGeneratorConfigsByBoardPosition();
    return plotIndex >= 0 && plotIndex < std::ssize(generators) ? generators[plotIndex].get() : nullptr;
}

InvestmentScenery* GetGeneratorScenery(int plotIndex) {
    const Gameboard* board = BoardViews::GetBoard();
    const GeneratorLocator* plot = board ? board->GetGeneratorLocator(plotIndex) : nullptr;
    return plot ? plot->investmentScenery.get() : nullptr;
}

Button* GetCraftingButton() {
    const GameboardTopPanel* bar = BoardViews::GetTopBar();
    return bar && bar->eventCraftingButton ? bar->eventCraftingButton->GetComponentInChildren<Button>(Include::Inactive)
                                           : nullptr;
}

// TODO(events): the first available resource recipe's button in the open crafting dialog; and the least that a resource
// recipe of two or more costs, paying "UpgradeToken", asks of the generator's goods.
Button* GetAvailableTradeButton() {
    return nullptr;
}
double GetCheapestRecipePrice(const InvestmentConfig&) {
    return std::numeric_limits<double>::max();
}

} // namespace

Routine TutorialStep::Initialize() {
    if (!m_config->As<TutorialStepConfig>())
        co_return Log::Warning("Could not Initiate TutorialStep, config is null");

    if (stepConfig().preMarkEventDialogInterstitialSeen)
        if (const std::string schedule = GameModeRecord::current().GetEligibleScheduleName(); !schedule.empty())
            UserManager::instance().SetFlag("HasSeenEventInterstitial_" + schedule, true);

    Listen(ViewManager::screenLoadedEvent, &TutorialStep::RefreshNavPointer);
    Listen(BaseDialog::OnDialogClosed, &TutorialStep::RefreshNavPointer);
    JoinCompletionSource();
    RefreshNavPointer();
    co_await PointerGuidedNarratorTutorial::Initialize();
}

void TutorialStep::JoinCompletionSource() {
    using namespace TutorialStepCompletionEvents;
    const std::string& event = stepConfig().stepCompletionEvent;
    NavigationBar* bar = BoardViews::GetNavigationBar();

    if (event == DialogClosed) {
        Listen(BaseDialog::OnDialogClosed, &TutorialStep::OnStepCompletionAction);
    } else if (event == MenuNavigationButtonClicked && bar) {
        Listen(bar->navigationBarClickDelegates, &TutorialStep::OnStepCompletionAction);
        TargetButton(bar->menuButton());
    } else if (event == ShopNavigationButtonClicked && bar) {
        TargetButton(bar->shopButton());
    } else if (event == EventNavigationButtonClicked && bar) {
        TargetButton(bar->eventButton());
    } else if (event == CraftingButtonClicked) {
        TargetButton(GetCraftingButton());
    } else if (event == CraftingAvailableResourceTradeButtonClicked) {
        TargetButton(GetAvailableTradeButton());
    } else if (event == GeneratorInvestmentSceneryTappedAtPlotIndex) {
        if (InvestmentScenery* scenery = GetGeneratorScenery(stepConfig().plotIndex))
            Listen(scenery->SceneryClickedDelegates, &TutorialStep::OnStepCompletionAction);
    } else if (event == CanCraftResourceRecipe) {
        WatchStock();
    }
}

void TutorialStep::TargetButton(Component* owner) {
    if (Button* button = owner ? owner->node().GetComponentInChildren<Button>(Include::Inactive) : nullptr) {
        m_target = &button->node();
        Listen(button->onClick, &TutorialStep::OnStepCompletionAction);
    }
}

void TutorialStep::WatchStock() {
    const InvestmentConfig* generator = GetGeneratorConfig(stepConfig().plotIndex);
    if (!generator)
        return;
    Listen(InvestmentManager::investmentStorageModifiedEvent, [this, watched = generator->name,
                                                               price = GetCheapestRecipePrice(*generator)](
                                                                  const std::string& changed, double) {
        if (m_initialized && changed == watched && InvestmentManager::instance().GetInvestmentStorage(watched) >= price)
            OnStepCompletionAction();
    });
}

void TutorialStep::OnFinished(bool track) {
    TutorialManager& tutorials = TutorialManager::instance();
    if (!stepConfig().tutorialTrackingName.empty()) {
        if (const auto chain = tutorials.GetTutorialConfig(stepConfig().tutorialTrackingName))
            tutorials.FinishTutorialConfig(*chain, track);
        tutorials.TryTriggerTrackedTutorials();
    }
    if (!stepConfig().nextTutorialStepName.empty())
        tutorials.TryTriggerTutorial(stepConfig().nextTutorialStepName);
    tutorials.FinishTutorial(*this, false);
}

void TutorialStep::DisplayNarratorDialog(std::string key, Replacements replacements) {
    for (const auto& [placeholder, target] : stepConfig().narratorReplacements)
        if (target == TutorialNarratorReplacementTarget::InvestmentResourceNameAtPlotIndex)
            if (const InvestmentConfig* generator = GetGeneratorConfig(stepConfig().plotIndex))
                replacements[placeholder] = LocalizationManager::instance().GetResourceName(generator->GetResource());
    if (stepConfig().appendEventTagForLocalization)
        key = name() + "_" + GameModeRecord::current().activatedTemplateName;
    NarratorTutorial::DisplayNarratorDialog(std::move(key), std::move(replacements));
}
