#pragma once

#include "engine/json/Json.h"
#include "framework/managers/BaseManager.h"

/// The build's environment file: which services it talks to, and how content and sound behave by default.
class EnvironmentManager : public BaseManager<EnvironmentManager> {
public:
    /// Leaves `initialized` false, after an error in the log, when the file is missing or broken.
    void Initialize();

    /// A top-level node; a null value when it is absent.
    const Json& GetConfigValue(std::string_view key) const;
    bool developmentMode() const { return GetConfigValue("DevelopmentMode").BoolOr(false); }
    std::string environmentName() const { return GetConfigValue("name").StringOr(); }

private:
    Json m_config;
};
