/*
 * Repeats a button's click while it is held, faster the longer the hold lasts. Held time gathers
 * in a tank, each update turns whole intervals of it into clicks, and the interval then shrinks
 * towards a floor.
 */
#include "ui/gestures/ButtonPressAndHoldHandler.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"

DESCRIBE(ButtonPressAndHoldHandler, Component);

void ButtonPressAndHoldHandler::OnCreate() {
    m_button = node().GetComponent<Button>();
}

void ButtonPressAndHoldHandler::SetInteractable(bool interactable) {
    if (m_button)
        m_button->interactable = interactable;
}

void ButtonPressAndHoldHandler::OnPointerDown(const PointerEvent&) {
    m_isPressed = true;
    SetUpdating(true);
}

void ButtonPressAndHoldHandler::Release() {
    m_isPressed = false;
    m_pressedFillTank = 0;
    m_pressInterval = START_INTERVAL;
}

bool ButtonPressAndHoldHandler::CanClick() const {
    return m_isPressed && m_button && m_button->IsInteractable();
}

void ButtonPressAndHoldHandler::OnUpdate() {
    // A held button that cannot be clicked keeps updating, so clicks resume once it can; after a
    // release the updates stop.
    if (!CanClick())
        return SetUpdating(m_isPressed);
    m_pressedFillTank += Time::deltaTime();
    // With 0.25 in the tank and an interval of 0.1 this gives 2 clicks, if the cap allows, and
    // 0.05 stays for the next update.
    const int clicks = static_cast<int>(std::min<float>(m_pressedFillTank / m_pressInterval, MAX_PURCHASES_PER_UPDATE));
    if (clicks < 1)
        return;
    m_pressedFillTank -= m_pressInterval * clicks;
    m_pressInterval = std::max(m_pressInterval * (1 - INTERVAL_DECREASE_PER_UPDATE_PERCENT), MIN_INTERVAL);
    // Asked before each click, since a click's handler may disable the button or end the press.
    for (int i = 0; i < clicks && CanClick(); ++i)
        m_button->onClick.Raise();
}
