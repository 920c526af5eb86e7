/*
 * Once the game is ready, polls the pointer every frame and keeps the position of a press and of
 * the release that ends it.
 */
#include "framework/input/InputManager.h"

#include "engine/input/Input.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(InputManager);

void InputManager::OnUpdate() {
    if (!GameManager::IsReady())
        return;
    const Input& input = Input::Current();
    // The exchange ignores a second press with no release in between, so the first position stays.
    if (input.pointerPressedThisFrame() && !std::exchange(m_mouseDown, true))
        m_mouseDownPosition = input.pointerPosition();
    if (input.pointerReleasedThisFrame() && std::exchange(m_mouseDown, false))
        m_mouseUpPosition = input.pointerPosition();
}
