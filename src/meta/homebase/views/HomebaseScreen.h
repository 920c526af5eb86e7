#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "ui/core/BaseScreen.h"

class Animator;
class FTUETutorialHomebaseStepConfig;
class HomebaseSlot;
class HomebaseTopPanel;
class HomebaseWidget;
class Transform;

/// The homebase: a tall background with one view per slot, the top panel, the item widget and the share button.
/// It changes nothing itself but through `HomebaseManager`, and shows the model again when it changes.
class HomebaseScreen : public BaseScreen {
public:
    static constexpr const char* HOMEBASE_SCREEEN = "Homebase Screen";
    static constexpr const char* SHARE_FILE_NAME = "Thornkeep.png";
    static constexpr const char* SHARE_LAYER = "SocialSharing";
    static constexpr const char* LOGO_LAYER = "ThornkeepLogo";
    static constexpr const char* WIDGET_IN_STATE = "HomeBase_anim_In";
    static constexpr const char* WIDGET_OUT_STATE = "HomeBase_anim_out";
    static constexpr float FADE_SECONDS = 0.33f;
    static constexpr float SCROLL_SECONDS = 0.5f;

    using TapShareButtonDelegate = Event<>;
    /// Raised as every share starts.
    static inline TapShareButtonDelegate TapShareButtonEvent;

    Routine Populate() override;
    /// The fade from black as the screen is entered.
    Routine RefreshCoroutine();
    void Refresh();

    void OpenWidget(const std::string& slotId);
    void CloseWidget();
    void ShowUI();
    void HideUI();
    /// A preview: nothing is saved.
    void SetItemInSlot(const std::string& slotId, const std::string& itemId);
    void SetItemInModel(const std::string& slotId, const std::string& itemId);
    void RefreshSlots();
    /// Brings that slot just above the open widget, or the background back to its start.
    void ScrollBackground(const std::string& slotId, bool reset);

    // The homebase tutorial's hooks.
    void HighlighSlot(const std::string& slotId);
    void OnTutorialViewHomebaseScreen(const FTUETutorialHomebaseStepConfig& config);
    void DisableAllSlot();
    void EnableAllSlots();

    void Share();
    /// Writes the picture of the two sharing layers to the data folder and answers its path; empty when it failed.
    std::filesystem::path CreateImageForSharing();
    /// The hand-over to the device's share sheet, which runs on a device only.
    void ShareImage(const std::filesystem::path& path);

    const Bitmap& renderTexture() const { return m_renderTexture; }

    Ref<Node> tutorialPointerTarget;
    Ref<HomebaseSlot> highlightedSlot;
    Ref<Node> clickBackGround;
    Ref<Node> slotsContainer;
    Ref<HomebaseWidget> homebaseWidget;
    Ref<HomebaseTopPanel> homebaseTopPanel;
    Ref<Image> fadeImage;
    Ref<Node> background;
    Ref<Node> overWidgetGizmo;
    Ref<Animator> topPanel;
    Ref<Animator> widget;
    Ref<Animator> share;
    Ref<Node> backgroundImage;
    /// The town's name banner, which the shared picture holds whole or not at all.
    Ref<Node> logo;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine Fade();
    Routine ScrollTo(float targetY);
    void OnActiveScreenUnloaded();
    void PlayWidget(const char* state);

    bool m_isScrolling = false;
    std::vector<Ref<HomebaseSlot>> m_homebaseSlots;
    Vec2 m_backgroundStart;
    Bitmap m_renderTexture;
};
