#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"
#include "ui/doobers/IDooberTarget.h"

class BaseScreen;
class HUDResourcePanel;
class HomebaseModel;

/// The homebase's top bar: the season and its plaque, the counters of the homebase's coins and of "Premium", and
/// the settings button.
class HomebaseTopPanel : public BaseBehaviour, public IDooberTarget {
public:
    /// The homebase's own currency, which its counter shows and its item list is shaded by.
    static constexpr const char* CITY_COIN = "CityCoin";
    static constexpr float PREMIUM_RESOURCE_TWEEN_DELAY_TIME = 2.0f;
    static constexpr float SECONDARY_RESOURCE_TWEEN_DELAY_TIME = 2.0f;

    void Populate();
    void RefreshPoints();
    void DisplayCityCoinsDialog();
    /// The season shield: what the season brings.
    void DisplaySeasonInfo();
    void OnSettingsClicked();
    void OnCurrencyClicked();
    /// Flying rewards find no target here.
    Node* TryGetDooberTarget(std::string_view dooberName) override;

    Ref<Label> seasonNumberText;
    Ref<HUDResourcePanel> veldeCurrency;
    Ref<HUDResourcePanel> esmeraldsCurrency;
    Ref<Image> seasonPlaqueImage;
    Ref<Button> settingsButton;

protected:
    void OnCreate() override;

private:
    void OnScreenLoaded(BaseScreen& screen);
    void OnActiveScreenUnloaded();

    std::weak_ptr<HomebaseModel> m_model;
};
