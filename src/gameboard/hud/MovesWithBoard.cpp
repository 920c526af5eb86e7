/*
 * Places its node at each late update by a remembered position plus the board's scroll distance.
 * Without a board panel or its scroll view the distance is 0, so the node rests where it started.
 */
#include "gameboard/hud/MovesWithBoard.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"
#include "gameboard/GameboardPanel.h"
#include "ui/core/ViewManager.h"

DESCRIBE(MovesWithBoard, BaseBehaviour);

float MovesWithBoard::ScrolledFromFoot() {
    const GameboardPanel* panel = ViewManager::instance().GetGameboardPanel();
    const ScrollView* scroll = panel ? panel->scrollRect.get() : nullptr;
    if (!scroll || !scroll->content)
        return 0;
    // The content stands highest while its foot is in view.
    const Vec2 at = scroll->content->position();
    // Clamping a huge height gives the highest one allowed: content at 600 with its foot position
    // at 900 gives -300.
    return at.y - scroll->Clamped({at.x, std::numeric_limits<float>::max()}).y;
}

void MovesWithBoard::OnLateUpdate() {
    // Taken once, so the shift is always added to the same start and does not build up from frame
    // to frame.
    if (!m_atFoot)
        m_atFoot = node().position();
    node().SetPosition(*m_atFoot + Vec2{0, ScrolledFromFoot()});
}
