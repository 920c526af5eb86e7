/*
 * Simulates an app store on top of a catalog and a ledger of transactions. A start opens the
 * ledger, builds the product list, pays what was deferred and hands what is unconfirmed to the
 * listener. The ledger is the record that counts; the receipts on the products are derived from
 * it, so changes to the ledger are followed by RefreshReceipts. A transaction goes from Deferred
 * to Unconfirmed and, once confirmed, to Owned or Consumed. Work is posted to the reply queue, and
 * a generation number lets a new start discard one that still waits there.
 */
#include "platform/store/LocalStore.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace {

/// How often the store looks for payments left for later that are due.
constexpr int LATER_PAYMENT_CHECK_FRAMES = 30;

/// Brings a subscription's term up to `now`: it renews while it is not cancelled, and lapses at the end of the term
/// in which it was. False when nothing changed.
bool SettleTerm(StoreTransaction& transaction, std::int64_t now) {
    // The term is over at expires itself, not one second after it.
    if (!transaction.isSubscription() || !transaction.inForce() || now < transaction.expires)
        return false;
    // A renewal moves expires by whole terms to the first end that lies after now, however many
    // were missed: with expires 100, term 10 and now 125, (25 / 10 + 1) * 10 = 30 gives 130. The
    // division needs a term above zero, which the code that creates subscriptions keeps by raising
    // it to at least 1.
    if (transaction.state == LedgerState::Cancelled)
        transaction.state = LedgerState::Lapsed;
    else
        transaction.expires += ((now - transaction.expires) / transaction.term + 1) * transaction.term;
    return true;
}

// Dollars go before the amount and euros after it; another currency is written with its code, as
// in "4.99 GBP".
std::string FormatPrice(double price, const std::string& currency) {
    if (currency == "USD")
        return fmt::format("${:.2f}", price);
    if (currency == "EUR")
        return fmt::format("{:.2f} €", price);
    return fmt::format("{:.2f} {}", price, currency);
}

// Text without a match comes back unchanged, so a storefront format that lacks "{amount}" yields a
// price text without the amount.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

/// A JSON object of strings, whose "Payload" holds the purchase's own record, and that record the developer's
/// payload with the trial flags, each as JSON text.
std::string MakeReceipt(const StoreTransaction& transaction) {
    // Built from the inside out, since each level is dumped to text before the next one holds it.
    // A reader has to parse four times to get back to the payload given with the purchase.
    const Json developerPayload = Json::MakeObject(
        {{"payload", transaction.payload}, {"is_free_trial", false}, {"has_introductory_price_trial", false}});
    // The ledger counts seconds and purchaseTime milliseconds, so 1700000000 is written as
    // 1700000000000. autoRenewing is true in every state but Cancelled, for one-time products too.
    const Json purchase = Json::MakeObject({{"orderId", transaction.id},
                                            {"productId", transaction.productId},
                                            {"purchaseTime", transaction.purchased * 1000},
                                            {"purchaseToken", transaction.id},
                                            {"autoRenewing", transaction.state != LedgerState::Cancelled},
                                            {"developerPayload", developerPayload.Dump()}});
    const Json payload = Json::MakeObject({{"json", purchase.Dump()}, {"signature", "simulated"}});
    return Json::MakeObject(
               {{"Store", GOOGLE_PLAY_STORE}, {"TransactionID", transaction.id}, {"Payload", payload.Dump()}})
        .Dump();
}

} // namespace

StoreCatalog StoreCatalog::FromJson(const Json& json) {
    StoreCatalog catalog;
    // Read before the storefronts, which fall back to this currency when they name none.
    catalog.currency = json["currency"].StringOr(catalog.currency);
    if (const Json* products = json.Find("products")) {
        for (const auto& [id, entry] : products->members()) {
            Entry& product = catalog.products[id];
            product.title = entry["title"].StringOr(id);
            product.price = entry["price"].AsDouble();
            if (const Json* prices = entry.Find("prices"))
                for (const auto& [code, price] : prices->members())
                    product.prices[code] = price.AsDouble();
            if (const Json* titles = entry.Find("titles"))
                for (const auto& [storefront, title] : titles->members())
                    product.titles[storefront] = title.AsString();
            // An entry without a term keeps the default of one week, 604800 seconds.
            if (const Json* term = entry.Find("term"))
                product.term = term->AsInt();
        }
    }
    if (const Json* storefronts = json.Find("storefronts"))
        for (const auto& [language, entry] : storefronts->members())
            catalog.storefronts[language] = {entry["currency"].StringOr(catalog.currency),
                                             entry["format"].StringOr("{amount}"), entry["decimalMark"].StringOr(".")};
    return catalog;
}

