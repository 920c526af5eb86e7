#pragma once

#include "ui/core/BaseScreen.h"

/// The layer of the canvas that holds the full screens.
class ScreenPanel : public Component {
public:
    /// A new instance of the screen's template; null after a warning.
    BaseScreen* AddScreen(const std::string& screenClass);

    Ref<Node> screenContainer;

private:
    void OnCreate() override;
};
