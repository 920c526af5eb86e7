#include "ads/adhoc/AdHocGameboardLocators.h"

#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocTradeGameboardButton.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(AdHocAdGameboardLocator, BaseLocator, container, decorationPrefab, button);
DESCRIBE(AdHocTradeGameboardLocator, BaseLocator, container, decorationPrefab, button);

namespace {

constexpr Color GIZMO_BLUE{0, 0, 1, 1};

} // namespace

void AdHocAdGameboardLocator::Populate(std::shared_ptr<IVideoOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    if (container && decorationPrefab)
        m_decoration = decorationPrefab.Instantiate(container);
    if (button && m_offerConfig) {
        button->node().SetActive(true);
        button->Populate(m_offerConfig);
    }
}

void AdHocAdGameboardLocator::Deactivate() {
    if (button && m_offerConfig)
        button->node().SetActive(false);
    if (m_decoration)
        m_decoration->Destroy();
    m_decoration = nullptr;
}

Color AdHocAdGameboardLocator::GetGizmoColor() const {
    return GIZMO_BLUE;
}

void AdHocTradeGameboardLocator::Populate(std::shared_ptr<AdHocTradeOfferConfig> offerConfig) {
    m_offerConfig = std::move(offerConfig);
    if (!m_offerConfig)
        return;
    if (container && decorationPrefab)
        m_decoration = decorationPrefab.Instantiate(container);
    if (button) {
        button->node().SetActive(true);
        button->Populate(m_offerConfig);
    }
}

void AdHocTradeGameboardLocator::Deactivate() {
    if (button)
        button->node().SetActive(false);
    if (m_decoration)
        m_decoration->Destroy();
    m_decoration = nullptr;
}

Color AdHocTradeGameboardLocator::GetGizmoColor() const {
    return GIZMO_BLUE;
}
