#pragma once

#include "ui/navigation/BaseNavigationButton.h"

class IShopItemConfig;

/// Leads to the shop, and may advertise a limited-time bundle or a free crate there: the offer takes the icon's place
/// and a badge above it says so, while the button keeps its name.
class ShopNavigationButton : public BaseNavigationButton {
public:
    enum class DisplayType { Default, LimitedBundle, FreeCrate };

    NavigationRole role() const override { return NavigationRole::Shop; }
    Highlight TryHighlight() override;
    void ShowDefaultDisplay() override;
    void ShowLimitedTimeBundle(const IShopItemConfig* item);
    void ShowFreeCrate(const IShopItemConfig* item);
    std::string GetDisplayName() const override;
    bool IsDynamicDisplayLinkEnabled() const override { return displayType != DisplayType::Default; }
    void Select() override;

    /// Whether the dynamic sale is to be advertised: it runs, and its notifier's cooldown has passed since the player
    /// last saw it in the shop.
    static bool ShouldShowLimitedTimeBundle();

    Ref<Node> icon;
    Ref<Node> limitedTimeBundleDisplay;
    Ref<Node> freeCrateDisplay;
    Ref<Node> buttonBackground;
    Ref<Node> highlightedButtonBackground;
    Ref<Image> shopItemIcon;
    Ref<Image> freeCrateIcon;
    DisplayType displayType = DisplayType::Default;
};
