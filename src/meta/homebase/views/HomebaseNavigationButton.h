#pragma once

#include <functional>

#include "ui/navigation/BaseNavigationButton.h"

class BaseScreen;

/// Leads to the homebase. Offered while the homebase is enabled; a disabling condition of the homebase hides it.
class HomebaseNavigationButton : public BaseNavigationButton {
public:
    enum class DisplayType { Default };

    NavigationRole role() const override { return NavigationRole::Homebase; }
    bool IsOffered() const override;
    bool IsDynamicDisplayLinkEnabled() const override { return displayType != DisplayType::Default; }
    void Populate(NavigationBar& bar) override;
    std::string GetDisabledText() const override;
    bool CanSelect() const override;
    void Select() override;

    DisplayType displayType = DisplayType::Default;

private:
    std::function<void(BaseScreen&)> m_onScreenLoaded;
};
