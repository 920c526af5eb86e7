// The grant of what the store delivered, its save and the store's confirmation, and the deliveries that nobody
// waits for.
#include "shop/iap/IAPManager.h"

#include "content/text/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "framework/game/GameManager.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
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
    if (outcome.executed() && m_provisionInProgress)
        for (auto& reward : outcome.GetAppliedRewards())
            m_deliveredRewards.push_back(std::move(reward));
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
    if (!HoldsSlot(purchase)) {
        if (purchase.purchaseCallback)
            purchase.purchaseCallback(purchase);
        return;
    }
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
    if (granted && purchase.purchaseCallback)
        purchase.purchaseCallback(purchase);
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
    // Then what came is opened in front of the player, as a purchase that was delivered at once is, and the workers
    // it brought are introduced once it closes.
    Action reveal;
    if (!m_deliveredRewards.empty())
        reveal = [rewards = std::exchange(m_deliveredRewards, {})] {
            auto options = std::make_shared<RewardsConfirmDialog::Options>();
            options->rewards = rewards;
            DialogHelper::DisplayRewardConfirmDialog(options, true);
        };
    DialogHelper::DisplayAlertDialog(texts.GetText("AlertTitle_PurchasesProcessed"),
                                     texts.GetText("AlertMessage_PurchasesProcessed"), std::move(reveal), true);
}

void IAPManager::OnFixedUpdate() {
    if (!GameManager::IsReady() || !m_initialized)
        return;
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
