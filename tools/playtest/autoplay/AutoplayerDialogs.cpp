// The dialogs and screens in front of the player: used where there is something to do, else dismissed.
#include "playtest/autoplay/Autoplayer.h"

#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/adhoc/views/AdHocTradeConfirmDialog.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "ads/stackable/StackableAdsDialog.h"
#include "ads/videos/RewardVideoManager.h"
#include "engine/widgets/Button.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "meta/news/NewsDialog.h"
#include "platform/ads/LocalAdOverlay.h"
#include "playtest/autoplay/Advisor.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "production/investments/InvestmentManager.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "progression/workers/views/WorkerScreen.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/inbox/views/InboxDialog.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/menus/MoreScreen.h"
#include "ui/notices/BaseNotificationDot.h"

namespace {

/// Those that offer a video or a trade.
bool IsOfferDialog(const BaseDialog& dialog) {
    return dialog.As<AdHocUpgradeCurrencyConfirmDialog>() || dialog.As<AdHocTradeConfirmDialog>() ||
           dialog.As<StackableAdsDialog>() || dialog.As<AdHocSoftCurrencyConfirmDialog>();
}
/// How long the player waits for what a video pays.
constexpr double VIDEO_PATIENCE = 10;
/// How long the player looks at a badge that has not made up its mind.
constexpr double BADGE_PATIENCE = 10;
MoreButtonCell* FindMoreButton(const MoreScreen& screen, const std::string& name) {
    if (screen.moreButtonsCellLayout)
        for (const MoreButtonsCell* row : screen.moreButtonsCellLayout->GetCells())
            if (MoreButtonCell* button = row->moreButtonCellLayout ? row->moreButtonCellLayout->GetCell(name) : nullptr)
                return button;
    return nullptr;
}

} // namespace

/// Watches the simulated video to its end, while one is in front.
bool Autoplayer::WatchVideo() {
    if (!LocalAdOverlay::IsShown())
        return false;
    const auto* overlay = m_game.scene().FindComponent<LocalAdOverlay>();
    if (overlay && m_finger.Tap(overlay->node().FindDescendant("Watch")))
        ++m_extras.videosWatched;
    return true;
}

/// True while there is something to do in it, even if its button is not there yet.
bool Autoplayer::UseDialog(BaseDialog& dialog) {
    if (UseOfferDialog(dialog))
        return true;
    if (const auto* quest = dialog.As<QuestCompleteDialog>()) {
        m_finger.TapAtPivotOf(quest->tutorialPointerTarget);
    } else if (const auto* building = dialog.As<InvestmentInfoDialog>();
               building && !InvestmentManager::instance().IsAutomationUnlocked(building->investmentName()) &&
               InvestmentManager::instance().CanUnlockAutomation(building->investmentName())) {
        m_finger.Tap(building->automateButton);
    } else if (const auto* inbox = dialog.As<InboxDialog>();
               inbox && inbox->cellLayout && !inbox->cellLayout->GetCells().empty()) {
        // One by one, so that each gift shows what it gave, and a time warp asks first.
        const bool tapped = m_finger.Tap(inbox->cellLayout->GetCells().front()->node().FindDescendant("ClaimButton"));
        m_extras.inboxClaims += tapped;
        return tapped;
    } else if (const auto* worker = dialog.As<WorkerInfoDialog>();
               worker && worker->workerConfig()->name == Advisor::FindWorkerToLevelUp()) {
        m_finger.Tap(worker->levelUpButton);
    } else {
        return false;
    }
    return true;
}

/// Accepts each offer once, and waits for the video it plays to pay.
bool Autoplayer::UseOfferDialog(BaseDialog& dialog) {
    const auto* pigeon = dialog.As<AdHocSoftCurrencyConfirmDialog>();
    if (!IsOfferDialog(dialog) || (pigeon && pigeon->videoRewardSuccess()) || dialog.closing())
        return false;
    if (m_acceptedDialog.get() == &dialog) {
        if (!RewardVideoManager::instance().IsRewardVideoInProgress())
            return false;
        m_game.Wait(0.5);
        return true;
    }
    // Read before the tap: a dialog whose video is refused is gone at once. The bonus is stacked once a visit: the
    // dialog offers it again as soon as it has paid.
    const bool stackable = dialog.As<StackableAdsDialog>() != nullptr;
    const Ref<BaseDialog> accepted(&dialog);
    if ((stackable && m_stackedThisVisit) || !m_finger.Tap(dialog.As<ConfirmDialog>()->acceptButton))
        return false;
    m_stackedThisVisit = m_stackedThisVisit || stackable;
    m_acceptedDialog = accepted;
    ++m_extras.offersAccepted;
    m_extras.adBonusesStacked += stackable;
    return true;
}