StoreCatalog::Price StoreCatalog::PriceOf(const Entry& entry, std::string_view storefront) const {
    const Storefront* front = Lookup(storefronts, std::string(storefront));
    const double* price = front ? Lookup(entry.prices, front->currency) : nullptr;
    // Amount, currency and text fall back together, so an amount is not paired with a currency it
    // was not listed in.
    if (!price)
        return {entry.price, currency, FormatPrice(entry.price, currency)};
    // The amount is formatted with a point, which is then swapped for the storefront's mark: 4.99
    // with the mark "," and the format "{amount} €" becomes "4,99 €".
    const std::string amount = ReplaceFirst(fmt::format("{:.2f}", *price), ".", front->decimalMark);
    return {*price, front->currency, ReplaceFirst(front->format, "{amount}", amount)};
}

const std::string& StoreCatalog::TitleOf(const Entry& entry, std::string_view storefront) const {
    // The result refers to a string inside the entry, so it must be copied before the catalog is
    // loaded again, as BuildProducts does.
    const std::string* title = Lookup(entry.titles, std::string(storefront));
    return title ? *title : entry.title;
}

LocalStore::LocalStore(const std::filesystem::path& folder, const Clock& clock, ReplyQueue& replies,
                       const Assets& assets, Platform platform)
    : m_clock(clock), m_replies(replies), m_assets(assets), m_platform(platform), m_ledgerFile(folder / LEDGER_FILE) {}

StoreLedger& LocalStore::OpenLedger() {
    // If opening throws, m_ledger stays empty and the next call tries again.
    if (!m_ledger)
        m_ledger.emplace(m_ledgerFile);
    return *m_ledger;
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) {
    // The catalog is assigned only after the whole file has been read, so a missing or malformed
    // file leaves the previous one in use.
    try {
        if (const auto file = m_assets.ReadJson(CATALOG_PATH))
            catalog = StoreCatalog::FromJson(*file);
    } catch (const JsonError& error) {
        Log::Error("Cannot read the store's catalog; {}", error.what());
    }
    m_definitions = std::move(products);
    m_listener = &listener;
    // The store keeps a plain pointer to the listener. The life id tells whether a Tracked
    // listener still exists; one that is not Tracked has to live as long as the store may call it.
    const auto* tracked = dynamic_cast<const Tracked*>(&listener);
    m_listenerLife = tracked ? std::optional(tracked->lifeId()) : std::nullopt;
    // Until Start sets m_up again, purchases are refused as Unavailable, restores answer false and
    // later payments are not settled.
    m_up = false;
    m_asking = false;
    CloseSheet();
    // The reply carries its own generation. If two starts are asked for before the first reply
    // runs, with numbers 1 and 2, the first finds that 1 is not the current number and does
    // nothing, so only the second is answered.
    if (reachable)
        m_replies.Post(startFrames, [this, generation = ++m_generation] { Start(generation); });
}

IStoreListener* LocalStore::Listener() const {
    // Called when a reply runs, not when it is posted, because the listener may go away in
    // between.
    return m_listenerLife && !m_listenerLife->alive() ? nullptr : m_listener;
}

