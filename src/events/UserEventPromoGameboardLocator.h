#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"
#include "gameboard/locators/BaseLocator.h"

class UserEventPromoGameboardButton;
struct UserEventTemplateConfig;

/// The board's place for the promotion of the eligible or upcoming event: the event's own view, with a button over it.
class UserEventPromoGameboardLocator : public BaseLocator {
public:
    /// Shows the template's promotion; one of the same name stays as it is. Null changes nothing.
    void Populate(std::shared_ptr<UserEventTemplateConfig> templateConfig);
    /// Empties the slot, so that the next `Populate` shows its template anew.
    void Deactivate();

    /// Where the promotion's view is made.
    Ref<Node> prefabContainer;
    Ref<UserEventPromoGameboardButton> button;

private:
    std::shared_ptr<UserEventTemplateConfig> m_templateConfig;
    Ref<Node> m_prefabClone;
};

/// The tap on the promotion: the event's info dialog in the main game, its milestones inside it.
class UserEventPromoGameboardButton : public BaseBehaviour {
public:
    void Populate(std::shared_ptr<UserEventTemplateConfig> templateConfig);
    void OnClick();

    /// What a tutorial's hand may point at.
    Ref<Node> tutorialPointerTarget;
    Event<UserEventPromoGameboardButton*> onUserEventPromoButtonClickEvent;

private:
    std::shared_ptr<UserEventTemplateConfig> m_templateConfig;
};
