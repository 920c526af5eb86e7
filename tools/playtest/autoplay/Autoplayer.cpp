#include "playtest/autoplay/Autoplayer.h"

#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "ads/animals/Animal.h"
#include "ads/stackable/AdButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "gameboard/Gameboard.h"
#include "gameboard/automation/AutomationFeatureButton.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/displays/BuyAmountUI.h"
#include "gameboard/displays/InvestmentProductionUI.h"
#include "gameboard/displays/InvestmentUI.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Advisor.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophyCell.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerCell.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/InteractableDoober.h"
#include "ui/navigation/BaseNavigationButton.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/notices/BaseNotificationDot.h"

namespace {

constexpr double FRAME_SECONDS = 0.2;

/// A wait shorter than this is sat out in front of the game.
constexpr double PATIENCE = 20;
/// A new player stays this long, whatever there is to do.
constexpr double FIRST_SITTING = 25 * 60;
/// After that the player waits for nothing once a visit has lasted this long.
constexpr double VISIT = 5 * 60;
/// An absence is this share of the time since the first launch, until the visits have thinned out to four a day.
constexpr double ABSENCE_SHARE = 1.0 / 3;
constexpr double LONGEST_ABSENCE = 6 * 3600;
constexpr int MOST_TURNS_WITHOUT_PROGRESS = 1000;

InvestmentManager& Investments() {
    return InvestmentManager::instance();
}

/// Those that are bought and wait for taps.
std::vector<Ref<BaseInvestmentLocator>> GetManualBuildings() {
    std::vector<Ref<BaseInvestmentLocator>> buildings;
    for (const std::string& name : Investments().enabledInvestmentNames())
        if (Investments().IsInvestmentActive(name) && !Investments().IsAutomationUnlocked(name))
            if (BaseInvestmentLocator* locator = BoardViews::GetLocator(name); locator && locator->investmentScenery)
                buildings.emplace_back(locator);
    return buildings;
}

std::string DescribeSituation() {
    std::string text = fmt::format("level {}", PrestigeManager::instance().GetTotalPrestigeLevel());
    if (const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE())
        for (const FTUETutorialStep* step : tutorial->activeSteps())
            text += ", step " + step->name();
    if (const BaseDialog* dialog = ViewManager::instance().activeDialog())
        text += ", dialog " + dialog->className();
    for (const std::string& quest : PrestigeManager::instance().GetCurrentlyDisplayedQuests())
        text += ", quest " + quest;
    return text;
}

/// The pastimes off the board belong to the main game; a live event has none of them.
bool InTheMainGame() {
    return GameManager::CurrentMode() == GameMode::Default;
}

/// The components of a kind under the root, held so that one gone while the finger scrolled to another reads as null.
template <class T>
std::vector<Ref<const T>> Held(const Node& root) {
    const std::vector<T*> found = root.GetComponentsInChildren<T>();
    return {found.begin(), found.end()};
}

} // namespace

Autoplayer::Autoplayer(Playtest& game)
    : m_game(game), m_previousFrameSeconds(game.frameSeconds()), m_finger(game), m_lastProgressTime(now()),
      m_visitStart(now()), m_mode(GameManager::CurrentMode()) {
    game.SetFrameSeconds(FRAME_SECONDS);
    Listen(InvestmentManager::investmentPurchasedEvent, &Autoplayer::OnProgress);
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, &Autoplayer::OnProgress);
    Listen(WorkerManager::workerLevelUpEvent, &Autoplayer::OnProgress);
    Listen(TrophyManager::trophyTierClaimedEvent, &Autoplayer::OnProgress);
}

Autoplayer::~Autoplayer() {
    m_game.SetFrameSeconds(m_previousFrameSeconds);
}

void Autoplayer::OnProgress() {
    // What another player does in the other mode is not this one's progress.
    if (GameManager::CurrentMode() != m_mode)
        return;
    m_times.longestLull = std::max(m_times.longestLull, now() - std::exchange(m_lastProgressTime, now()));
    m_turnsWithoutProgress = 0;
}

void Autoplayer::CheckForStall() {
    if (++m_turnsWithoutProgress > MOST_TURNS_WITHOUT_PROGRESS)
        throw PlaytestError("stuck at " + DescribeSituation());
}

