#pragma once

#include <functional>
#include <string>

/// The web page that hosts the web build. It loads the publisher's web SDK and runs the web store's purchases.
class IWebStorePage {
public:
    /// What the page calls on the game, between frames.
    struct Listener {
        std::function<void()> onSdkLoaded;
        /// "SUCCESS", or the reason the purchase did not go through.
        std::function<void(const std::string& status)> onPurchaseResult;
    };

    virtual ~IWebStorePage() = default;

    /// Once the SDK has loaded, the page says so to each listener that joins, at once or when it comes.
    virtual void SetListener(Listener listener) = 0;
    /// Runs the purchase of a product of the web store, by its identifier, and answers the listener.
    virtual void PurchaseProduct(const std::string& productId) = 0;
};
