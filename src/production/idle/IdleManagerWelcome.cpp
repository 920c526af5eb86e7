#include "production/idle/IdleManager.h"

// TODO(production): the welcome-back dialog.
bool IdleManager::TryDisplayWelcomeBackDialog(const ResourceAmounts&, int) {
    return false;
}
void IdleManager::OnProcessOfflineComplete() {}