void Autoplayer::Dismiss(BaseDialog& dialog) {
    if (dialog.closing())
        return;
    // Its accept button would offer the video again.
    if (IsOfferDialog(dialog)) {
        const auto* stackable = dialog.As<StackableAdsDialog>();
        const Button* close = dialog.frame() ? dialog.frame()->closeButton.get() : dialog.closeButton.get();
        if (!(stackable && m_finger.Tap(stackable->continueButton)) && !m_finger.Tap(close) &&
            !m_finger.Tap(dialog.As<ConfirmDialog>()->cancelButton))
            m_game.PressBack();
        return;
    }
    if (const auto* chest = dialog.As<RewardsConfirmDialog>()) {
        if (!m_finger.Tap(chest->acceptButton) && !m_finger.Tap(chest->claimAllButton))
            m_finger.TapMiddleOfScreen();
    } else if (const auto* welcome = dialog.As<WelcomeBackDialog>()) {
        if (m_multipliedWelcome.get() == welcome && welcome->claimedMultiplierContainer &&
            welcome->claimedMultiplierContainer->activeSelf() && !std::exchange(m_countedWelcome, true))
            ++m_extras.welcomeBacksMultiplied;
        // A video doubles what the absence earned: worth it, once.
        const bool asked = m_multipliedWelcome.get() == welcome;
        const Node* video =
            welcome->firstProductionMultiplierButton ? &welcome->firstProductionMultiplierButton->node() : nullptr;
        if (!asked && m_finger.Tap(video)) {
            m_multipliedWelcome = welcome;
            m_countedWelcome = false;
            m_videoAskedAt = now();
        } else if (asked && video && video->activeInHierarchy() && now() - m_videoAskedAt < VIDEO_PATIENCE) {
            // The video's reward comes a moment after it closes.
            m_game.Wait(0.5);
        } else if (!m_finger.Tap(welcome->continueButton))
            m_game.PressBack();
    } else if (auto* news = dialog.As<NewsDialog>()) {
        ReadNews(*news);
    } else if (const auto* stackable = dialog.As<StackableAdsDialog>()) {
        // Its offer was taken: once the bonus is full, or no further video may play, the dialog only waits to close.
        const Button* close = dialog.frame() ? dialog.frame()->closeButton : dialog.closeButton;
        if (!m_finger.Tap(stackable->continueButton) && !m_finger.Tap(close))
            m_game.PressBack();
    } else if (const auto* question = dialog.As<ConfirmDialog>();
               question && (m_finger.Tap(question->acceptButton) || m_finger.Tap(question->cancelButton))) {
        // A dialog that has paid already may offer only to leave, or only its close button.
    } else if (dialog.IgnoresBackKey()) {
        m_finger.TapMiddleOfScreen();
    } else if (const Button* close = dialog.frame() ? dialog.frame()->closeButton : dialog.closeButton) {
        m_finger.Tap(close);
    } else {
        // The last resort, for it also closes all that lies beneath.
        m_game.PressBack();
    }
}

/// Turns to each page in turn, and goes on from the last.
void Autoplayer::ReadNews(NewsDialog& news) {
    if (news.messages.empty() || news.currentMessage == news.messages.back()) {
        m_finger.Tap(news.root().FindDescendant("ContinueButton"));
        return;
    }
    // A second tap while the page slides would pass over the next page unread.
    const Ref<NewsDialog> reading(&news);
    const auto page = news.currentMessage;
    if (m_finger.Tap(news.nextButton))
        m_game.WaitUntil([&] { return !reading || reading->currentMessage != page; }, 2);
}

void Autoplayer::UseScreen() {
    if (m_pastimes.UseScreen(*ViewManager::instance().activeScreen()))
        return;
    if (const auto* more = ViewManager::instance().activeScreen()->As<MoreScreen>())
        return UseMoreScreen(*more);
    const auto* screen = ViewManager::instance().activeScreen()->As<WorkerScreen>();
    const std::string worker = Advisor::FindWorkerToLevelUp();
    if (screen && !worker.empty())
        m_finger.Tap(screen->cellLayout->GetCell(worker));
    else
        m_game.PressBack();
}

/// Opens the inbox when its badge shows that something waits, and otherwise goes back to the board.
void Autoplayer::UseMoreScreen(const MoreScreen& screen) {
    MoreButtonCell* inbox = FindMoreButton(screen, MoreButtonCell::INBOX_BUTTON);
    const BaseNotificationDot* badge = inbox ? inbox->node().GetComponentInChildren<BaseNotificationDot>() : nullptr;
    if (!m_lookedForMail && badge && badge->refreshCount() == 0 && now() - m_screenOpened < BADGE_PATIENCE)
        return m_game.Wait(0.5);
    const bool mail = !m_lookedForMail && badge && badge->displayRedDot();
    m_lookedForMail = true;
    if (!mail || !m_finger.Tap(inbox))
        m_game.PressBack();
}