void Autoplayer::ReportMissingKeys() {
    for (const Label* label : Sight::VisibleLabels())
        if (Sight::ShowsMissingKey(*label) && m_reportedTexts.insert(label->plainText()).second)
            Log::Error("missing key in {}: {}", label->node().name(), Sight::LineOf(*label));
}

void Autoplayer::TakeTurn() {
    CheckForStall();
    ReportMissingKeys();
    const double start = now() - m_times.away;
    if (!GameManager::IsReady()) {
        // A restart takes as many frames however long they are.
        m_game.SetFrameSeconds(Playtest::FRAME);
        m_game.WaitUntilReady();
        m_game.SetFrameSeconds(FRAME_SECONDS);
    } else if (!TutorialManager::instance().IsFTUEFinished()) {
        FollowTutorial();
    } else {
        PlayFreely();
    }
    m_game.Step();
    m_times.played += now() - m_times.away - start;
}

void Autoplayer::FollowTutorial() {
    const bool followed = FollowHand();
    if (BaseDialog* dialog = ViewManager::instance().activeDialog()) {
        if (!followed)
            Dismiss(*dialog);
    } else if (ViewManager::instance().activeScreen()) {
        if (!followed)
            m_game.PressBack();
    } else if (!PrestigeManager::instance().resetting()) {
        SendDrones();
    }
    // The hand moves a moment after its target.
    m_game.Step();
}

bool Autoplayer::FollowHand() {
    const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
    if (!tutorial)
        return false;
    const BaseDialog* dialog = ViewManager::instance().activeDialog();
    for (const FTUETutorialStep* step : tutorial->activeSteps())
        if (const TutorialUIPointer* hand = step->navPointer(); hand && hand->node().activeInHierarchy())
            if ((!dialog || hand->node().IsWithin(dialog->root())) && m_finger.TapAtPivotOf(&hand->node()))
                return true;
    return false;
}

void Autoplayer::PlayFreely() {
    const ViewManager& views = ViewManager::instance();
    // The homebase's tutorial leads where its hand points, through slots and items that it alone leaves open.
    const bool inHomebase = views.activeScreen() && views.activeScreen()->As<HomebaseScreen>();
    if (WatchVideo() || (inHomebase && FollowHand())) {
        return;
    } else if (BaseDialog* dialog = views.activeDialog()) {
        // Using a dialog may let frames pass, at whose end a dialog that closed is gone.
        const Ref<BaseDialog> shown(dialog);
        if (!UseDialog(*dialog) && shown && !m_pastimes.UseDialog(*dialog) && shown)
            Dismiss(*dialog);
    } else if (views.loadingScreen() || PrestigeManager::instance().resetting()) {
        return;
    } else if (views.activeScreen()) {
        UseScreen();
    } else if (!ClaimQuest() && !Prestige() && !(InTheMainGame() && m_pastimes.GoSomewhere()) && !TapSurprise() &&
               !StackAdBonus() && !LookForMail() && !OpenWorkerScreen() && !Automate() && !Buy()) {
        SendDrones();
        PassTime();
    }
}

/// The player follows the settings button's badge, once a visit, for it also lights for what is not in the inbox.
bool Autoplayer::LookForMail() {
    const Button* settings = BoardViews::GetTopBar()->settingsButton.get();
    const BaseNotificationDot* badge =
        settings ? settings->node().GetComponentInChildren<BaseNotificationDot>() : nullptr;
    if (m_lookedForMail || !badge || !badge->displayRedDot())
        return false;
    m_screenOpened = now();
    if (m_finger.Tap(settings))
        return true;
    m_lookedForMail = true;
    return false;
}

/// A pigeon in flight, an animal in the town, an offer's button on the board: each is tapped when it can be reached.
/// A tap that cannot reach its target may have scrolled the board for frames, in which the others can go.
bool Autoplayer::TapSurprise() {
    const Node& root = m_game.scene().root();
    for (const Ref<const InteractableDoober>& pigeon : Held<InteractableDoober>(root)) {
        if (!pigeon)
            continue;
        const std::pair<Ref<const Node>, unsigned> flight{&pigeon->node(), pigeon->flight()};
        if (pigeon->clicked() || flight == m_tappedFlight || !m_finger.Tap(pigeon->button))
            continue;
        m_tappedFlight = flight;
        ++m_extras.pigeonsTapped;
        return true;
    }
    for (const Ref<const Animal>& animal : Held<Animal>(root))
        if (animal && m_finger.Tap(animal->button)) {
            ++m_extras.animalsTapped;
            return true;
        }
    for (const Ref<const AdHocAdGameboardButton>& button : Held<AdHocAdGameboardButton>(root))
        if (m_finger.Tap(button.get()))
            return true;
    for (const Ref<const AdHocTradeGameboardButton>& button : Held<AdHocTradeGameboardButton>(root))
        if (m_finger.Tap(button.get()))
            return true;
    return false;
}

