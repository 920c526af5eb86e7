// The item that rewards signing in. The save's count of it is the only record of the grant.
#include "framework/game/GameManager.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeManager.h"
#include "rewards/transactions/Transaction.h"
#include "services/publisher/PellavanceManager.h"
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
    // The item is the main game's, also when the player signs in inside an event: it lands in the main game's save.
    // Before the game is ready, the save that ends its start holds it.
    const std::string name = GetLoginBonusItemName();
    bool added = false;
    Transaction("LoginBonus", GameMode::Default)
        .Record([&] { added = ItemManager::instance().AddItem(name); })
        .Save(GameManager::IsReady() ? SavePolicy::Immediate : SavePolicy::Caller)
        .Execute();
    return added;
}

bool PellavanceManager::ShouldShowLoginBonusRedDot() const {
    if (!GameManager::IsReady() || Vazorodo::PlatformUtil::isWeb() || !m_config || HasLoginBonusItem())
        return false;
    const int period = m_config->loginBonusRedDotPostCreatedAtPeriod;
    return period > 0 && TimeManager::instance().GetSecondsPlayed() >= period;
}
