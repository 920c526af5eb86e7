// The grant of what the store delivered, its save and the store's confirmation, and the deliveries that nobody
// waits for.
#include "shop/iap/IAPManager.h"

#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "framework/game/GameManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace AnalyticsHelper = Vazorodo::AnalyticsHelper;

namespace {

std::shared_ptr<UserModel> MainUser() {
    return UserManager::instance().HasUser() ? UserManager::instance().GetUser(GameMode::Default) : nullptr;
}

} // namespace

Routine IAPManager::FinalizeProvision() {
    IAPPurchase purchase = *m_pendingPurchase;
    const auto bundle = GetBundleConfigByProductId(purchase.productId);
    if (!bundle) {
        // Held, it would refuse every later purchase; the store delivers it again at the next start.
        Log::Error("Cannot grant product {}; no bundle has that product id.", purchase.productId);
        m_provisionInProgress = false;
        OnPurchaseComplete(false);
        co_return;
    }
    if (IsTransactionGranted(purchase.transactionId)) {
        // Granted and saved already: the store has only to hear of it.
        Confirm(purchase);
        co_return;
    }
    // A save that is under way ends first, so that the grant and its save come in one frame.
    co_await SessionManager::instance().WaitForSaveComplete();
    const bool stillPending = HoldsSlot(purchase);
    if (!stillPending)
        co_return;
    const TransactionOutcome outcome = MakeDelivery(purchase, bundle).Execute();
    if (!outcome.executed() || !outcome.save) {
        Confirm(purchase);
        co_return;
    }
    const SaveResult save = *outcome.save;
    co_await Until([save] { return save.finished(); });
    if (save.failed())
        OnSaveFailed(purchase, bundle, save.refused());
}

void IAPManager::RememberGranted(const std::string& transactionId) {
    const auto user = MainUser();
    if (!user || transactionId.empty())
        return;
    auto& granted = user->grantedTransactionIds ? *user->grantedTransactionIds : user->grantedTransactionIds.emplace();
    granted.push_back(transactionId);
    if (std::ssize(granted) > MAX_GRANTED_TRANSACTION_IDS)
        granted.erase(granted.begin(), granted.end() - MAX_GRANTED_TRANSACTION_IDS);
}

void IAPManager::RememberUnseen(const std::string& transactionId, Rewards rewards,
                                const std::vector<std::string>& introducedBefore) {
    const auto user = MainUser();
    if (!user)
        return;
    auto unseen = std::make_shared<UnseenPurchaseModel>();
    unseen->transactionId = transactionId;
    unseen->rewards = std::move(rewards);
    if (WorkerManager::exists())
        for (const std::string& worker : WorkerManager::instance().queuedUnlocks())
            if (!Contains(introducedBefore, worker))
                unseen->workers.push_back(worker);
    (user->unseenPurchases ? *user->unseenPurchases : user->unseenPurchases.emplace()).push_back(std::move(unseen));
}

// Shown by the caller that waited for it: seen once the dialog that the caller opened for it has closed, or once what
// it brought has flown to its counters, or at once when the caller showed it in neither way.
void IAPManager::Present(const IAPPurchase& purchase) {
    if (!purchase.purchaseCallback)
        return;
    ViewManager& views = ViewManager::instance();
    const BaseDialog* before = views.activeDialog();
    const int listsBefore = views.dooberListsSent();
    purchase.purchaseCallback(purchase);
    BaseDialog* shown = views.activeDialog();
    if (shown && shown != before && !shown->closing())
        return SeenOnClosing(*shown, {purchase.transactionId});
    if (views.dooberListsSent() != listsBefore && views.lastDooberListFlight().running()) {
        m_landing.push_back(purchase.transactionId);
        StartRoutine(SeenOnLanding(views.lastDooberListFlight(), purchase.transactionId));
        return;
    }
    MarkSeen({purchase.transactionId});
}

