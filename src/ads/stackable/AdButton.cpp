#include "ads/stackable/AdButton.h"

void AdButton::RefreshTimer() {}
void AdButton::OnClick() {}
void AdButton::OnStart() {}
void AdButton::OnUpdate() {
    m_intervalTimer = 0;
}
