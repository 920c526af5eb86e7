#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Tracked.h"
#include "engine/json/Json.h"
#include "platform/Platform.h"
#include "platform/ReplyQueue.h"
#include "platform/store/IStore.h"
#include "platform/store/LocalStoreSheet.h"
#include "platform/store/StoreLedger.h"

#include <limits>

class Assets;
#include <set>

/// What the store sells, by the products' Android ids, as a store's console would list it.
struct StoreCatalog {
    struct Entry {
        std::string title;
        double price = 0;
        /// The length of a subscription's term, in seconds.
        std::int64_t term = 7 * 24 * 3600;
        /// Its price in the currencies of the storefronts, by ISO code.
        StringMap<double> prices;
        /// Its name in the storefronts that list it in their own language, by storefront.
        StringMap<std::string> titles;
    };
    /// How the store of a country lists its prices: in its currency, written as its players read them.
    struct Storefront {
        std::string currency;
        /// The price text, where "{amount}" is the amount with two decimals.
        std::string format = "{amount}";
        std::string decimalMark = ".";
    };
    /// A product's price as the store shows it to a player of that storefront.
    struct Price {
        double amount = 0;
        std::string currency;
        std::string text;
    };

    /// `{"currency": "USD", "storefronts": {"German": {"currency": "EUR", "format": "{amount} €", "decimalMark": ","}},
    /// "products": {"id": {"title": "...", "titles": {"German": "..."}, "price": 4.99, "prices": {"EUR": 4.99},
    /// "term": 604800}}}`. Throws
    /// `JsonError` for a file of another shape.
    static StoreCatalog FromJson(const Json& json);

    /// In the storefront of the device's language; a storefront that the catalog lacks, or a product without a price
    /// in its currency, gives the catalog's own price.
    Price PriceOf(const Entry& entry, std::string_view storefront) const;
    /// A product's name in that storefront; its own title where the storefront has none.
    const std::string& TitleOf(const Entry& entry, std::string_view storefront) const;

    std::string currency = "USD";
    StringMap<Storefront> storefronts;
    StringMap<Entry> products;
};

/// The in-app store, on this machine, as Android's would be: it knows the products by their Android ids, sells what
/// its catalog lists (on the web, where the store knows a product by the game's own id, at the same prices), keeps its
/// ledger in `store.db`, asks the player through a sheet marked as simulated (the view "LocalStoreSheet"; without it,
/// every purchase is bought), and answers on later frames. Real money never moves.
class LocalStore : public IStore, IStoreController, IStoreExtensionProvider, IGooglePlayStoreExtensions {
public:
    static constexpr const char* LEDGER_FILE = "store.db";
    /// Read again at each start, when the assets have it.
    static constexpr const char* CATALOG_PATH = "data/store/catalog";
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// The ledger is opened by the first start that needs it.
    LocalStore(const std::filesystem::path& folder, const Clock& clock, ReplyQueue& replies, const Assets& assets,
               Platform platform = Platform::Android);

    void Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) override;

    const std::vector<StoreProduct>& products() const override { return m_products; }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const StoreProduct& product, const std::string& transactionId) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product) const override;

    IGooglePlayStoreExtensions* GetGooglePlayExtensions() override { return googlePlayExtensions ? this : nullptr; }
    void RestoreTransactions(std::function<void(bool)> done) override;
    void UpgradeDowngradeSubscription(const std::string& oldProductId, const std::string& replacementId,
                                      const std::string& payload) override;

    /// Every transaction, oldest first, with the subscriptions' terms brought up to the clock. This and
    /// `AddUnconfirmed` throw `StorageError` when the ledger cannot be opened.
    std::vector<StoreTransaction> Ledger();
    /// The player cancels the subscription at the store: it runs to the end of its term, and then lapses.
    void CancelSubscription(const std::string& productId);
    /// A purchase of the product (by its id at the store) that the player made on another device: paid and
    /// unconfirmed, it is delivered at the next start or restore.
    StoreTransaction AddUnconfirmed(const std::string& productId);
    /// Shows the sheet for the product, as a purchase does; the answer goes to `answered`. False without the view.
    bool ShowSheet(const StoreProduct& product, std::function<void(SheetAnswer)> answered);
    /// Null while no sheet is up.
    LocalStoreSheet* sheet() const { return m_sheet.get(); }
    bool isUp() const { return m_up; }

    /// Replaces the sheet: every purchase is answered so, on a later frame.
    std::optional<SheetAnswer> answer;
    /// The frames before the store answers a start, and every other request.
    int startFrames = 1;
    int latencyFrames = 1;
    /// While false, a start is never answered.
    bool reachable = true;
    /// So many starts fail.
    int failedStarts = 0;
    /// So many confirmations are lost: the transaction stays unconfirmed.
    int lostConfirmations = 0;
    /// Seconds of the clock after which a payment left for later is paid while the store is up, and delivered then,
    /// as the real stores settle one; a start pays it sooner.
    std::int64_t laterPaymentSeconds = 5 * 60;
    /// While false, the store has no Android extensions: no restore and no subscription replacement.
    bool googlePlayExtensions = true;
    /// The products (by their Android ids) that the store no longer lists from its next start on.
    std::set<std::string> forgottenProducts;
    StoreCatalog catalog;
    /// The device's language, which chooses the storefront, as a store follows the player's country.
    std::string storefront;

private:
    struct Request {
        int generation;
        StoreProduct product;
        std::string payload;
        /// The subscription that a replacement ends.
        std::optional<StoreTransaction> replaced;
    };

    StoreLedger& OpenLedger();
    IStoreListener* Listener() const;
    void Start(int generation);
    void BuildProducts();
    void RefreshReceipts();
    void SettleTerms();
    /// Looks now and then, while the store is up, for payments left for later that are due.
    void AwaitLaterPayments();
    void SettleLaterPayments();
    /// The product that a purchase may be asked of now; null once the purchase is failed as the store fails it.
    const StoreProduct* Askable(const std::string& productId);
    void Ask(Request request);
    void Answer(const Request& request, SheetAnswer answer);
    void Deliver(const StoreTransaction& transaction);
    void Fail(const StoreProduct& product, StorePurchaseFailure reason);
    void Fail(const std::string& productId, StorePurchaseFailure reason);
    void CloseSheet();
    std::int64_t Now() const { return static_cast<std::int64_t>(m_clock.UnixTime()); }

    const Clock& m_clock;
    ReplyQueue& m_replies;
    const Assets& m_assets;
    Platform m_platform;
    std::filesystem::path m_ledgerFile;
    std::optional<StoreLedger> m_ledger;
    std::vector<StoreProductDefinition> m_definitions;
    std::vector<StoreProduct> m_products;
    IStoreListener* m_listener = nullptr;
    std::optional<LifeId> m_listenerLife;
    /// A start that a later one overtook is not answered.
    int m_generation = 0;
    bool m_up = false;
    bool m_asking = false;
    bool m_awaitingPayments = false;
    Ref<LocalStoreSheet> m_sheet;
};
