#include "meta/homebase/views/HomebaseScreen.h"

#include <algorithm>
#include <optional>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "framework/platform/PlatformUtil.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseSlot.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "platform/DataFolder.h"
#include "platform/device/IAndroidActivity.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/models/HomebaseModel.h"
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"
#include "ui/core/ViewManager.h"

DESCRIBE(HomebaseScreen, BaseScreen, tutorialPointerTarget, highlightedSlot, clickBackGround, slotsContainer,
         homebaseWidget, homebaseTopPanel, fadeImage, background, overWidgetGizmo, topPanel, widget, share,
         backgroundImage, logo, CloseWidget, Share);

namespace {

constexpr const char* IOS_STORE_LINK = "https://apps.apple.com/app/thornkeep";
constexpr const char* ANDROID_STORE_LINK = "https://play.google.com/store/apps/details?id=";

void SetTopBarActive(bool active) {
    if (!ViewManager::exists())
        return;
    if (TopHUDPanel* hud = GameboardPanel::GetTopHud())
        hud->SetActive(active);
}

/// Where a node stands in the coordinates of another's parent.
float HeightIn(const Node& frame, const Node& node) {
    const Node* parent = frame.parent();
    const Vec2 world = node.worldPosition();
    return parent ? parent->worldTransform().Inverse().Apply(world).y : world.y;
}

/// Makes the shared picture's square `frame` hold the town's name banner whole. A banner across the square's lower
/// edge lowers the square as far as it takes. A banner beside the square, as it stands right of the slots in
/// landscape, is laid within it for the picture, in the middle of its width with its foot on the square's foot, as
/// it stands below the slots upright: the answer is then its own place, which the caller gives back once the picture
/// is taken.
std::optional<Vec2> HoldTheBanner(Node* banner, Rect& frame) {
    if (!banner || !banner->activeInHierarchy())
        return std::nullopt;
    const Rect bounds = banner->worldBounds();
    if (bounds.x < frame.x || bounds.max().x > frame.max().x) {
        const Vec2 place = banner->position();
        banner->SetWorldPosition(banner->worldPosition() +
                                 Vec2{frame.center().x - bounds.center().x, frame.y - bounds.y});
        return place;
    }
    if (bounds.y < frame.y && bounds.max().y > frame.y)
        frame.y = bounds.y;
    return std::nullopt;
}

} // namespace

void HomebaseScreen::OnCreate() {
    Listen(ViewManager::activeScreenUnloadedEvent, &HomebaseScreen::OnActiveScreenUnloaded);
    if (background)
        m_backgroundStart = background->position();
    if (homebaseWidget)
        homebaseWidget->node().SetActive(false);
    if (slotsContainer)
        for (HomebaseSlot* slot : slotsContainer->GetComponentsInChildren<HomebaseSlot>(Include::ActiveOnly))
            m_homebaseSlots.emplace_back(slot);
    SetTopBarActive(false);
    Listen(FTUETutorialHomebaseStep::ViewingHomebaseEvent, &HomebaseScreen::OnTutorialViewHomebaseScreen);
}

void HomebaseScreen::OnDestroy() {
    // The connections to the events and the slots' notifications end with the screen.
    SetTopBarActive(true);
}

Routine HomebaseScreen::Populate() {
    if (homebaseTopPanel)
        homebaseTopPanel->Populate();
    HideUI();
    if (HomebaseManager::instance().GetConfig())
        for (const Ref<HomebaseSlot>& slot : m_homebaseSlots) {
            if (!slot)
                continue;
            slot->Initialize();
            slot->Populate();
            StopListening(slot->OnSlotClick);
            Listen(slot->OnSlotClick, &HomebaseScreen::OpenWidget);
        }
    if (const auto model = HomebaseManager::instance().GetHomebasenModel()) {
        StopListening(model->UpdateModelEvent);
        Listen(model->UpdateModelEvent, &HomebaseScreen::RefreshSlots);
    }
    if (fadeImage) {
        fadeImage->color = Color::Black();
        fadeImage->node().SetActive(true);
    }
    co_await NextFrame();
}

