/*
 * Keeps one event promotion on the board and answers taps on it. The locator remembers the
 * template that it shows and compares by name, so repeated calls for the same event do not rebuild
 * the view, while another name goes through `Deactivate` first. The button picks its dialog from
 * the game mode at the moment of the tap.
 */
#include "events/UserEventPromoGameboardLocator.h"

#include "engine/scene/ViewBinding.h"
#include "events/UserEventManager.h"
#include "events/UserEventTemplateConfig.h"
#include "framework/game/GameManager.h"
#include "framework/scene/GameObjectUtil.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(UserEventPromoGameboardLocator, BaseLocator, prefabContainer, button);
DESCRIBE(UserEventPromoGameboardButton, BaseBehaviour, tutorialPointerTarget, OnClick);

void UserEventPromoGameboardLocator::Populate(std::shared_ptr<UserEventTemplateConfig> templateConfig) {
    if (!templateConfig)
        return;
    if (m_templateConfig && m_templateConfig->name == templateConfig->name) {
        // Only the pointer is replaced here; the cloned view stays as it is.
        m_templateConfig = std::move(templateConfig);
        return;
    }
    // Has to run before the new template is stored, because `Deactivate` clears `m_templateConfig`
    // and destroys the old clone.
    if (m_templateConfig)
        Deactivate();
    m_templateConfig = std::move(templateConfig);
    if (prefabContainer)
        if (const Template promo = m_templateConfig->GetPromoPrefab())
            m_prefabClone = GameObjectUtil::AddChild(prefabContainer.get(), promo);
    if (button) {
        button->node().SetActive(true);
        button->Populate(m_templateConfig);
    }
}

void UserEventPromoGameboardLocator::Deactivate() {
    if (button && m_templateConfig)
        button->node().SetActive(false);
    if (m_prefabClone)
        m_prefabClone->Destroy();
    m_prefabClone = nullptr;
    m_templateConfig = nullptr;
}

void UserEventPromoGameboardButton::Populate(std::shared_ptr<UserEventTemplateConfig> templateConfig) {
    m_templateConfig = std::move(templateConfig);
}

void UserEventPromoGameboardButton::OnClick() {
    const UserEventManager& events = UserEventManager::instance();
    if (GameManager::CurrentMode() == GameMode::Default) {
        if (events.HasEligibleEvent() || events.HasUpcomingEvent())
            DialogHelper::DisplayUserEventInfoDialog(true);
    } else if (GameManager::CurrentMode() == GameMode::UserEvent) {
        DialogHelper::DisplayUserEventMilestonesDialog(true);
    }
    // Raised for every tap, also when no dialog was opened.
    onUserEventPromoButtonClickEvent.Raise(this);
}
