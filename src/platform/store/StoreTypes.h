#pragma once

#include "engine/core/Collections.h"
#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

/// The stores that a product may have an id of its own at.
inline constexpr const char* GOOGLE_PLAY_STORE = "GooglePlay";
inline constexpr const char* APPLE_APP_STORE = "AppleAppStore";

/// The kinds of product, numbered as the game's configuration numbers them.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as the game registers it: its own id, and its id at each store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    StringMap<std::string> storeSpecificIds;
};

/// A product as the store lists it.
struct StoreProduct {
    StoreProductDefinition definition;
    /// The id at the store that answers.
    std::string storeSpecificId;
    bool availableToPurchase = false;
    /// The price as the store shows it to the player, such as "$4.99".
    std::string localizedPriceString;
    double localizedPrice = 0;
    /// ISO 4217, such as "USD".
    std::string isoCurrencyCode;
    std::string localizedTitle;
    /// The receipt of the player's latest transaction, a JSON object of strings; empty when there is none.
    std::string receipt;
    std::string transactionId;
    /// The player's latest transaction of it was left to be paid later, and is not paid yet.
    bool paymentPending = false;

    bool hasReceipt() const { return !receipt.empty(); }
};

/// One delivery: a transaction that the player has paid for.
struct StorePurchase {
    StoreProduct product;
    /// Every transaction has its own. A delivered one comes again, with the same id, until it is confirmed.
    std::string transactionId;
    std::string receipt;
};

/// What the listener makes of a delivery: done with it, or it confirms it later.
enum class PurchaseProcessingResult { Complete, Pending };

enum class StoreStartFailure { Unavailable, NoProductsAvailable };

enum class StorePurchaseFailure {
    Unavailable,
    ProductUnavailable,
    /// The player's last transaction of the product is not confirmed yet.
    AlreadyOwned,
    /// Another purchase waits for the player's answer.
    ExistingPurchasePending,
    /// The player chose to pay later: the purchase is delivered at a later start, once it is paid.
    PaymentPending,
    /// By the player.
    Cancelled,
    PaymentDeclined,
    Unknown,
};

/// Each of a subscription's yes-or-no answers; a store that cannot tell says so.
enum class StoreFlag { False, True, Unsupported };

/// What the store tells of a subscription. A date of 0 means none.
struct SubscriptionInfo {
    std::string productId;
    StoreFlag subscribed = StoreFlag::Unsupported;
    StoreFlag autoRenewing = StoreFlag::Unsupported;
    StoreFlag cancelled = StoreFlag::Unsupported;
    DateTime purchaseDate;
    DateTime expireDate;
    DateTime cancelDate;
};

std::string_view GetStoreStartFailureName(StoreStartFailure failure);
std::string_view GetStorePurchaseFailureName(StorePurchaseFailure failure);
