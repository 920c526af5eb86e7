// A purchase asked of the store: refused at once, or shown on the sheet and answered as the player chooses.
#include "platform/store/LocalStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace {

constexpr const char* SHEET_TEMPLATE = "LocalStoreSheet";

} // namespace

const StoreProduct* LocalStore::Askable(const std::string& productId) {
    // The store is checked first, then the product, then whether another purchase is being asked.
    // The first check that fails posts its own reason, so callers just return on null and must not
    // fail the purchase again.
    const StoreProduct* product = m_up ? WithId(productId) : nullptr;
    if (!m_up)
        Fail(productId, StorePurchaseFailure::Unavailable);
    else if (!product || !product->availableToPurchase)
        Fail(productId, StorePurchaseFailure::ProductUnavailable);
    else if (m_asking)
        Fail(*product, StorePurchaseFailure::ExistingPurchasePending);
    else
        return product;
    return nullptr;
}

void LocalStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
    const StoreProduct* product = Askable(productId);
    if (!product)
        return;

    // Like the real stores, the player buys a product again only once its last purchase is settled.
    std::optional<StoreTransaction> latest;
    try {
        // Brings the terms up to the clock first, so that a subscription that has run out is not
        // taken for a running one below.
        SettleTerms();
        latest = OpenLedger().Latest(product->storeSpecificId);
    } catch (const StorageError& error) {
        Log::Warning("The store cannot read its ledger; {}", error.what());
        return Fail(*product, StorePurchaseFailure::Unknown);
    }
    // Deferred is not paid yet and Unconfirmed not yet accepted by the game; a second purchase on
    // top of either is refused. A confirmed consumable is Consumed and passes both tests.
    const bool unsettled =
        latest && (latest->state == LedgerState::Deferred || latest->state == LedgerState::Unconfirmed);
    const bool kept =
        latest && latest->state == LedgerState::Owned && product->definition.type == StoreProductType::NonConsumable;
    if (unsettled || kept)
        return Fail(*product, StorePurchaseFailure::AlreadyOwned);

    // A subscription bought again while it runs is handled as a replacement of itself, so the old
    // transaction ends when the new one is recorded.
    std::optional<StoreTransaction> running;
    if (latest && latest->isSubscription() && latest->inForce())
        running = latest;
    // The request copies the product, since a new start rebuilds the list while the sheet may
    // still be up.
    Ask({m_generation, *product, payload, running});
}

void LocalStore::UpgradeDowngradeSubscription(const std::string& oldProductId, const std::string& replacementId,
                                              const std::string& payload) {
    const StoreProduct* replacement = Askable(replacementId);
    if (!replacement)
        return;
    // With nothing running to replace, it is a plain purchase.
    std::optional<StoreTransaction> replaced;
    try {
        SettleTerms();
        // Here only an unsettled purchase of the replacement stands in the way; the state of the
        // old subscription does not refuse the change.
        if (const auto latest = OpenLedger().Latest(replacement->storeSpecificId);
            latest && (latest->state == LedgerState::Deferred || latest->state == LedgerState::Unconfirmed))
            return Fail(*replacement, StorePurchaseFailure::AlreadyOwned);
        if (const StoreProduct* old = WithId(oldProductId)) {
            if (auto latest = OpenLedger().Latest(old->storeSpecificId); latest && latest->inForce())
                replaced = std::move(latest);
        }
    } catch (const StorageError& error) {
        Log::Warning("The store cannot read its ledger; {}", error.what());
        return Fail(*replacement, StorePurchaseFailure::Unknown);
    }
    Ask({m_generation, *replacement, payload, std::move(replaced)});
}

void LocalStore::Ask(Request request) {
    // Stays set until Answer or a new Initialize clears it, and makes Askable refuse other
    // purchases meanwhile.
    m_asking = true;
    if (answer) {
        // The preset answer is copied now, so changing it before the reply runs does not affect
        // this purchase.
        m_replies.Post(latencyFrames, [this, request, choice = *answer] { Answer(request, choice); });
        return;
    }
    if (!ShowSheet(request.product, [this, request](SheetAnswer choice) { Answer(request, choice); }))
        m_replies.Post(latencyFrames, [this, request] { Answer(request, SheetAnswer::Buy); });
}

