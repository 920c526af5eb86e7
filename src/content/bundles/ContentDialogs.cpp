#include "content/bundles/ContentDialogs.h"

// TODO(content): the dialogs
namespace ContentDialogs {
Routine OfferRestartForMissingContent() {
    co_return;
}
Routine PromptSize(std::string) {
    co_return;
}
void ShowError(const std::string&) {}
void WarnOnceOfLowStorage() {}
void SetProgressActive(bool) {}
void UpdateProgress(float) {}
} // namespace ContentDialogs