void LocalStore::Start(int generation) {
    IStoreListener* listener = Listener();
    if (generation != m_generation || !listener)
        return;
    // With failedStarts at 2, two starts fail and the third goes on. ALWAYS is not counted down,
    // so with it no start succeeds.
    if (failedStarts > 0) {
        if (failedStarts != ALWAYS)
            --failedStarts;
        return listener->OnInitializeFailed(StoreStartFailure::Unavailable);
    }
    // A ledger that cannot be opened keeps the store down, as an unreachable one would be, until a later start.
    try {
        OpenLedger();
    } catch (const StorageError& error) {
        Log::Warning("The store cannot open its ledger; {}", error.what());
        return listener->OnInitializeFailed(StoreStartFailure::Unavailable);
    }
    BuildProducts();
    // This also holds for an empty list, so registering no products, or having all of them
    // forgotten, fails the start too.
    if (std::ranges::none_of(m_products, &StoreProduct::availableToPurchase))
        return listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable);

    // What was left to pay later is paid by now; then whatever is paid and unconfirmed comes again.
    std::vector<StoreTransaction> unconfirmed;
    try {
        std::vector<StoreTransaction> paid;
        for (StoreTransaction& transaction : OpenLedger().All()) {
            if (transaction.state == LedgerState::Deferred) {
                transaction.state = LedgerState::Unconfirmed;
                paid.push_back(transaction);
            }
        }
        OpenLedger().Update(paid);
        SettleTerms();
        // Read again after both updates, so that payments just moved out of Deferred are gathered
        // together with what earlier runs left unconfirmed.
        for (const StoreTransaction& transaction : OpenLedger().All()) {
            if (transaction.state == LedgerState::Unconfirmed)
                unconfirmed.push_back(transaction);
        }
    } catch (const StorageError& error) {
        Log::Warning("The store cannot read or write its ledger; {}", error.what());
        return listener->OnInitializeFailed(StoreStartFailure::Unavailable);
    }
    // Receipts and m_up come before OnInitialized, because the listener may read the products or
    // ask for a purchase from inside it. Deliveries come after it, so the listener has its
    // controller before the first ProcessPurchase.
    RefreshReceipts();
    m_up = true;
    listener->OnInitialized(*this, *this);
    for (const StoreTransaction& transaction : unconfirmed)
        Deliver(transaction);
}

void LocalStore::BuildProducts() {
    // Pointers into the list, such as those from WithId, end here. Requests and replies that
    // outlast a call therefore hold copies of their product.
    m_products.clear();
    for (const StoreProductDefinition& definition : m_definitions) {
        const std::string* androidId = Lookup(definition.storeSpecificIds, GOOGLE_PLAY_STORE);
        // The Android id, or the game's own id where the product has none. The catalog and
        // forgottenProducts are looked up by it on every platform, while on the web the product
        // itself carries the game's id.
        const std::string& listed = androidId ? *androidId : definition.id;
        StoreProduct product{definition, m_platform == Platform::Web ? definition.id : listed};
        if (forgottenProducts.contains(listed))
            continue;
        // A product that the catalog lacks stays in the list without a title or price from it,
        // whereas a forgotten one is left out altogether.
        if (const StoreCatalog::Entry* entry = Lookup(catalog.products, listed)) {
            product.availableToPurchase = true;
            product.localizedTitle = catalog.TitleOf(*entry, storefront);
            const StoreCatalog::Price price = catalog.PriceOf(*entry, storefront);
            product.localizedPrice = price.amount;
            product.localizedPriceString = price.text;
            product.isoCurrencyCode = price.currency;
        }
        m_products.push_back(std::move(product));
    }
}

// A ledger that cannot be read leaves the receipts as they were.
void LocalStore::RefreshReceipts() {
    try {
        for (StoreProduct& product : m_products) {
            // Only the latest transaction of a product counts. When it is no longer in force,
            // receipt and transaction id are cleared, so an ended purchase leaves nothing behind
            // on the product.
            const auto latest = OpenLedger().Latest(product.storeSpecificId);
            const bool held = latest && latest->inForce();
            product.receipt = held ? MakeReceipt(*latest) : "";
            product.transactionId = held ? latest->id : "";
            product.paymentPending = latest && latest->state == LedgerState::Deferred;
        }
    } catch (const StorageError& error) {
        Log::Warning("The store cannot read its ledger; {}", error.what());
    }
}

