// The life cycle, the canvas, and the ways to the dialog stack and the loading panel.
#include "ui/core/ViewManager.h"

#include "content/assets/PrefabManager.h"
#include "engine/widgets/Camera.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "ui/core/LoadingPanel.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogPanel.h"

DESCRIBE_MANAGER(ViewManager, mainCamera, mainCanvas, portraitCanvasPrefab, landscapeCanvasPrefab);

namespace {

/// Holds the window's pictures while it lives, however the routine that keeps it ends.
class PicturesHeld {
public:
    PicturesHeld() : m_scene(Scene::Current()) { m_scene.picturesHeld = true; }
    ~PicturesHeld() { m_scene.picturesHeld = false; }
    // A copy would clear the flag on its own destruction while the first holder still needs it.
    PicturesHeld(const PicturesHeld&) = delete;
    PicturesHeld& operator=(const PicturesHeld&) = delete;

private:
    // Kept from construction, so that the flag is cleared on the scene where it was set even if
    // another has become current. The scene must outlive this object.
    Scene& m_scene;
};

} // namespace

Routine ViewManager::PreInitialize() {
    if (!m_canvasPanel)
        CreateCanvasPanel();
    // Tested again because CreateCanvasPanel reports a failure only by a log entry and a null
    // m_canvasPanel.
    if (!m_canvasPanel)
        co_return Abort(className() + ": canvasPanel is null.");
    ShowLoadingPanel();
    // Lets a frame pass with the loading panel up before the start goes on.
    co_await NextFrame();
}

void ViewManager::CreateCanvasPanel() {
    if (!mainCamera)
        Log::Error("{}: MainCamera is null!", className());
    if (!mainCanvas)
        Log::Error("{}: MainCanvas is null!", className());

    // The type is kept beyond this call, since FindViewTemplate chooses the templates of the views
    // by it.
    m_canvasType = GetCanvasTypeToLoad();
    const Template prefab = GetCanvasPanelPrefabToLoad(m_canvasType);
    if (!prefab)
        return Log::Error("{}: CanvasPanel prefab to load is null.", className());
    m_canvasPanel = prefab.Instantiate<CanvasPanel>(mainCanvas);
    if (!m_canvasPanel)
        Log::Error("{}: Unable to instantiate CanvasPanel.", className());
}

// Builds the board and then the screens behind the loading panel, and does nothing on a repeated
// call once initialized.
Routine ViewManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    {
        // The loading panel covers the board and the screens while they are built: a picture of it would show nothing
        // new, and would lay out and decode what it hides, such as the kept screens, for nothing.
        const PicturesHeld held;
        co_await PopulateGameboard();
        co_await CacheScreens();
    }
    // The hold on pictures has ended with the block above, so the board can be drawn as soon as
    // the panel is gone.
    HideLoadingPanel();
    m_initialized = true;
    co_await NextFrame();
}

// Passes false whatever its argument is; only Reset hands its own on.
Routine ViewManager::PreReset(bool) {
    return Reinitialize(false);
}

Routine ViewManager::Reset(bool initialize) {
    return Reinitialize(initialize);
}

CanvasType ViewManager::GetCanvasTypeToLoad() {
    return Vazorodo::PlatformUtil::isWeb() ? CanvasType::Landscape : CanvasType::Portrait;
}

// Looks first for the class name followed by "@" and the canvas type, then for the plain name. The
// first lookup is quiet because a view need not have a variant for each type; suppressDebugLog
// governs only the second.
Template ViewManager::FindViewTemplate(const std::string& viewClass, bool suppressDebugLog) const {
    PrefabManager& prefabs = PrefabManager::instance();
    const Template oriented = prefabs.GetPrefab(fmt::format("{}@{}", viewClass, m_canvasType), true);
    return oriented ? oriented : prefabs.GetPrefab(viewClass, suppressDebugLog);
}

// None gives an empty template, which CreateCanvasPanel reports as an error.
Template ViewManager::GetCanvasPanelPrefabToLoad(CanvasType type) const {
    if (type == CanvasType::None)
        return {};
    return type == CanvasType::Landscape ? landscapeCanvasPrefab : portraitCanvasPrefab;
}

bool ViewManager::IsMainCameraActive() const {
    return mainCamera && mainCamera->activeAndEnabled();
}

void ViewManager::SetMainCameraEnabled(bool value) {
    if (mainCamera)
        mainCamera->SetEnabled(value);
}

// World and screen coordinates coincide here, so the point is returned unchanged; the camera is
// only checked for presence.
Vec2 ViewManager::WorldToScreenPoint(Vec2 worldPosition) const {
    return mainCamera ? worldPosition : Vec2{};
}

