/*
 * Runs one configured step of a tutorial chain: it waits for one named event, then marks the chain
 * and starts the next step. The start subscribes to the event's source, whose handler only raises
 * a flag. The inherited update sees that flag and calls the finish, so completion comes with a
 * later refresh and not inside the click. The same lookup also picks the button that the hand
 * points at.
 */
#include "tutorials/narrated/TutorialStep.h"

#include <limits>

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "events/crafting/CraftingManager.h"
#include "framework/game/GameModeRecord.h"
#include "gameboard/Gameboard.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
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
    // With three generators the indices 0 to 2 are valid; others, negative ones included, give
    // null.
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

/// The craft button of the first resource recipe that can be crafted now, in the open crafting dialog.
Button* GetAvailableTradeButton() {
    Node* button = CraftingManager::instance().GetAvailableTradeButtonForRecipe(CraftRecipeType::Resource);
    return button ? button->GetComponent<Button>() : nullptr;
}

/// The least that a resource recipe turning the generator's goods (with at least one more cost) into "UpgradeToken"
/// asks of those goods; the largest double when none does.
double GetCheapestRecipePrice(const InvestmentConfig& generator) {
    // The start value doubles as "no such recipe", a price that no real stock reaches.
    double cheapest = std::numeric_limits<double>::max();
    const auto* recipes = CraftingManager::instance().GetRecipieConfigsInType(CraftRecipeType::Resource);
    if (!recipes)
        return cheapest;
    for (const auto& recipe : *recipes) {
        const auto price = recipe ? recipe->GetCosts(1) : std::nullopt;
        // Recipes with a single cost are passed over, and of the others only the first cost and
        // the first reward count.
        if (!price || price->size() < 2)
            continue;
        const auto* first = dynamic_cast<const ResourceCost*>(price->front().get());
        if (!first || first->resourceName != generator.GetResource())
            continue;
        const Rewards* rewards = recipe->GetRewards(0);
        const auto* reward =
            rewards && !rewards->empty() ? dynamic_cast<const ResourceReward*>(rewards->front().get()) : nullptr;
        // Two matching recipes that ask 500 and 300 give 300.
        if (reward && reward->resourceName == "UpgradeToken")
            cheapest = std::min(cheapest, first->GetAmount());
    }
    return cheapest;
}

} // namespace

Routine TutorialStep::Initialize() {
    // Everything below reads the step's own configuration. Without it nothing is subscribed, and
    // the step stays uninitialized, so its updates do nothing.
    if (!m_config->As<TutorialStepConfig>())
        co_return Log::Warning("Could not Initiate TutorialStep, config is null");

    if (stepConfig().preMarkEventDialogInterstitialSeen)
        if (const std::string schedule = GameModeRecord::current().GetEligibleScheduleName(); !schedule.empty())
            UserManager::instance().SetFlag("HasSeenEventInterstitial_" + schedule, true);

    // These move the hand as soon as the screen or the dialogs change, without waiting for the
    // throttled refresh, and also before the speech has begun.
    Listen(ViewManager::screenLoadedEvent, &TutorialStep::RefreshNavPointer);
    Listen(BaseDialog::OnDialogClosed, &TutorialStep::RefreshNavPointer);
    // Comes before the refresh, which needs the target chosen here, and before the wait, so that a
    // click during the configured delay still counts.
    JoinCompletionSource();
    RefreshNavPointer();
    co_await PointerGuidedNarratorTutorial::Initialize();
}

// Buttons and scenery are looked up once, so they have to exist when the step starts. An event
// without a branch here subscribes to nothing.
void TutorialStep::JoinCompletionSource() {
    using namespace TutorialStepCompletionEvents;
    const std::string& event = stepConfig().stepCompletionEvent;
    NavigationBar* bar = BoardViews::GetNavigationBar();

    if (event == DialogClosed) {
        Listen(BaseDialog::OnDialogClosed, &TutorialStep::OnStepCompletionAction);
    } else if (event == MenuNavigationButtonClicked && bar) {
        Listen(bar->navigationBarClickDelegates, &TutorialStep::OnStepCompletionAction);
        // This gives the hand its target. A click on the menu button may reach both subscriptions,
        // which is harmless because each only sets the same flag.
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
        // Sets no target, so the step shows no hand.
        if (InvestmentScenery* scenery = GetGeneratorScenery(stepConfig().plotIndex))
            Listen(scenery->SceneryClickedDelegates, &TutorialStep::OnStepCompletionAction);
    } else if (event == CanCraftResourceRecipe) {
        WatchStock();
    }
}

void TutorialStep::TargetButton(Component* owner) {
    // Inactive buttons are included, so a button that is hidden at the start can still be the
    // target. A null owner leaves the step without target and subscription.
    if (Button* button = owner ? owner->node().GetComponentInChildren<Button>(Include::Inactive) : nullptr) {
        m_target = &button->node();
        Listen(button->onClick, &TutorialStep::OnStepCompletionAction);
    }
}

void TutorialStep::WatchStock() {
    const InvestmentConfig* generator = GetGeneratorConfig(stepConfig().plotIndex);
    if (!generator)
        return;
    // The name and the price are taken once, at the start. With a price of 300, a change that
    // brings the stock to 310 completes the step, and one that brings it to 250 does not.
    Listen(InvestmentManager::investmentStorageModifiedEvent, [this, watched = generator->name,
                                                               price = GetCheapestRecipePrice(*generator)](
                                                                  const std::string& changed, double) {
        if (m_initialized && changed == watched && InvestmentManager::instance().GetInvestmentStorage(watched) >= price)
            OnStepCompletionAction();
    });
}

// The chain is marked first, so the tutorials triggered after it, the next step among them, start
// with that already done. The step itself finishes last and untracked, after the last read of its
// configuration.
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
    // Entries with another target, or with a plot index out of range, add no replacement.
    for (const auto& [placeholder, target] : stepConfig().narratorReplacements)
        if (target == TutorialNarratorReplacementTarget::InvestmentResourceNameAtPlotIndex)
            if (const InvestmentConfig* generator = GetGeneratorConfig(stepConfig().plotIndex))
                replacements[placeholder] = LocalizationManager::instance().GetResourceName(generator->GetResource());
    // Built from the name and not from the key passed in, because a resumed speech passes the
    // finished key back and would otherwise gain the tag twice.
    if (stepConfig().appendEventTagForLocalization)
        key = name() + "_" + GameModeRecord::current().activatedTemplateName;
    NarratorTutorial::DisplayNarratorDialog(std::move(key), std::move(replacements));
}
