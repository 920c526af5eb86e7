#pragma once

#include "framework/BaseBehaviour.h"

/// The bottom bar's way into the expedition.
class ExpeditionButton : public BaseBehaviour {
public:
    void OnClick();
};
