#include "platform/publisher/LocalWebStorePage.h"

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
    if (m_loaded)
        m_replies.Post(1, [this] {
            if (m_listener.onSdkLoaded)
                m_listener.onSdkLoaded();
        });
    else
        Load();
}

void LocalWebStorePage::Load() {
    // Only the web build is hosted by a page.
    if (m_platform != Platform::Web || m_loading)
        return;
    m_loading = true;
    m_replies.Post(loadFrames, [this] {
        m_loaded = true;
        if (m_listener.onSdkLoaded)
            m_listener.onSdkLoaded();
    });
}

void LocalWebStorePage::PurchaseProduct(const std::string& productId) {
    m_replies.Post(latencyFrames, [this, productId, answer = answer] {
        std::string status = answer == Answer::Buy ? SUCCESS : answer == Answer::Cancel ? CANCELLED : FAILED;
        const std::optional<BackendStore::AccountId> account = m_backend.account();
        if (!m_loaded || !account || !Sells(productId))
            status = FAILED;
        if (status == SUCCESS) {
            m_backend.store().Transact([&] { m_backend.store().AddWebPurchase(*account, productId); });
            m_purchases.push_back(productId);
        }
        if (m_listener.onPurchaseResult)
            m_listener.onPurchaseResult(status);
    });
}