void LocalStore::SettleTerms() {
    std::vector<StoreTransaction> changed;
    // Only transactions whose term moved are written back, and the receipts are rebuilt only if
    // there was one. A StorageError goes on to the caller.
    for (StoreTransaction& transaction : OpenLedger().All()) {
        if (SettleTerm(transaction, Now()))
            changed.push_back(transaction);
    }
    OpenLedger().Update(changed);
    if (!changed.empty())
        RefreshReceipts();
}

void LocalStore::AwaitLaterPayments() {
    // At most one check is scheduled at a time. The reply clears the flag before it settles
    // anything, so that SettleLaterPayments can schedule the next check.
    if (std::exchange(m_awaitingPayments, true))
        return;
    m_replies.Post(LATER_PAYMENT_CHECK_FRAMES, [this, generation = m_generation] {
        m_awaitingPayments = false;
        // A start pays them all; a store that is down pays nothing until it starts.
        if (generation == m_generation && m_up)
            SettleLaterPayments();
    });
}

void LocalStore::SettleLaterPayments() {
    std::vector<StoreTransaction> paid;
    bool waiting = false;
    try {
        for (StoreTransaction& transaction : OpenLedger().All()) {
            if (transaction.state != LedgerState::Deferred)
                continue;
            // With laterPaymentSeconds at 300, a payment left at 1000 still waits at 1299 and is
            // paid at 1300.
            if (Now() - transaction.purchased < laterPaymentSeconds) {
                waiting = true;
                continue;
            }
            transaction.state = LedgerState::Unconfirmed;
            paid.push_back(transaction);
        }
        OpenLedger().Update(paid);
    } catch (const StorageError& error) {
        // The next start pays them.
        Log::Warning("The store cannot read or write its ledger; {}", error.what());
        return;
    }
    if (!paid.empty())
        RefreshReceipts();
    // Delivered only once the ledger holds them as Unconfirmed, since ConfirmPendingPurchase
    // accepts no other state.
    for (const StoreTransaction& transaction : paid)
        Deliver(transaction);
    if (waiting)
        AwaitLaterPayments();
}

std::vector<StoreTransaction> LocalStore::Ledger() {
    try {
        // If the terms cannot be settled, the list is still returned as the ledger has it. The
        // last read stands outside the try, so its error reaches the caller.
        SettleTerms();
    } catch (const StorageError& error) {
        Log::Warning("The store cannot write its ledger; {}", error.what());
    }
    return OpenLedger().All();
}

