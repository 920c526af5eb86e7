/*
 * Keeps each store callback as a line of text in told, so a test can compare a whole exchange at
 * once. Deliveries are also kept as purchases, for details that the line leaves out.
 */
#pragma once

#include <fmt/core.h>

#include "platform/store/IStore.h"

/// Writes down what the store tells, one line an answer, and leaves every delivery pending unless told otherwise.
struct StoreRecorder : IStoreListener {
    void OnInitialized(IStoreController& up, IStoreExtensionProvider& extensionProvider) override {
        controller = &up;
        extensions = &extensionProvider;
        told.push_back("up");
    }
    void OnInitializeFailed(StoreStartFailure reason) override {
        told.push_back(fmt::format("start failed: {}", GetStoreStartFailureName(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        deliveries.push_back(purchase);
        told.push_back(fmt::format("delivered {} {}", purchase.product.definition.id, purchase.transactionId));
        return result;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override {
        told.push_back(fmt::format("failed {}: {}", product.definition.id, GetStorePurchaseFailureName(reason)));
    }

    // Empties told, so the next call returns only newer lines; deliveries stay.
    std::vector<std::string> Take() { return std::exchange(told, {}); }

    // Null until OnInitialized; the recorder does not own either pointer.
    IStoreController* controller = nullptr;
    IStoreExtensionProvider* extensions = nullptr;
    std::vector<std::string> told;
    std::vector<StorePurchase> deliveries;
    // The answer to every delivery from now on; set it before the purchase arrives to change how
    // that one is answered.
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
};
