/*
 * By default, filling and emptying a screen each just wait one frame.
 */
#include "ui/core/BaseScreen.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BaseScreen, BaseViewBehaviour, notices);

Routine BaseScreen::Populate() {
    co_await NextFrame();
}

Routine BaseScreen::Unpopulate() {
    co_await NextFrame();
}
