#include "ads/offerwall/OfferWallManager.h"

#include "ads/offerwall/OfferWallConfig.h"

#include <limits>

Routine OfferWallManager::PreInitialize() {
    co_await NextFrame();
}

Routine OfferWallManager::Initialize() {
    co_await NextFrame();
}

Routine OfferWallManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

bool OfferWallManager::IsEnabled() const {
    return false;
}

bool OfferWallManager::IsOfferWallAvailable() const {
    return false;
}

void OfferWallManager::DisplayOfferWall(const std::string&) {}

bool OfferWallManager::IsPromoActive() const {
    return false;
}

int OfferWallManager::GetPromoTimeLeft() const {
    return 0;
}

int OfferWallManager::GetMaxFailedAlerts() const {
    return m_config ? m_config->maxFailedAlerts : std::numeric_limits<int>::max();
}

int OfferWallManager::GetPollingCheckInterval() const {
    return m_config ? m_config->pollingCheckInterval : std::numeric_limits<int>::max();
}

int OfferWallManager::GetPollingEngagementInterval() const {
    return m_config ? m_config->pollingEngagementInterval : std::numeric_limits<int>::max();
}

int OfferWallManager::GetPromoBonus() const {
    return m_config ? m_config->promoBonus : 0;
}

const Prerequisites* OfferWallManager::GetEnablePrerequisites() const {
    return m_config ? &m_config->enablePrereqs : nullptr;
}

const Prerequisites* OfferWallManager::GetPromoPrerequisites() const {
    return m_config ? &m_config->promoPrereqs : nullptr;
}

void OfferWallManager::ProcessOfferWallCredits() {}

void OfferWallManager::ProcessOfferWallCredit(const Json&) {}

std::optional<int> OfferWallManager::ReadCredits(const Json&) {
    return std::nullopt;
}

void OfferWallManager::OnCreate() {}
void OfferWallManager::OnUpdate() {}
