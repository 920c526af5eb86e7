/*
 * Gives the store's failure codes their printable names, and finds a product in the controller's
 * list by either of its ids.
 */
#include "platform/store/IStore.h"

#include <algorithm>

std::string_view GetStoreStartFailureName(StoreStartFailure failure) {
    switch (failure) {
    case StoreStartFailure::Unavailable:
        return "Unavailable";
    case StoreStartFailure::NoProductsAvailable:
        return "NoProductsAvailable";
    }
    // With no `default` above, a compiler that checks enum switches can point out a forgotten
    // enumerator; a value outside the enum ends here.
    return "Unknown";
}

std::string_view GetStorePurchaseFailureName(StorePurchaseFailure failure) {
    switch (failure) {
    case StorePurchaseFailure::Unavailable:
        return "Unavailable";
    case StorePurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case StorePurchaseFailure::AlreadyOwned:
        return "AlreadyOwned";
    case StorePurchaseFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StorePurchaseFailure::PaymentPending:
        return "PaymentPending";
    case StorePurchaseFailure::Cancelled:
        return "Cancelled";
    case StorePurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case StorePurchaseFailure::Unknown:
        break;
    }
    return "Unknown";
}

// Goes by the game's own id, not the store's. The first match wins, and the pointer refers to the
// element in the list itself, so it must not be kept once that list changes.
const StoreProduct* IStoreController::WithId(std::string_view id) const {
    const auto found =
        std::ranges::find(products(), id, [](const StoreProduct& product) { return product.definition.id; });
    return found == products().end() ? nullptr : &*found;
}

const StoreProduct* IStoreController::WithStoreSpecificId(std::string_view storeSpecificId) const {
    const auto found = std::ranges::find(products(), storeSpecificId, &StoreProduct::storeSpecificId);
    return found == products().end() ? nullptr : &*found;
}