Routine HomebaseScreen::RefreshCoroutine() {
    if (fadeImage) {
        fadeImage->node().SetActive(true);
        StartRoutine(Fade());
    }
    co_await NextFrame();
}

void HomebaseScreen::Refresh() {
    StartRoutine(RefreshCoroutine());
}

Routine HomebaseScreen::Fade() {
    const double start = Time::time();
    for (bool reached = false; !reached;) {
        const float t = std::min(1.0f, float((Time::time() - start) / FADE_SECONDS));
        reached = t >= 1;
        if (fadeImage)
            fadeImage->color = Color{0, 0, 0, 1 - t};
        co_await NextFrame();
    }
    if (fadeImage)
        fadeImage->color = Color{0, 0, 0, 0};
}

void HomebaseScreen::OpenWidget(const std::string& slotId) {
    if (!homebaseWidget)
        return;
    homebaseWidget->node().SetActive(true);
    ShowUI();
    homebaseWidget->PopulateItemsOnWidget(slotId);
    ScrollBackground(slotId, false);
}

void HomebaseScreen::CloseWidget() {
    RefreshSlots();
    ScrollBackground({}, true);
    if (homebaseWidget)
        homebaseWidget->CloseWidget();
    HideUI();
}

// The tap-catching background lies over the bare background, under the slots, so that another slot can be tapped
// while the widget is up; it is there only while the widget is.
void HomebaseScreen::ShowUI() {
    SetActive(clickBackGround.get(), true, true);
    // The picture is shared from the homebase alone: the camera waits under the widget's panel until it closes.
    SetActive(share.get(), false, true);
    if (homebaseTopPanel)
        homebaseTopPanel->node().SetActive(true);
    if (homebaseWidget)
        homebaseWidget->SetScrollRect(true);
    PlayWidget(WIDGET_IN_STATE);
}

void HomebaseScreen::HideUI() {
    SetActive(clickBackGround.get(), false, true);
    SetActive(share.get(), true, true);
    PlayWidget(WIDGET_OUT_STATE);
}

void HomebaseScreen::PlayWidget(const char* state) {
    if (widget)
        widget->Play(state);
}

void HomebaseScreen::SetItemInSlot(const std::string& slotId, const std::string& itemId) {
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot && slot->slotId == slotId)
            slot->SetItemInSlot(itemId);
}

void HomebaseScreen::SetItemInModel(const std::string& slotId, const std::string& itemId) {
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot && slot->slotId == slotId)
            slot->SetItemInModel(itemId);
}

void HomebaseScreen::RefreshSlots() {
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot)
            slot->RefreshSlot();
}

void HomebaseScreen::ScrollBackground(const std::string& slotId, bool reset) {
    if (m_isScrolling || !background)
        return;
    if (reset) {
        StartRoutine(ScrollTo(m_backgroundStart.y));
        return;
    }
    if (!overWidgetGizmo)
        return;
    const float marker = HeightIn(*background, *overWidgetGizmo);
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot && slot->slotId == slotId) {
            const float height = HeightIn(*background, slot->node());
            if (height != marker)
                StartRoutine(ScrollTo(background->position().y - height + marker));
        }
}

Routine HomebaseScreen::ScrollTo(float targetY) {
    if (m_isScrolling)
        co_return;
    m_isScrolling = true;
    const float target = std::max(0.0f, targetY);
    const Vec2 start = background ? background->position() : Vec2{};
    for (float progress = 0; progress < 1;) {
        progress = std::min(1.0f, progress + Time::deltaTime() / SCROLL_SECONDS);
        if (background)
            background->SetPosition({start.x, start.y + (target - start.y) * progress});
        co_await NextFrame();
    }
    m_isScrolling = false;
}

void HomebaseScreen::HighlighSlot(const std::string& slotId) {
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots) {
        if (!slot)
            continue;
        const bool highlighted = slot->slotId == slotId;
        slot->SetActiveTouchArea(highlighted);
        if (highlighted)
            highlightedSlot = slot;
    }
}

