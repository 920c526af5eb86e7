/*
 * Simulates the web page's SDK loading and its purchases with delayed replies. Loading ends in
 * TellLoaded, and a purchase is checked against the backend's products and account before it is
 * stored and answered.
 */
#include "platform/publisher/LocalWebStorePage.h"

#include "engine/core/Log.h"

bool LocalWebStorePage::Sells(const std::string& productId) const {
    if (!m_backend.webProducts.isArray())
        return false;
    for (const Json& product : m_backend.webProducts.items())
        if (product["identifier"].StringOr() == productId)
            return true;
    return false;
}

void LocalWebStorePage::SetListener(Listener listener) {
    m_listener = std::move(listener);
    // A listener that joins before loading ends is told by Load's own reply instead.
    if (m_loaded)
        m_replies.Post(1, [this] { TellLoaded(); });
}

void LocalWebStorePage::Load() {
    // Only the web build is hosted by a page. How long it takes may be set until the first frame.
    if (m_platform != Platform::Web)
        return;
    // The outer reply delays reading loadFrames, so it can be set after construction: 30 becomes 1
    // + 29.
    m_replies.Post(1, [this] {
        m_replies.Post(std::max(1, loadFrames - 1), [this] {
            m_loaded = true;
            TellLoaded();
        });
    });
}

void LocalWebStorePage::TellLoaded() {
    if (m_listener.onSdkLoaded)
        m_listener.onSdkLoaded();
}

void LocalWebStorePage::PurchaseProduct(const std::string& productId) {
    // The answer is fixed when the purchase starts; the login and the products are read when the
    // reply runs.
    m_replies.Post(latencyFrames, [this, productId, answer = answer] {
        std::string status = answer == Answer::Buy ? SUCCESS : answer == Answer::Cancel ? CANCELLED : FAILED;
        const std::optional<BackendStore::AccountId> account = m_backend.account();
        // These checks override the chosen answer, so even a cancel becomes FAILED when nobody is
        // logged in.
        if (!m_loaded || !account || !Sells(productId))
            status = FAILED;
        if (status == SUCCESS) {
            try {
                m_backend.store().Transact([&] { m_backend.store().AddWebPurchase(*account, productId); });
            } catch (const StorageError& error) {
                Log::Warning("The web store could not keep a purchase; {}", error.what());
                // SUCCESS is reported only for a purchase that was stored.
                status = FAILED;
            }
        }
        if (m_listener.onPurchaseResult)
            m_listener.onPurchaseResult(status);
    });
}
