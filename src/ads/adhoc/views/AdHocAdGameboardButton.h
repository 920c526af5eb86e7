#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class IVideoOfferConfig;

/// The board's video button: a tap opens the offer's confirm dialog.
class AdHocAdGameboardButton : public Component {
public:
    using AdHocAdFeatureButtonDelegate = Event<AdHocAdGameboardButton&>;

    void Populate(std::shared_ptr<IVideoOfferConfig> offerConfig) { m_offerConfig = std::move(offerConfig); }
    void OnClick();

    /// Raised after the dialog is stacked.
    AdHocAdFeatureButtonDelegate onAdHocAdButtonClickEvent;
    /// What a tutorial's hand points at.
    Ref<Node> tutorialPointerTarget;

private:
    std::shared_ptr<IVideoOfferConfig> m_offerConfig;
};
