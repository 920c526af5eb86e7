#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "framework/managers/BaseManager.h"

/// The contents of a text file; null stands for no file.
using TextAsset = std::shared_ptr<const std::string>;

/// Turns a path into an asset: an experiment's replacement first, then the downloaded bundles, then the built-in
/// files. T is `TextAsset`, `Sprite`, `Template` or `Sound`. What is not found is null, without a message.
class AssetManager : public BaseManager<AssetManager> {
public:
    /// Raised when other bundles have come into use.
    static inline Event<> assetsUpdatedEvent;

    Routine PreInitialize();
    Routine Initialize();

    /// What bundles know a file by: its name without folder and extension, in lower case.
    static std::string GetAssetName(std::string_view assetPath);

    template <class T>
    T LoadAsset(const std::string& assetPath) {
        std::vector<std::string> replaced;
        return Load<T>(assetPath, replaced);
    }
    /// Built-in files only. A text of the same name under "intro/" wins.
    template <class T>
    T LoadAssetFromResources(const std::string& assetPath);
    /// An instance of the template, at the top of the scene.
    Node* InstantiateAsset(const std::string& assetPath, Vec2 position = {});

    bool IsAssetUpdateRequired() const;
    /// Indexes the loaded bundles, and reloads the text and key tables from them.
    void UpdateAssets();

private:
    template <class T>
    T Load(const std::string& assetPath, std::vector<std::string>& replaced);
    void ReloadTables();

    std::map<std::string, std::string> m_bundleVersions;
    /// The bundles' files, over the built-in ones; null while no bundle is in use.
    std::shared_ptr<Assets> m_downloaded;
    /// The keys of those files.
    std::set<std::string> m_downloadedNames;
};
