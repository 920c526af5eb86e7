#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/Enum.h"
#include "framework/BaseBehaviour.h"

#include <optional>

class IShopItemConfig;

/// The banner on the board's top bar that advertises one shop category. A tap is handed to whoever listens to
/// `popupClicked`.
class GameboardPopup : public BaseBehaviour {
public:
    enum class ViewMode { Expanded = 0, Collapsed = 1 };

    struct Settings {
        /// Empty for the category's title.
        std::string title;
        std::string expandedBackgroundSprite;
        std::string collapsedBackgroundSprite;
        std::string shopCategory;
        ViewMode viewMode = ViewMode::Expanded;
    };

    void Populate(const Settings& settings);
    /// In the settings' mode. Each view reports an impression when it comes into sight.
    void Show();
    void Hide();
    void OnButtonClick();

    Event<Settings&> popupClicked;

    Ref<Label> title;
    Ref<Label> timerTextCollapsed;
    Ref<Label> timerTextExpanded;
    Ref<Image> expandedBackgroundImage;
    Ref<Image> collapsedBackgroundImage;
    Ref<Node> expandedView;
    Ref<Node> collapsedView;
    Ref<Node> timerContainerExpanded;
    Ref<Node> timerContainerCollapsed;

private:
    void OnUpdate() override;
    void TrackNavEvent(std::string_view result) const;
    /// The sale's countdown, made again only when its seconds change.
    const std::string& Timer(const IShopItemConfig& item);

    Settings m_settings;
    std::optional<int> m_timerSeconds;
    std::string m_timer;
};
/// Written by name in analytics.
DESCRIBE_ENUM(GameboardPopup::ViewMode, Expanded, Collapsed);
