#pragma once

#include "state/prerequisites/IPrerequisite.h"

/// One category that the board's banner may advertise.
struct GameboardPopupCategoryConfig {
    Prerequisites prereqs;
    std::string shopCategory;
    std::string backgroundExpandedSprite;
    std::string backgroundCollapsedSprite;
};

struct GameboardPopupConfig {
    /// The banner is shown only while these pass.
    Prerequisites prereqs;
    /// In the order in which they are offered.
    std::vector<std::shared_ptr<GameboardPopupCategoryConfig>> popupCategories;
};
