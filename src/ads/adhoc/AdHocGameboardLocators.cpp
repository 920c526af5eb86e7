/*
 * Shows and hides one offer's place on the board. Populate stores the offer, instantiates the
 * decoration under its container, switches the button on and hands it the offer; Deactivate hides
 * the button and destroys the decoration. The base class holds a single decoration handle, so a
 * Deactivate belongs between two Populates.
 */
#include "ads/adhoc/AdHocGameboardLocators.h"

#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(AdHocGameboardLocator, BaseLocator, container, decorationPrefab);
DESCRIBE(AdHocAdGameboardLocator, AdHocGameboardLocator, button);
DESCRIBE(AdHocTradeGameboardLocator, AdHocGameboardLocator, button);

namespace {

constexpr Color GIZMO_BLUE{0, 0, 1, 1};

} // namespace

Color AdHocGameboardLocator::GetGizmoColor() const {
    return GIZMO_BLUE;
}

void AdHocGameboardLocator::PlaceDecoration() {
    if (container && decorationPrefab)
        m_decoration = decorationPrefab.Instantiate(container);
}

// Clearing the handle makes a repeated call do nothing, so Deactivate may run on a place without a
// decoration.
void AdHocGameboardLocator::RemoveDecoration() {
    if (m_decoration)
        m_decoration->Destroy();
    m_decoration = nullptr;
}

void AdHocAdGameboardLocator::Populate(std::shared_ptr<IVideoOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    PlaceDecoration();
    if (button && m_offerConfig) {
        button->node().SetActive(true);
        button->Populate(m_offerConfig);
    }
}

// Without an offer held the button is left as it is; the trade place hides its button regardless.
void AdHocAdGameboardLocator::Deactivate() {
    if (button && m_offerConfig)
        button->node().SetActive(false);
    RemoveDecoration();
}

void AdHocTradeGameboardLocator::Populate(std::shared_ptr<AdHocTradeOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    if (!m_offerConfig)
        return;
    PlaceDecoration();
    if (button) {
        button->node().SetActive(true);
        button->Populate(m_offerConfig);
    }
}

void AdHocTradeGameboardLocator::Deactivate() {
    if (button)
        button->node().SetActive(false);
    RemoveDecoration();
}
