#include "content/bundles/AssetBundleManager.h"

// TODO(content): the gate
int AssetBundleManager::GetDLCGateCounter() const {
    return 0;
}
void AssetBundleManager::SetDLCGateCounter(int) {}
bool AssetBundleManager::CanGetFullDLC(const std::string&, bool) {
    return AreAllBundlesLoaded();
}
void AssetBundleManager::OnPostLevelUpEvent() {}
