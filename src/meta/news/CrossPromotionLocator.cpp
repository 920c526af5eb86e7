/*
 * Shows or hides one banner place on the board, rebuilding the banner and refilling the button
 * only when a different message arrives.
 */
#include "meta/news/CrossPromotionLocator.h"

#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "meta/news/CrossPromotionGameboardButton.h"
#include "meta/news/NewsMessageConfig.h"

DESCRIBE(CrossPromotionLocator, BaseLocator, bannerHolder, button);

void CrossPromotionLocator::Activate(std::shared_ptr<const NewsMessageConfig> message) {
    node().SetActive(true);
    // Deactivate keeps the message and the banner, so showing the same message again needs no
    // rebuild.
    if (!message || message == m_messageConfig)
        return;
    m_messageConfig = message;
    if (bannerHolder && !message->nativeBannerPrefabName.empty()) {
        // The former banner goes first, so that the holder does not end up with two.
        if (m_banner)
            m_banner->Destroy();
        m_banner = PrefabManager::instance().AddChildPrefab(bannerHolder.get(), message->nativeBannerPrefabName);
    }
    if (button)
        button->Populate(std::move(message));
}

void CrossPromotionLocator::Deactivate() {
    node().SetActive(false);
}

bool CrossPromotionLocator::IsActive() const {
    return node().activeSelf();
}
