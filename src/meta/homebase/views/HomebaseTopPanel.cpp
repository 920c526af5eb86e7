#include "meta/homebase/views/HomebaseTopPanel.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/hud/HUDResourcePanel.h"

DESCRIBE(HomebaseTopPanel, BaseBehaviour, seasonNumberText, veldeCurrency, esmeraldsCurrency, seasonPlaqueImage,
         settingsButton);

void HomebaseTopPanel::OnCreate() {}
void HomebaseTopPanel::Populate() {}
void HomebaseTopPanel::RefreshPoints() {}
void HomebaseTopPanel::DisplayCityCoinsDialog() {}
void HomebaseTopPanel::OnSettingsClicked() {}
void HomebaseTopPanel::OnCurrencyClicked() {}
Node* HomebaseTopPanel::TryGetDooberTarget(std::string_view) {
    return nullptr;
}
void HomebaseTopPanel::OnScreenLoaded(BaseScreen&) {}
void HomebaseTopPanel::OnActiveScreenUnloaded() {}