// A flight that was stopped, as a restart stops it, showed nothing: the purchase waits for the next start.
Routine IAPManager::SeenOnLanding(RoutineHandle flight, std::string transactionId) {
    const bool landed = co_await flight;
    std::erase(m_landing, transactionId);
    if (landed)
        MarkSeen({transactionId});
}

void IAPManager::SeenOnClosing(BaseDialog& dialog, std::vector<std::string> transactionIds) {
    m_showing.push_back({.dialog = &dialog, .alive = &dialog, .transactionIds = std::move(transactionIds)});
}

void IAPManager::OnDialogClosed(BaseDialog& dialog) {
    std::vector<std::string> seen;
    std::erase_if(m_showing, [&](Showing& showing) {
        if (showing.dialog != &dialog)
            return false;
        seen.insert(seen.end(), showing.transactionIds.begin(), showing.transactionIds.end());
        return true;
    });
    if (!seen.empty())
        MarkSeen(seen);
}

bool IAPManager::IsShowing(const std::string& transactionId) const {
    return Contains(m_landing, transactionId) || std::ranges::any_of(m_showing, [&](const Showing& showing) {
               return Contains(showing.transactionIds, transactionId);
           });
}

void IAPManager::MarkSeen(const std::vector<std::string>& transactionIds) {
    const auto user = MainUser();
    if (!user || !user->unseenPurchases)
        return;
    if (std::erase_if(*user->unseenPurchases,
                      [&](const auto& unseen) { return Contains(transactionIds, unseen->transactionId); }) > 0)
        SessionManager::instance().SaveUserImmediately();
}

Action IAPManager::ConfirmAfterSave(const IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle) {
    return Guard([this, purchase, bundle, economyEvent = m_economyEvent, resources = m_grantedResources] {
        if (economyEvent)
            AnalyticsHelper::TrackEvent(*economyEvent);
        AnalyticsHelper::TrackSuccessfulPurchase(bundle->analyticsType, purchase.context, resources);
        Confirm(purchase);
    });
}

// A save that was refused is asked for again, with the confirmation as its action; meanwhile the slot is free. One
// that failed for good leaves the store's transaction unconfirmed, to be delivered again at the next start.
void IAPManager::OnSaveFailed(const IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle,
                              bool refused) {
    if (refused)
        SessionManager::instance().SaveUser(ConfirmAfterSave(purchase, bundle));
    else
        Log::Warning("The purchase of {} was granted and not saved; it stays unconfirmed.", purchase.productId);
    if (HoldsSlot(purchase)) {
        m_provisionInProgress = false;
        OnPurchaseComplete(false);
    }
}

void IAPManager::Confirm(const IAPPurchase& purchase) {
    IAPPlatformManager::instance().ConsumeProduct(
        purchase.productId, purchase.transactionId, Guard([this, purchase] { OnConsumeSuccess(purchase); }),
        Guard([this, purchase](const std::string& reason) { OnConsumeFailure(purchase, reason); }));
}

void IAPManager::OnConsumeSuccess(const IAPPurchase& purchase) {
    if (HoldsSlot(purchase) && m_provisionInProgress && pendingProvisionQueue.empty()) {
        m_deliveredAlertWaits = true;
        ShowDeliveredAlert();
    }
    OnConfirmed(purchase);
}

void IAPManager::OnConsumeFailure(const IAPPurchase& purchase, const std::string& reason) {
    DialogHelper::DisplayAlertDialog("PurchaseConsumptionFailed", {{"error", reason}});
    Log::Error("ConsumeFailure: {}", reason);
    OnConfirmed(purchase);
}

bool IAPManager::HoldsSlot(const IAPPurchase& purchase) const {
    return m_pendingPurchase && m_pendingPurchase->serial == purchase.serial;
}

// The rewards were granted and saved either way; a transaction that the store did not hear of comes again, and is
// then only confirmed.
void IAPManager::OnConfirmed(const IAPPurchase& purchase) {
    if (!HoldsSlot(purchase))
        return Present(purchase);
    m_provisionInProgress = false;
    OnPurchaseComplete(true);
}