// Scales each axis by the canvas's size over the root's. With a root of 1000 by 2000 and a canvas
// of 500 by 1000, the point (200, 400) becomes (100, 200). The root's size is the divisor, so it
// must not be zero.
Vec2 ViewManager::ScreenToCanvasPosition(Vec2 screenPoint) const {
    if (!m_canvasPanel)
        return {};
    const Vec2 screen = Scene::Current().root().size();
    return {screenPoint.x * m_canvasPanel->GetWidth() / screen.x,
            screenPoint.y * m_canvasPanel->GetHeight() / screen.y};
}

void ViewManager::SetTopPaddingActive() {
    // The system helper decides, so this call can switch the buffer off as well as on.
    if (Node* buffer = Panel(&CanvasPanel::deviceTopBuffer))
        buffer->SetActive(Vazorodo::SystemInfoHelper::CanShowScreenTopBuffer());
}

void ViewManager::SetFooterPaddingActive() {
    if (Node* buffer = Panel(&CanvasPanel::deviceBottomBuffer))
        buffer->SetActive(Vazorodo::SystemInfoHelper::CanShowScreenFooterBuffer());
}

BaseDialog* ViewManager::StackDialogOfClass(const std::string& dialogClass, bool hideCurrentDialog) {
    DialogPanel* panel = Panel(&CanvasPanel::dialogPanel);
    BaseDialog* dialog = panel ? panel->StackDialog(dialogClass, hideCurrentDialog) : nullptr;
    // Asks for the dialog that is active now, not the one just requested, so these steps also run
    // when stacking gave null but an earlier dialog is still up.
    if (BaseDialog* shown = activeDialog()) {
        PlayAllInteractableDooberMoveAnimations(false);
        // A dialog over the loading panel is shown at once.
        Scene::Current().picturesHeld = false;
        // An alert or a question over the loading panel may wait for hours, and must not keep the processor busy. The
        // other dialogs that come up while the board is built, such as the narrator's, let the loading go on.
        if (dynamic_cast<ConfirmDialog*>(shown))
            Scene::Current().runBackToBack = false;
    }
    return dialog;
}

void ViewManager::CloseDialog(BaseDialog* dialog) {
    if (DialogPanel* panel = Panel(&CanvasPanel::dialogPanel)) {
        panel->CloseDialog(dialog);
        // Another dialog may be active after this one closes, so the doober animations that
        // StackDialogOfClass turned off come back only when none is left.
        if (!activeDialog())
            PlayAllInteractableDooberMoveAnimations(true);
    }
}

void ViewManager::CloseAllDialogs() {
    if (DialogPanel* panel = Panel(&CanvasPanel::dialogPanel))
        panel->CloseAllDialogs();
}

BaseDialog* ViewManager::activeDialog() const {
    const DialogPanel* panel = Panel(&CanvasPanel::dialogPanel);
    return panel ? panel->activeDialog() : nullptr;
}

// Compares the exact class name, so a dialog of a class derived from the named one does not match.
bool ViewManager::IsActiveDialog(std::string_view dialogName) const {
    const BaseDialog* dialog = activeDialog();
    return dialog && dialog->className() == dialogName;
}

void ViewManager::ShowLoadingPanel() {
    if (LoadingPanel* panel = Panel(&CanvasPanel::loadingPanel))
        panel->Show();
    // Spends processor time on faster loading while the panel is up. HideLoadingPanel ends this,
    // and so does a ConfirmDialog that comes up over the panel.
    Scene::Current().runBackToBack = true;
    onShowLoadingPanel();
}

void ViewManager::HideLoadingPanel() {
    if (LoadingPanel* panel = Panel(&CanvasPanel::loadingPanel))
        panel->Hide();
    // Cleared before the event is raised, so listeners find both the panel and the frame pace
    // already settled.
    Scene::Current().runBackToBack = false;
    onhideLoadingPanel();
}

void ViewManager::UpdateLoadingProgress(const std::string& localizationKey, int currentProgress, int maxProgress) {
    if (LoadingPanel* panel = Panel(&CanvasPanel::loadingPanel)) {
        panel->UpdateLoadingProgress(localizationKey, currentProgress, maxProgress);
        // Progress turns the fast pace on again after a ConfirmDialog has ended it, but only while
        // the panel's node is active; progress reported with the panel hidden turns it off.
        Scene::Current().runBackToBack = panel->node().activeSelf();
    }
}

void ViewManager::SetDownloadProgressActive(bool value) {
    if (LoadingPanel* panel = Panel(&CanvasPanel::loadingPanel))
        panel->SetDownloadProgressActive(value);
}

void ViewManager::UpdateDownloadProgress(float downloadProgress) {
    if (LoadingPanel* panel = Panel(&CanvasPanel::loadingPanel))
        panel->UpdateDownloadProgress(downloadProgress);
}
