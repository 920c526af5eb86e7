#include "ads/stackable/StackableAdsDialog.h"

void StackableAdsDialog::Populate(std::shared_ptr<ConfirmDialog::Options> options, bool showContinueButton) {
    m_showContinueButton = showContinueButton;
    ConfirmDialog::Populate(std::move(options));
    m_initialized = true;
}

void StackableAdsDialog::Refresh() {}
void StackableAdsDialog::RefreshTimerText() {}
void StackableAdsDialog::OnAcceptButtonClick() {}
void StackableAdsDialog::OnAdWatchComplete(const std::string&, bool) {}
void StackableAdsDialog::OnStoreButtonClick() {}
void StackableAdsDialog::OnContinueButtonClick() {}
void StackableAdsDialog::OnGoVIPButtonClick() {}
void StackableAdsDialog::OnUpdate() {
    ConfirmDialog::OnUpdate();
    m_updateIntervalCounter = 0;
}
void StackableAdsDialog::SetAcceptButton(Options&) {}

StackableAdsDialog* DialogHelper::DisplayStackableAdsDialog(bool, bool, StackableAdsDialog*) {
    return nullptr;
}