void IAPManager::OnPurchaseComplete(bool granted) {
    if (!m_pendingPurchase)
        return;
    const IAPPurchase purchase = std::move(*m_pendingPurchase);
    m_pendingPurchase.reset();
    if (!purchase.productId.empty() && UserManager::instance().GetPendingPurchaseProductId() == purchase.productId)
        UserManager::instance().SetPendingPurchaseProductId("");
    if (granted)
        Present(purchase);
}

// Deliveries that nobody waits for, one at a time

void IAPManager::ShowDeliveredAlert() {
    // Told after the notice that they are on their way, once the player has read that.
    if (!m_deliveredAlertWaits ||
        (m_processingAlert && m_processingAlert->node().activeInHierarchy() && !m_processingAlert->closing()))
        return;
    m_deliveredAlertWaits = false;
    m_processingAlert = nullptr;
    LocalizationManager& texts = LocalizationManager::instance();
    // Its button alone closes it: a tap beside it would pass over the treasure that its button opens.
    DialogHelper::DisplayAlertDialog(texts.GetText("AlertTitle_PurchasesProcessed"),
                                     texts.GetText("AlertMessage_PurchasesProcessed"),
                                     Guard([this] { RevealUnseen(); }), true, true);
}

// What came, and what earlier purchases brought that the player was never shown, is opened in front of the player,
// as a purchase that was delivered at once is, and the workers it brought are introduced once it closes. It is seen
// once that has closed: a game that ends before shows it again at the next start.
void IAPManager::RevealUnseen() {
    const auto user = MainUser();
    if (!user || !user->unseenPurchases)
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    std::vector<std::string> revealed;
    for (const auto& unseen : *user->unseenPurchases) {
        if (IsShowing(unseen->transactionId))
            continue;
        revealed.push_back(unseen->transactionId);
        options->rewards.insert(options->rewards.end(), unseen->rewards.begin(), unseen->rewards.end());
        if (WorkerManager::exists())
            for (const std::string& worker : unseen->workers)
                WorkerManager::instance().QueueUnlock(worker);
    }
    if (revealed.empty())
        return;
    BaseDialog* treasure = options->rewards.empty() ? nullptr : DialogHelper::DisplayRewardConfirmDialog(options, true);
    if (treasure)
        return SeenOnClosing(*treasure, std::move(revealed));
    MarkSeen(revealed);
}

// At the start, what was granted before the game ended and never shown is told as deliveries are; deliveries that the
// store brings now tell it with theirs.
void IAPManager::LookForUnseen() {
    if (m_lookedForUnseen)
        return;
    m_lookedForUnseen = true;
    const auto user = MainUser();
    if (user && user->unseenPurchases && !user->unseenPurchases->empty() && pendingProvisionQueue.empty() &&
        !m_provisionInProgress && !HasPendingPurchase())
        m_deliveredAlertWaits = true;
}

void IAPManager::OnFixedUpdate() {
    // A dialog dropped without closing, as a restart drops them, showed nothing: its purchases wait for the next start.
    std::erase_if(m_showing, [](const Showing& showing) { return !showing.alive; });
    if (!GameManager::IsReady() || !m_initialized)
        return;
    LookForUnseen();
    ShowDeliveredAlert();
    m_restoreCooldown -= Time::FIXED_DELTA_TIME;
    if (pendingProvisionQueue.empty() || m_provisionInProgress || HasPendingPurchase())
        return;
    m_pendingPurchase = std::move(pendingProvisionQueue.front());
    m_pendingPurchase->serial = ++m_lastSerial;
    pendingProvisionQueue.pop_front();
    if (m_mayShowProcessingAlert)
        m_processingAlert = DialogHelper::DisplayAlertDialog("ProcessingPurchases");
    m_mayShowProcessingAlert = pendingProvisionQueue.empty();
    m_provisionInProgress = true;
    StartRoutine(FinalizeProvision());
}
