#include "meta/homebase/views/HomebaseNavigationButton.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(HomebaseNavigationButton, BaseNavigationButton);

bool HomebaseNavigationButton::IsOffered() const {
    return false;
}
void HomebaseNavigationButton::Populate(NavigationBar& bar) {
    BaseNavigationButton::Populate(bar);
}
std::string HomebaseNavigationButton::GetDisabledText() const {
    return {};
}
bool HomebaseNavigationButton::CanSelect() const {
    return false;
}
void HomebaseNavigationButton::Select() {
    BaseNavigationButton::Select();
}
