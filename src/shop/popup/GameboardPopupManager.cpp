#include "shop/popup/GameboardPopupManager.h"

#include "state/prerequisites/IPrerequisite.h"

Routine GameboardPopupManager::Initialize() {
    m_initialized = true;
    co_await NextFrame();
}

void GameboardPopupManager::UpdatePopup() {}

bool GameboardPopupManager::IsEnabled() const {
    return false;
}

const Prerequisites* GameboardPopupManager::GetPrereqs() const {
    return m_config ? &m_config->prereqs : nullptr;
}

GameboardPopup* GameboardPopupManager::GetPopup() const {
    return nullptr;
}

std::shared_ptr<const GameboardPopupCategoryConfig> GameboardPopupManager::GetFirstAvailableShopCategory() const {
    return nullptr;
}

int GameboardPopupManager::GetCategoryPurchasesCounter(const std::string& /*shopCategory*/) const {
    return 0;
}

void GameboardPopupManager::OnPurchaseComplete(const IShopItemConfig& /*item*/) {}

void GameboardPopupManager::OnGameboardPopupClicked(GameboardPopup::Settings& /*settings*/) {}

void GameboardPopupManager::OnUpdate() {}

void GameboardPopupManager::UpdateDynamicSale() {}

void GameboardPopupManager::UpdateVisibility() {}
