#pragma once

#include <string>

#include "content/tables/KeyTable.h"
#include "engine/scene/Template.h"
#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"

/// View templates by key and by name. A name that is not found is "".
class PrefabManager : public BaseManager<PrefabManager> {
public:
    static constexpr const char* TABLE_NAME = "Prefabs";

    Routine Initialize();
    void LoadCSV(std::string_view csv) { m_keys.LoadCSV(csv); }

    std::string GetPrefabName(const std::string& key, bool suppressDebugLog = false,
                              KeyVariant variant = KeyVariant::KeyOnly) const;
    std::string GetPrefabNameForCurrentGameMode(const std::string& key, bool suppressDebugLog = false) const;
    std::string GetPrefixedPrefabName(std::string_view prefix, std::string_view key, bool suppressDebugLog = false,
                                      KeyVariant variant = KeyVariant::KeyOnly) const;
    std::string GetPrefixedPrefabNameForCurrentGameMode(std::string_view prefix, std::string_view key,
                                                        bool suppressDebugLog = false) const;

    /// By its name, or else by a key.
    Template GetPrefab(const std::string& prefabName, bool suppressDebugLog = false);
    /// The built-in template, whatever has been downloaded.
    Template GetPrefabEditor(const std::string& prefabName) const;
    /// An instance under `parent`; null when there is no such template.
    Node* AddChildPrefab(Node* parent, const std::string& prefabName, Keep keep = Keep::Local,
                         bool suppressDebugLog = false);

private:
    Template FindPrefab(const std::string& prefabName);

    KeyTable m_keys{"Prefabs.csv", "prefab", "prefab"};
    /// What has been looked up since the last content update, found or not.
    std::unordered_map<std::string, Template> m_prefabsByName;
};