/// The ad bonus is stacked once a visit.
bool Autoplayer::StackAdBonus() {
    if (m_stackedThisVisit || m_openedAdBonusThisVisit)
        return false;
    const AdButton* button = m_game.scene().FindComponent<AdButton>();
    return button && m_finger.Tap(button) && (m_openedAdBonusThisVisit = true);
}

bool Autoplayer::ClaimQuest() {
    for (const TrophyCell* cell : BoardViews::GetTopBar()->questTrophyCellLayout->GetCells())
        if (cell->hasUnclaimedRewards())
            return m_finger.Tap(cell->collectButton) || m_finger.Tap(cell->questCellButton);
    return false;
}

bool Autoplayer::Prestige() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    if (!prestige.CanPrestige() || prestige.IsLastLevel())
        return false;
    m_finger.Tap(BoardViews::GetTopBar()->prestigeButton);
    return true;
}

bool Autoplayer::OpenWorkerScreen() {
    const NavigationBar* bar = BoardViews::GetNavigationBar();
    if (Advisor::FindWorkerToLevelUp().empty())
        return false;
    if (!bar->IsAnimating())
        m_finger.Tap(bar->IsOpen() ? bar->workerButton() : bar->menuButton());
    return true;
}

bool Autoplayer::Automate() {
    for (const auto& building : GetManualBuildings())
        if (Investments().CanUnlockAutomation(building->investmentConfig->name))
            if (const auto& slot = building->investmentScenery->automationFeatureButtonContainer)
                if (m_finger.Tap(slot->automationButtonInstance))
                    return true;
    return false;
}

bool Autoplayer::Buy() {
    if (Investments().buyAmount() != InvestmentManager::BUY_MAX &&
        m_finger.Tap(m_game.scene().FindComponent<BuyAmountUI>()))
        return true;
    for (const std::string& name : Advisor::GetWantedInvestments()) {
        const BaseInvestmentLocator* building = BoardViews::GetLocator(name);
        if (!building || !building->investmentUI || !building->investmentUI->CanPurchase() ||
            Investments().GetInvestmentPurchaseCost(name, 1) > Advisor::GetPurse())
            continue;
        // The button may need a moment to notice the money.
        m_finger.Tap(building->investmentUI->purchaseButton);
        return true;
    }
    return false;
}

void Autoplayer::SendDrones() {
    for (const auto& building : GetManualBuildings())
        if (building && building->CanTriggerDrones() && !ViewManager::instance().activeDialog())
            if (!m_finger.Tap(building->investmentScenery->productionUI()) && building)
                m_finger.Tap(building->investmentScenery->buildingImage);
}

void Autoplayer::PassTime() {
    const TimeManager& time = TimeManager::instance();
    const double age = time.GetServerTime() - time.GetGlobalCreatedAtTime();
    const double wait = (Advisor::GetCheapestWish() - Advisor::GetPurse()) / Advisor::EstimateIncome();
    const bool worthWaiting = wait < PATIENCE && now() - m_lastProgressTime < PATIENCE && now() - m_visitStart < VISIT;
    if (age < FIRST_SITTING || worthWaiting || !Investments().HasMinimumAutomation())
        return m_game.Wait(1);
    if (m_staysForOneVisit) {
        m_visitOver = true;
        return;
    }
    GoAway();
}

void Autoplayer::GoAway() {
    m_visitOver = false;
    const TimeManager& time = TimeManager::instance();
    const double age = time.GetServerTime() - time.GetGlobalCreatedAtTime();
    const double absence = std::min(age * ABSENCE_SHARE, LONGEST_ABSENCE);
    m_game.Away(absence);
    m_times.away += absence;
    ++m_times.absences;
    m_visitStart = m_lastProgressTime = now();
    m_lookedForMail = false;
    m_pastimes.OnReturn();
    m_stackedThisVisit = m_openedAdBonusThisVisit = false;
}
