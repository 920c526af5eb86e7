#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct AdHocTradeOfferConfig;

/// The board's trade button: a tap opens the trade's confirm dialog.
class AdHocTradeGameboardButton : public Component {
public:
    using AdHocTradeFeatureButtonDelegate = Event<AdHocTradeGameboardButton&>;

    void Populate(std::shared_ptr<AdHocTradeOfferConfig> offerConfig) { m_offerConfig = std::move(offerConfig); }
    void OnClick();

    /// Raised after the dialog is stacked.
    AdHocTradeFeatureButtonDelegate onAdHocTradeButtonClickEvent;
    Ref<Node> tutorialPointerTarget;

private:
    std::shared_ptr<AdHocTradeOfferConfig> m_offerConfig;
};
