#pragma once

#include "ui/hud/BaseFeatureButton.h"

struct InvestmentConfig;

/// Shows on an investment that is bought but not automated, and opens its info dialog.
class AutomationFeatureButton : public BaseFeatureButton {
public:
    void Populate(std::shared_ptr<const InvestmentConfig> config);
    bool IsVisible() const override;
    void OnFeatureButtonClick() override;
    /// Replaces every listener of the click event; an empty `onClick` changes nothing.
    void SetOnClick(std::function<void(AutomationFeatureButton&)> onClick);

    /// Raised once the dialog has been asked for.
    Event<AutomationFeatureButton&> onAutomationButtonClickEvent;
    std::shared_ptr<const InvestmentConfig> investmentConfig;
    Ref<Node> tutorialPointerTarget;

private:
    void OnCreate() override;
    void OnInvestmentChanged(const std::string& investmentName);
};