void HomebaseScreen::OnTutorialViewHomebaseScreen(const FTUETutorialHomebaseStepConfig& config) {
    HighlighSlot(config.slotIdToHighligth);
}

void HomebaseScreen::DisableAllSlot() {
    highlightedSlot = nullptr;
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot)
            slot->SetActiveTouchArea(false);
}

void HomebaseScreen::EnableAllSlots() {
    for (const Ref<HomebaseSlot>& slot : m_homebaseSlots)
        if (slot)
            slot->SetActiveTouchArea(true);
}

void HomebaseScreen::OnActiveScreenUnloaded() {
    if (homebaseWidget)
        homebaseWidget->node().SetActive(false);
    SetTopBarActive(true);
}

void HomebaseScreen::Share() {
    const std::filesystem::path path = CreateImageForSharing();
    if (!path.empty()) {
        LocalizationManager& texts = LocalizationManager::instance();
        ViewManager::instance().EnqueueToaster(
            {.title = texts.GetText("Homebase_ShareSaved_Title"),
             .description = texts.GetText("Homebase_ShareSaved_Message", {{"path", path.filename().string()}}),
             .sprite = SpriteManager::instance().LoadSprite("Icon_Share")});
    }
    ShareImage(path);
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(HOMEBASE_SCREEEN, "Share Button", {}, {}, "clicked");
}

std::filesystem::path HomebaseScreen::CreateImageForSharing() {
    TapShareButtonEvent();
    if (!m_renderTexture && backgroundImage) {
        const int side = std::clamp(int(backgroundImage->size().x), 1, Bitmap::MAX_SIDE);
        m_renderTexture = Bitmap(side, side, true);
    }
    if (!m_renderTexture)
        return {};

    // The square of the picture's side about the middle of the screen's height and of the homebase's width, as the
    // main camera would frame it. Upright the homebase stands in the middle of the screen; in landscape to one side of
    // it, with the land around it going on across the screen.
    const Rect screen = Scene::Current().root().rect();
    const auto side = float(m_renderTexture.width());
    const Vec2 centre{backgroundImage ? backgroundImage->worldBounds().center().x : screen.center().x,
                      screen.center().y};
    Rect frame{centre.x - side / 2, centre.y - side / 2, side, side};
    const std::optional<Vec2> bannerPlace = HoldTheBanner(logo.get(), frame);
    Renderer::Current().Capture(m_renderTexture, frame, {SHARE_LAYER, LOGO_LAYER});
    if (bannerPlace)
        logo->SetPosition(*bannerPlace);

    const DataFolder* folder = Scene::Current().services().Find<DataFolder>();
    const std::filesystem::path path = (folder ? folder->path() : std::filesystem::path()) / SHARE_FILE_NAME;
    if (!m_renderTexture.SavePng(path)) {
        Log::Warning("Homebase - Unable to save the image for sharing to {}", path.string());
        return {};
    }
    Log::Info("Homebase - Image for sharing saved to {}", path.string());
    return path;
}

void HomebaseScreen::ShareImage(const std::filesystem::path& path) {
    if (Vazorodo::PlatformUtil::isEditor())
        return;
    const IAndroidActivity* activity = Scene::Current().services().Find<IAndroidActivity>();
    const std::string package = activity ? activity->GetPackageName() : std::string();
    const Replacements links{{"appStoreLink", IOS_STORE_LINK}, {"googlePlayLink", ANDROID_STORE_LINK + package}};
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string subject = texts.GetText("SocialSharing_Subject");
    const std::string text = texts.GetText("SocialSharing_Text", links);
    if (path.empty())
        return;
    // The device's share sheet takes the picture from here through the package's file provider; this build runs on
    // no device, and the player is told where the picture lies instead.
    Log::Info("Homebase - Sharing {} as \"{}\": {}", path.string(), subject, text);
}
