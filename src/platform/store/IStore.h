#pragma once

#include "platform/store/StoreTypes.h"

#include <functional>
#include <optional>
#include <vector>

/// What the store offers once it is up. Every answer comes on a later frame, on the main thread.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Every registered product the store knows, in the order they were registered.
    virtual const std::vector<StoreProduct>& products() const = 0;
    /// By the game's id, or null.
    const StoreProduct* WithId(std::string_view id) const;
    /// By the store's own id, or null.
    const StoreProduct* WithStoreSpecificId(std::string_view storeSpecificId) const;

    /// Answered by a delivery (`ProcessPurchase`) or by `OnPurchaseFailed`, which may come many frames later.
    /// `payload` comes back in the receipt.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    /// Ends the delivery of that transaction of the product, which the listener left pending. An empty id confirms
    /// the product's oldest unconfirmed transaction. Returns at once; a confirmation that the store loses leaves the
    /// transaction to be delivered again at the next start.
    virtual void ConfirmPendingPurchase(const StoreProduct& product, const std::string& transactionId) = 0;
    /// Reads a subscription's terms from the store: none for a product that is no subscription or has no receipt.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product) const = 0;
};

/// What only the Android store does.
class IGooglePlayStoreExtensions {
public:
    virtual ~IGooglePlayStoreExtensions() = default;

    /// Delivers again what the player owns and what is not confirmed yet, and then answers whether the store could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
    /// Buys `replacement` in place of the running subscription `old` of its group; answered as a purchase is, with
    /// `payload` in the receipt.
    virtual void UpgradeDowngradeSubscription(const std::string& oldProductId, const std::string& replacementId,
                                              const std::string& payload) = 0;
};

class IStoreExtensionProvider {
public:
    virtual ~IStoreExtensionProvider() = default;

    /// Null on a store that is not Android's.
    virtual IGooglePlayStoreExtensions* GetGooglePlayExtensions() = 0;
};

/// Told of the store's start and of every purchase. A listener that is also `Tracked` is told nothing once it is gone,
/// and what it was to be told waits at the store, as undelivered purchases do.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    /// The store is up. Both stay valid as long as the store does.
    virtual void OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    /// A paid transaction. `Pending` leaves it unconfirmed until `ConfirmPendingPurchase`; `Complete` confirms it.
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) = 0;
};

/// The in-app store.
class IStore {
public:
    virtual ~IStore() = default;

    /// Registers the products and starts the store, which answers with exactly one of `OnInitialized` and
    /// `OnInitializeFailed`, or, like a store that cannot be reached, not at all. Once it is up, every transaction
    /// that was paid for and is not confirmed is delivered again. A second call starts it again with these products
    /// and this listener.
    virtual void Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) = 0;
};