void LocalStore::Deliver(const StoreTransaction& transaction) {
    // The ledger knows products by their store id. A transaction whose product is not in the list
    // is skipped but stays in the ledger, so an unconfirmed one is delivered by a later start that
    // has the product.
    const StoreProduct* product = WithStoreSpecificId(transaction.productId);
    if (!product)
        return;
    StorePurchase purchase{*product, transaction.id, MakeReceipt(transaction)};
    m_replies.Post(latencyFrames, [this, purchase = std::move(purchase)] {
        // Without a living listener nothing is confirmed, and an unconfirmed transaction keeps its
        // state for the next start.
        IStoreListener* listener = Listener();
        if (listener && listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(purchase.product, purchase.transactionId);
    });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product, const std::string& transactionId) {
    std::optional<StoreTransaction> transaction;
    try {
        if (!transactionId.empty()) {
            transaction = OpenLedger().Find(transactionId);
        } else {
            for (StoreTransaction& candidate : OpenLedger().All()) {
                if (candidate.productId == product.storeSpecificId && candidate.state == LedgerState::Unconfirmed) {
                    transaction = candidate;
                    break;
                }
            }
        }
        // A second confirmation changes nothing, nor does one for a restored purchase that is
        // already Owned. An id that belongs to another product is ignored as well.
        if (!transaction || transaction->state != LedgerState::Unconfirmed ||
            transaction->productId != product.storeSpecificId)
            return;
        // Counted after the checks above, so only a confirmation that would have taken effect uses
        // up one of the losses.
        if (lostConfirmations > 0) {
            if (lostConfirmations != ALWAYS)
                --lostConfirmations;
            return;
        }
        // Consumed lets the player buy the product again, while InitiatePurchase refuses a
        // non-consumable that is Owned.
        transaction->state =
            product.definition.type == StoreProductType::Consumable ? LedgerState::Consumed : LedgerState::Owned;
        OpenLedger().Update({*transaction});
    } catch (const StorageError& error) {
        Log::Warning("The store cannot write its ledger; {}", error.what());
    }
    RefreshReceipts();
}

std::optional<SubscriptionInfo> LocalStore::GetSubscriptionInfo(const StoreProduct& product) const {
    if (product.definition.type != StoreProductType::Subscription || !product.hasReceipt())
        return std::nullopt;
    std::optional<StoreTransaction> transaction;
    try {
        // Being const, this reads a ledger that is already open and does not open one.
        transaction = m_ledger ? const_cast<StoreLedger&>(*m_ledger).Latest(product.storeSpecificId) : std::nullopt;
    } catch (const StorageError& error) {
        Log::Warning("The store cannot read its ledger; {}", error.what());
    }
    if (!transaction || !transaction->isSubscription())
        return std::nullopt;
    // Settles this copy alone and writes nothing, so the answer is up to date even where the
    // ledger is not yet.
    SettleTerm(*transaction, Now());

    const auto flag = [](bool value) { return value ? StoreFlag::True : StoreFlag::False; };
    const bool subscribed = transaction->inForce();
    // Taken from the time of cancelling, not from the state, so it stays true after the state has
    // moved on to Lapsed.
    const bool cancelled = transaction->cancelled > 0;
    return SubscriptionInfo{.productId = product.storeSpecificId,
                            .subscribed = flag(subscribed),
                            .autoRenewing = flag(subscribed && !cancelled),
                            .cancelled = flag(cancelled),
                            .purchaseDate = {double(transaction->purchased)},
                            .expireDate = {double(transaction->expires)},
                            .cancelDate = {double(transaction->cancelled)}};
}

void LocalStore::CancelSubscription(const std::string& productId) {
    // Settled first, so that a term that has run out is renewed before it is cancelled. With
    // expires 100, term 10 and now 103, expires moves to 110 and the subscription lapses then;
    // otherwise the next settling would end it at once.
    SettleTerms();
    auto transaction = OpenLedger().Latest(productId);
    // An unconfirmed purchase or one already cancelled is left as it is, which keeps the first
    // time of cancelling.
    if (!transaction || !transaction->isSubscription() || transaction->state != LedgerState::Owned)
        return;
    transaction->state = LedgerState::Cancelled;
    transaction->cancelled = Now();
    OpenLedger().Update({*transaction});
    RefreshReceipts();
}

StoreTransaction LocalStore::AddUnconfirmed(const std::string& productId) {
    StoreTransaction transaction{.productId = productId, .state = LedgerState::Unconfirmed, .purchased = Now()};
    // Finds the registered product by the same fallback from Android id to game id that
    // BuildProducts uses. Only a registered subscription that the catalog lists gets a term.
    const auto definition = std::ranges::find_if(m_definitions, [&](const StoreProductDefinition& candidate) {
        const std::string* androidId = Lookup(candidate.storeSpecificIds, GOOGLE_PLAY_STORE);
        return (androidId ? *androidId : candidate.id) == productId;
    });
    const StoreCatalog::Entry* entry = Lookup(catalog.products, productId);
    if (definition != m_definitions.end() && definition->type == StoreProductType::Subscription && entry) {
        transaction.term = std::max<std::int64_t>(entry->term, 1);
        transaction.expires = transaction.purchased + transaction.term;
    }
    transaction = OpenLedger().Add(transaction);
    RefreshReceipts();
    return transaction;
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    bool restored = m_up;
    if (m_up) {
        try {
            // Consumed purchases are the game's to keep; what the player holds or has not had confirmed comes back.
            for (const StoreTransaction& transaction : Ledger()) {
                if (transaction.inForce())
                    Deliver(transaction);
            }
        } catch (const StorageError& error) {
            Log::Warning("The store cannot read its ledger; {}", error.what());
            restored = false;
        }
    }
    // Posted after the deliveries and with the same delay. A store that is down delivers nothing
    // and answers false.
    if (done)
        m_replies.Post(latencyFrames, [done = std::move(done), restored] { done(restored); });
}
