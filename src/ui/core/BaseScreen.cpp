#include "ui/core/BaseScreen.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(BaseScreen, BaseViewBehaviour, notice);

Routine BaseScreen::Populate() {
    co_await NextFrame();
}

Routine BaseScreen::Unpopulate() {
    co_await NextFrame();
}
