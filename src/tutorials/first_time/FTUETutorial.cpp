/*
 * Drives a configured list of steps from start to finish. Initialize triggers the steps and
 * activates the first active one; each time a tutorial finishes, OnFinishTutorial drops it from
 * the active steps, and once none are left it activates the next. Activation passes through
 * AddActiveStep, which records the step, and then the virtual ActivateStep, where subclasses add
 * their own changes. Progress goes to analytics from finished steps and from dismissed narrator
 * messages.
 */
#include "tutorials/first_time/FTUETutorial.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "progression/trophies/TrophyManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"

DESCRIBE(FTUETutorialConfig, TutorialConfig, stepTutorialNames);
DESCRIBE(FTUETutorial, PointerGuidedNarratorTutorial);

Routine FTUETutorial::Initialize() {
    TutorialManager& tutorials = TutorialManager::instance();
    for (const std::string& stepName : ConfigAs<FTUETutorialConfig>().stepTutorialNames) {
        tutorials.TryTriggerTutorial(stepName);
        // Only steps that are active after the trigger get a parent; the others are passed over
        // here and in ActivateNextStep.
        if (auto* step = tutorials.GetActiveTutorial<FTUETutorialStep>(stepName))
            step->SetParentTutorial(*this);
    }
    // Its own finish is filtered out, so OnFinishTutorial hears only of others.
    Listen(TutorialManager::onFinishTutorialEvent, [this](BaseTutorial& finished) {
        if (&finished != this)
            OnFinishTutorial(finished);
    });
    JoinViewEvents();
    ActivateNextStep();
    co_await PointerGuidedNarratorTutorial::Initialize();
}

// Returns a copy without the references that have become null, so a caller can loop over it while
// activation adds to m_activeSteps.
std::vector<FTUETutorialStep*> FTUETutorial::activeSteps() const {
    std::vector<FTUETutorialStep*> steps;
    for (FTUETutorialStep* step : m_activeSteps)
        if (step)
            steps.push_back(step);
    return steps;
}

void FTUETutorial::ActivateNextStep() {
    for (const std::string& stepName : ConfigAs<FTUETutorialConfig>().stepTutorialNames)
        if (auto* step = TutorialManager::instance().GetActiveTutorial<FTUETutorialStep>(stepName))
            return AddActiveStep(*step);
}

void FTUETutorial::AddActiveStep(FTUETutorialStep& step) {
    // Ends the recursion with ActivateStep. If A and B name each other as concurrent, A is
    // recorded, B is recorded, and B's request for A returns here. This needs the step to be
    // recorded before it is activated.
    if (Contains(activeSteps(), &step))
        return;
    m_activeSteps.emplace_back(&step);
    ActivateStep(step);
}

void FTUETutorial::ActivateStep(FTUETutorialStep& step) {
    // Concurrent steps are activated first, so their OnStepActivate runs before that of the step
    // which names them.
    for (const std::string& stepName : step.stepConfig().concurrentTutorialNames)
        if (auto* concurrent = TutorialManager::instance().GetActiveTutorial<FTUETutorialStep>(stepName))
            AddActiveStep(*concurrent);
    step.OnStepActivate();
    ForceRefreshPointer();
}

void FTUETutorial::OnFinishTutorial(BaseTutorial& tutorial) {
    std::erase_if(m_activeSteps, [&](const FTUETutorialStep* step) { return !step || step == &tutorial; });
    // Concurrent steps hold the sequence back: the next step in the list waits until the last of
    // them is gone.
    if (m_activeSteps.empty())
        ActivateNextStep();
    if (const auto* step = tutorial.config()->As<FTUETutorialStepConfig>())
        TrackTutorialStep(step->onFinishTrackingStep);
}

// With three narrator steps, 1 and 2 report their phase if they have one, and 3 reports the
// completion.
void FTUETutorial::OnNarratorStepComplete(FTUETutorialStep& step, int narratorStep) {
    const int last = step.config()->narratorSteps;
    if (narratorStep == last)
        TrackTutorialStep(step.stepConfig().narratorStepsCompleteTrackingStep);
    else if (const std::string* phase = step.GetPhaseTrackingStep(narratorStep); phase && narratorStep < last)
        TrackTutorialStep(*phase);
}

void FTUETutorial::TrackTutorialStep(const std::string& trackingStep) const {
    if (trackingStep.empty())
        return Log::Warning(
            "Warning: tracking step not found for active FTUETutorialStep, see TutorialManager active steps for info.");
    // Counted from 1, so the third configured name gives 3. An unlisted name, or a missing
    // configuration, is still reported, with -1.
    int number = -1;
    bool isFinal = false;
    if (const auto& all = TutorialManager::instance().config()) {
        const std::vector<std::string>& steps = all->ftueTrackingSteps;
        if (const auto found = std::ranges::find(steps, trackingStep); found != steps.end())
            number = static_cast<int>(found - steps.begin()) + 1;
        isFinal = trackingStep == all->finalTrackingStep;
    }
    Vazorodo::AnalyticsHelper::TrackTutorialEvent("FTUE", trackingStep, number, isFinal);
}

void FTUETutorial::RefreshQuests() const {
    TrophyManager::instance().UpdateCurrentlyDisplayedQuests();
    if (GameboardTopPanel* bar = BoardViews::GetTopBar())
        bar->RefreshQuests();
}

void FTUETutorial::OnDestroy() {
    // ScrollBoard switches the board off while it scrolls; a tutorial that is destroyed in the
    // middle has to switch it on again.
    if (m_heldScrollView)
        m_heldScrollView->SetEnabled(true);
    PointerGuidedNarratorTutorial::OnDestroy();
}
