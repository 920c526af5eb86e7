// The item that rewards signing in. The save's count of it is the only record of the grant.
#include "framework/game/GameManager.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeManager.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"
#include "state/items/ItemManager.h"

std::string PellavanceManager::GetLoginBonusItemName() const {
    return NotInitialized() || !m_config ? "" : m_config->loginBonusItemName;
}

bool PellavanceManager::HasLoginBonusItem() const {
    const std::string name = GetLoginBonusItemName();
    return !name.empty() && ItemManager::instance().HasItem(name);
}

bool PellavanceManager::TryGrantLoginBonusItem() {
    if (!m_initialized || !ItemManager::instance().initialized() || isGuest() || GetLoginBonusItemName().empty() ||
        HasLoginBonusItem())
        return false;
    ItemManager::instance().AddItem(GetLoginBonusItemName());
    if (GameManager::IsReady())
        SessionManager::instance().SaveUserImmediately();
    return true;
}

bool PellavanceManager::ShouldShowLoginBonusRedDot() const {
    if (!GameManager::IsReady() || Vazorodo::PlatformUtil::isWeb() || !m_config || HasLoginBonusItem())
        return false;
    const int period = m_config->loginBonusRedDotPostCreatedAtPeriod;
    return period > 0 && TimeManager::instance().GetSecondsPlayed() >= period;
}
