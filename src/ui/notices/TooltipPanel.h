#pragma once

#include "engine/scene/Template.h"

class TooltipWindow;

enum class TooltipAlignment { Top, Bottom, Left, Right, Center };

/// The layer of the one tooltip. On a phone, any touch hides it.
class TooltipPanel : public Component {
public:
    static constexpr float PADDING = 25;

    void ShowTooltip(Node* target, const std::string& text, TooltipAlignment alignment);
    void HideTooltip();

    Template tooltipWindowPrefab;

private:
    void OnUpdate() override;
    Routine Place(Ref<Node> target, TooltipAlignment alignment);

    Ref<TooltipWindow> m_tooltipWindow;
    RoutineHandle m_placement;
    bool m_isShowing = false;
};