bool LocalStore::ShowSheet(const StoreProduct& product, std::function<void(SheetAnswer)> answered) {
    CloseSheet();
    const Template view = Template::Find(SHEET_TEMPLATE);
    m_sheet = view ? view.Instantiate<LocalStoreSheet>() : nullptr;
    if (!m_sheet)
        return false;
    m_sheet->Show(product.localizedTitle, product.localizedPriceString);
    m_sheet->onAnswer = [this, answered = std::move(answered)](SheetAnswer choice) {
        CloseSheet();
        m_replies.Post(latencyFrames, [answered, choice] { answered(choice); });
    };
    return true;
}

void LocalStore::CloseSheet() {
    if (m_sheet)
        m_sheet->node().Destroy();
    m_sheet = nullptr;
}

void LocalStore::Answer(const Request& request, SheetAnswer choice) {
    // The store was started again meanwhile, which ends what it was asking.
    if (request.generation != m_generation)
        return;
    // Cleared before any outcome is posted, so that the listener can ask for another purchase from
    // inside its callback.
    m_asking = false;
    const StoreProduct& product = request.product;
    if (choice == SheetAnswer::Cancel)
        return Fail(product, StorePurchaseFailure::Cancelled);
    if (choice == SheetAnswer::Fail)
        return Fail(product, StorePurchaseFailure::PaymentDeclined);

    const bool subscription = product.definition.type == StoreProductType::Subscription;
    const StoreCatalog::Entry* entry = Lookup(catalog.products, product.storeSpecificId);
    // The payload is stored with the transaction because receipts are made from the ledger, also
    // after a restart.
    StoreTransaction transaction{.productId = product.storeSpecificId,
                                 .state =
                                     choice == SheetAnswer::Later ? LedgerState::Deferred : LedgerState::Unconfirmed,
                                 .payload = request.payload,
                                 .purchased = Now()};
    if (subscription && entry) {
        // At least one second, since SettleTerm divides by the term. A purchase at 1000 with a
        // term of 604800 expires at 605800.
        transaction.term = std::max<std::int64_t>(entry->term, 1);
        transaction.expires = transaction.purchased + transaction.term;
    }
    std::vector<StoreTransaction> ended;
    // The replaced transaction is handed over in the same Add call as the new one. If that throws,
    // the purchase fails as Unknown and nothing is delivered.
    if (request.replaced) {
        ended.push_back(*request.replaced);
        ended.back().state = LedgerState::Replaced;
    }
    try {
        transaction = OpenLedger().Add(transaction, ended);
    } catch (const StorageError& error) {
        Log::Warning("The store cannot write its ledger; {}", error.what());
        return Fail(product, StorePurchaseFailure::Unknown);
    }
    RefreshReceipts();
    // Reported as a failure with the reason PaymentPending although the transaction is recorded.
    // ProcessPurchase follows once SettleLaterPayments or the next start has paid it.
    if (choice == SheetAnswer::Later) {
        AwaitLaterPayments();
        return Fail(product, StorePurchaseFailure::PaymentPending);
    }
    Deliver(transaction);
}

void LocalStore::Fail(const StoreProduct& product, StorePurchaseFailure reason) {
    // The product is captured by value, because the caller's object may be gone by the time the
    // reply runs.
    m_replies.Post(latencyFrames, [this, product, reason] {
        if (IStoreListener* listener = Listener())
            listener->OnPurchaseFailed(product, reason);
    });
}

void LocalStore::Fail(const std::string& productId, StorePurchaseFailure reason) {
    // Carries only the id that was asked for; the other fields keep their defaults, so a listener
    // can rely on nothing else in it.
    StoreProduct unknown;
    unknown.definition.id = productId;
    Fail(unknown, reason);
}
