/*
 * Fills the homebase's top bar from the prestige state and keeps its currency counters up to date
 * as the homebase model changes. OnCreate connects the panel to screen loading and unloading,
 * which hide and show the settings button, while Populate can run again and moves the model
 * listener to the current model. The tap handlers open dialogs or bring back the board's own top
 * bar, which the homebase screen hides.
 */
#include "meta/homebase/views/HomebaseTopPanel.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "meta/homebase/HomebaseManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/views/SoftWallInfoDialog.h"
#include "state/models/HomebaseModel.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/hud/HUDResourcePanel.h"
#include "ui/menus/MoreScreen.h"

DESCRIBE(HomebaseTopPanel, BaseBehaviour, seasonNumberText, veldeCurrency, esmeraldsCurrency, seasonPlaqueImage,
         settingsButton, Populate, RefreshPoints, DisplayCityCoinsDialog, DisplaySeasonInfo, OnSettingsClicked,
         OnCurrencyClicked);

namespace {

void ShowGameboardTopBar() {
    if (TopHUDPanel* hud = GameboardPanel::GetTopHud())
        hud->SetActive(true);
}

} // namespace

void HomebaseTopPanel::OnCreate() {
    Listen(ViewManager::screenLoadedEvent, &HomebaseTopPanel::OnScreenLoaded);
    Listen(ViewManager::activeScreenUnloadedEvent, &HomebaseTopPanel::OnActiveScreenUnloaded);
}

void HomebaseTopPanel::Populate() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    if (seasonNumberText) {
        SetText(seasonNumberText, std::to_string(prestige.GetTotalPrestigeLevel()));
        // The number is hidden while the active level has cycles, though its text is still set.
        SetActive(seasonNumberText.get(), !prestige.ActiveLevelHasCycles());
    }
    if (veldeCurrency)
        veldeCurrency->Populate(CITY_COIN, {});
    if (esmeraldsCurrency)
        esmeraldsCurrency->Populate("Premium", "Premium");
    if (seasonPlaqueImage && prestige.activeLevelConfig())
        SetSprite(seasonPlaqueImage, prestige.activeLevelConfig()->GetPlaqueSprite());
    // Called directly because the listener below answers later changes alone.
    RefreshPoints();
    // One model at a time: filling again after a new save was loaded leaves the old one's notification.
    if (const auto old = m_model.lock())
        StopListening(old->UpdateModelEvent);
    const auto model = HomebaseManager::instance().GetHomebasenModel();
    if (model)
        Listen(model->UpdateModelEvent, &HomebaseTopPanel::RefreshPoints);
    // Held weakly, so the panel does not keep a replaced model alive; with no model it becomes
    // empty and the next Populate has nothing to disconnect.
    m_model = model;
}

void HomebaseTopPanel::RefreshPoints() {
    if (veldeCurrency)
        veldeCurrency->RefreshAmount(SECONDARY_RESOURCE_TWEEN_DELAY_TIME);
    if (esmeraldsCurrency)
        esmeraldsCurrency->RefreshAmount(PREMIUM_RESOURCE_TWEEN_DELAY_TIME);
}

void HomebaseTopPanel::DisplayCityCoinsDialog() {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetPrefixedText("RewardInfo_", "ResourceReward_CityCoin_Title");
    options->messageText = texts.GetPrefixedText("RewardInfo_", "ResourceReward_CityCoin");
    options->closeButtonVisible = true;
    DialogHelper::DisplayAcceptDialog(options, false);
}

void HomebaseTopPanel::DisplaySeasonInfo() {
    // The shield is the season's: it opens what the board's season bar tells of it.
    DialogHelper::DisplaySoftWallInfoDialog();
}

void HomebaseTopPanel::OnSettingsClicked() {
    // HomebaseScreen turned this bar off when it was created, so it is put back before the next
    // screen loads.
    ShowGameboardTopBar();
    ViewManager::instance().LoadScreen<MoreScreen>();
}

void HomebaseTopPanel::OnCurrencyClicked() {
    // A tap on a counter brings the bar back and opens nothing here.
    ShowGameboardTopBar();
}

Node* HomebaseTopPanel::TryGetDooberTarget(std::string_view) {
    return nullptr;
}

void HomebaseTopPanel::OnScreenLoaded(BaseScreen& screen) {
    // The cast is null for screens other than MoreScreen, so the button hides for that one and
    // shows for the rest.
    SetActive(settingsButton.get(), !dynamic_cast<MoreScreen*>(&screen), true);
}

void HomebaseTopPanel::OnActiveScreenUnloaded() {
    SetActive(settingsButton.get(), true, true);
}
