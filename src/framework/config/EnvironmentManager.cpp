/*
 * Loads the environment file once and answers lookups from the parsed document. Initialize must
 * succeed before the values mean anything; after a failure it may be called again, and after a
 * success further calls do nothing.
 */
#include "framework/config/EnvironmentManager.h"

#include "content/assets/AssetManager.h"
#include "framework/managers/ManagerRegistry.h"

DESCRIBE_MANAGER(EnvironmentManager);

void EnvironmentManager::Initialize() {
    if (m_initialized)
        return;
    const auto text = AssetManager::instance().LoadAssetFromResources<TextAsset>("data/config/environment");
    if (!text)
        return Log::Error("Environment config is missing.");
    try {
        // The flag is set after the parse, so a JsonError leaves the manager uninitialized.
        m_config = Json::Parse(*text);
        m_initialized = true;
    } catch (const JsonError& error) {
        Log::Error("Failed to parse environment config.");
        Log::Warning("data/config/environment: {}", error.what());
    }
}

const Json& EnvironmentManager::GetConfigValue(std::string_view key) const {
    NotInitialized();
    return m_config[key];
}
