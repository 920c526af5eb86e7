#include "meta/homebase/views/HomebaseScreen.h"

#include "engine/motion/Animator.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "meta/homebase/views/HomebaseSlot.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "meta/homebase/views/HomebaseWidget.h"

DESCRIBE(HomebaseScreen, BaseScreen, tutorialPointerTarget, highlightedSlot, clickBackGround, slotsContainer,
         homebaseWidget, homebaseTopPanel, fadeImage, background, overWidgetGizmo, topPanel, widget, share,
         backgroundImage);

void HomebaseScreen::OnCreate() {}
void HomebaseScreen::OnDestroy() {}
Routine HomebaseScreen::Populate() {
    co_return;
}
Routine HomebaseScreen::RefreshCoroutine() {
    co_return;
}
void HomebaseScreen::Refresh() {}
void HomebaseScreen::OpenWidget(const std::string&) {}
void HomebaseScreen::CloseWidget() {}
void HomebaseScreen::ShowUI() {}
void HomebaseScreen::HideUI() {}
void HomebaseScreen::SetItemInSlot(const std::string&, const std::string&) {}
void HomebaseScreen::SetItemInModel(const std::string&, const std::string&) {}
void HomebaseScreen::RefreshSlots() {}
void HomebaseScreen::ScrollBackground(const std::string&, bool) {}
void HomebaseScreen::HighlighSlot(const std::string&) {}
void HomebaseScreen::OnTutorialViewHomebaseScreen(const FTUETutorialHomebaseStepConfig&) {}
void HomebaseScreen::DisableAllSlot() {}
void HomebaseScreen::EnableAllSlots() {}
void HomebaseScreen::Share() {}
std::filesystem::path HomebaseScreen::CreateImageForSharing() {
    return {};
}
void HomebaseScreen::ShareImage(const std::filesystem::path&) {}
Routine HomebaseScreen::Fade() {
    co_return;
}
Routine HomebaseScreen::ScrollTo(float) {
    co_return;
}
void HomebaseScreen::OnActiveScreenUnloaded() {}
void HomebaseScreen::PlayWidget(const char*) {}
