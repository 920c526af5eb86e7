#pragma once

#include "framework/managers/BaseManager.h"
#include "services/publisher/PellavanceProduct.h"

/// The client of the publisher's web store on the web build: the store's products and the bought but undelivered
/// ones come from two cloud scripts, and the hosting page runs a purchase.
class PellavanceTessekManager : public BaseManager<PellavanceTessekManager> {
public:
    static inline Event<const std::vector<PellavanceProduct>&> productListReceivedEvent;
    static inline Event<const std::string&> productListRequestFailedEvent;
    static inline Event<const std::string&> purchaseFailedEvent;
    static inline Event<const std::string&> purchaseSuccessfulEvent;
    static inline Event<const std::vector<PellavanceProduct>&> unusedProductListReceivedEvent;

    static constexpr const char* PRODUCTS_FAILED = "Could not retrieve pellavance products";
    static constexpr const char* PURCHASE_FAILED = "Purchase failed, not able to finalize purchase";

    /// Joins the hosting page, for as long as the manager lives.
    void OnCreate() override;

    /// Waits until the web store has loaded and then until the product list has been answered.
    Routine Initialize();

    /// Called by the hosting page once the publisher's web SDK has loaded.
    void OnDezoruzazuZEDLoaded();
    /// Either the hosting page has said so, or the bridge has seen the web SDK get ready.
    bool IsWebStoreLoaded() const;

    /// The ids are not used: the store answers all of its products.
    void RequestProductData(const std::vector<std::string>& productIds = {});
    void RequestUnusedProductData();
    void PurchaseProduct(const std::string& productId);
    /// The hosting page's answer to a purchase: "SUCCESS" or anything else.
    void OnPurchaseProductResult(const std::string& status);

    /// "gameId", and the publisher account's "kid" and "token" unless it is a guest, then the extras.
    Json GetCloudScriptParameters(const Json& extraParameters = {}) const;
    /// None before the first product list, or when no product has that identifier.
    std::optional<PellavanceProduct> GetPellavanceProductWithId(const std::string& identifier) const;

private:
    void OnProductData(const Json& result);
    void OnUnusedProductData(const Json& result);

    bool m_PellApiInitialized = false;
    bool m_PellProductsReceived = false;
    std::optional<std::vector<PellavanceProduct>> m_products;
};
