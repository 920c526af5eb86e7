#pragma once

#include "engine/render/DrawList.h"

/// Fades and locks its node and all below it.
class CanvasGroup : public Visual {
public:
    void Affect(DrawState& state) override;

    float alpha = 1;
    /// Off, no control below it answers.
    bool interactable = true;
    /// Off, the pointer goes through to what lies behind.
    bool blocksRaycasts = true;
};
