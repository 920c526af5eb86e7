#pragma once

#include <optional>

#include "engine/scene/Throttle.h"
#include "ui/core/BaseScreen.h"

class DeepLinkPanel;
class ScrollView;
class ShopCategoryCellLayout;

/// The shop: one cell for each category, in the shop's order, and a link to the offer wall at the end. It is built
/// once and kept between visits, and refreshed each second while it shows.
class ShopScreen : public BaseScreen {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    Routine Populate() override;
    Routine Unpopulate() override;
    /// Scrolls the category of that name into view; an empty name scrolls to the top, an unknown one not at all. A
    /// screen that is not shown scrolls once it is.
    void MoveToShopCategory(std::string categoryName);
    void OnOfferWallLinkClick();

    bool populated() const { return m_populated; }

    Ref<ScrollView> scrollRect;
    Ref<Node> scrollRectContent;
    Ref<ShopCategoryCellLayout> shopCategoryCellLayout;
    Ref<DeepLinkPanel> offerWallLinkPanel;
    /// Added to a category's place when it is scrolled into view.
    float scrollToVerticalOffset = -30;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine ScrollToCategory(std::string categoryName);
    void RefreshCells();
    void OnScreenLoaded(BaseScreen& screen);
    void OnActiveScreenWillUnload();

    Throttle m_refresh = Throttle::Due();
    bool m_populated = false;
    bool m_isActiveScreen = false;
    std::optional<std::string> m_categoryWhenShown;
};
