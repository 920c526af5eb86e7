#pragma once

#include <memory>

#include "gameboard/locators/BaseLocator.h"

class CrossPromotionGameboardButton;
struct NewsMessageConfig;

/// A place on the board for the banner of a cross-promotion message. Shown or hidden as a whole.
class CrossPromotionLocator : public BaseLocator {
public:
    /// Shows the slot, and the message's banner in it unless it shows that message already.
    void Activate(std::shared_ptr<const NewsMessageConfig> message);
    void Deactivate();
    bool IsActive() const;

    /// Where the banner is made.
    Ref<Node> bannerHolder;
    Ref<CrossPromotionGameboardButton> button;

private:
    std::shared_ptr<const NewsMessageConfig> m_messageConfig;
    Ref<Node> m_banner;
};
