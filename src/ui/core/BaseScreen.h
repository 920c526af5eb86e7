#pragma once

#include "ui/core/BaseViewBehaviour.h"

/// A full screen over the gameboard, loaded through `ViewManager::LoadScreen`. Its template has its class's name.
class BaseScreen : public BaseViewBehaviour {
public:
    // The view manager runs these, so they go on while the screen is inactive.
    virtual Routine Populate();
    virtual Routine Unpopulate();
    /// Reached without the menu, so that the bar's menu button leaves it rather than opening the menu.
    virtual bool IsReachedWithoutMenu() const { return false; }

    /// What the player must read, such as the name of the place: a narrator who speaks over the screen keeps clear of
    /// them.
    std::vector<Ref<Node>> notices;
};
