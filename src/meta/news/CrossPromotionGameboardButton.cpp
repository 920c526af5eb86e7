/*
 * Keeps the message last given to Populate and, on a tap, reports the click before asking
 * NewsManager to show it.
 */
#include "meta/news/CrossPromotionGameboardButton.h"

#include "engine/scene/ViewBinding.h"
#include "meta/news/NewsManager.h"
#include "services/analytics/AnalyticsHelper.h"

DESCRIBE(CrossPromotionGameboardButton, BaseBehaviour, OnClick);

void CrossPromotionGameboardButton::Populate(std::shared_ptr<const NewsMessageConfig> message) {
    m_messageConfig = std::move(message);
}

void CrossPromotionGameboardButton::OnClick() {
    using namespace Vazorodo::AnalyticsHelper;
    TrackNavActionEvent(className(), "CrossPromoNativeBanner", m_messageConfig ? m_messageConfig->messageID : "",
                        NAV_ACTION_CLICKED);
    // Without a message the event carries an empty id, and this call returns at once.
    NewsManager::instance().ShowCrossPromotionMessage(m_messageConfig);
}
