#include "ads/gacha/GachaBoxManager.h"

#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(GachaBoxManager);

Routine GachaBoxManager::PreInitialize() {
    co_await NextFrame();
}

Routine GachaBoxManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    co_await NextFrame();
}

Routine GachaBoxManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}
