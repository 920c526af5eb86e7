/*
 * Resolves a path to a text, sprite, template or sound, and keeps the index of downloaded bundles
 * that this search uses. UpdateAssets rebuilds that index, reloads the key tables through the same
 * search and then raises the event for those who cache assets. Load follows experiment
 * replacements by calling itself, then tries the bundles, and ends at LoadAssetFromResources. The
 * recorded bundle hashes let Initialize skip the work that PreInitialize has already done.
 */
#include "content/assets/AssetManager.h"

#include <filesystem>

#include "content/assets/BundleSource.h"
#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/core/Text.h"
#include "framework/game/RemoteLog.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/experiments/ExperimentManager.h"

DESCRIBE_MANAGER(AssetManager);

namespace {

const std::string PATH_INTRO = "intro/";

std::string FileName(std::string_view path) {
    return std::filesystem::path(path).filename();
}

std::string Stem(std::string_view path) {
    return std::filesystem::path(path).stem();
}

/// Sprites, templates and sounds lie in one folder for each kind, so their names suffice.
template <class T>
T Find(Assets& assets, const std::string& path) {
    // The first three kinds are looked up by stem, so the folder in `path` matters for text alone.
    if constexpr (std::is_same_v<T, Sprite>) {
        return assets.FindSprite(Stem(path));
    } else if constexpr (std::is_same_v<T, Template>) {
        return Template::Find(assets, Stem(path));
    } else if constexpr (std::is_same_v<T, Sound>) {
        return AudioClip::Find(assets, Stem(path));
    } else {
        std::optional<std::string> text = assets.Read(path);
        return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
    }
}

const std::vector<AssetBundleEntry>& LoadedBundles() {
    return AssetBundleManager::instance().loadedAssetBundleEntries();
}

std::string GetExperimentAssetPath(const std::string& assetPath) {
    // Assets are also loaded before experiments are ready; until then nothing is replaced. The
    // lookup uses the file name with its extension, so "a/b.png" is asked for as "b.png".
    const bool running = ExperimentManager::exists() && ExperimentManager::instance().initialized();
    return running ? ExperimentManager::instance().GetActiveAssetPath(FileName(assetPath)) : "";
}

void LogMissingExperimentAsset(const std::string& assetName, const std::string& variantName) {
    Log::Warning("Experiment asset not found {}.", variantName);
    RemoteLog::SendError("ExperimentAssetNotFoundError",
                         {{"OriginalAssetName", assetName}, {"VariantAssetName", variantName}});
}

} // namespace

Routine AssetManager::PreInitialize() {
    UpdateAssets();
    co_await NextFrame();
}

Routine AssetManager::Initialize() {
    // Skips a second rebuild unless a bundle has arrived or changed since PreInitialize.
    if (IsAssetUpdateRequired())
        UpdateAssets();
    m_initialized = true;
    co_await NextFrame();
}

std::string AssetManager::GetAssetName(std::string_view assetPath) {
    return AsciiLower(Stem(assetPath));
}

template <class T>
T AssetManager::Load(const std::string& assetPath, std::vector<std::string>& replaced) {
    if (assetPath.empty()) {
        Log::Warning("Cannot load asset; assetPath is null or empty.");
        return {};
    }

    if (const std::string variantPath = GetExperimentAssetPath(assetPath); !variantPath.empty()) {
        // `replaced` is shared by the whole recursion and holds the paths already swapped, which
        // keeps a circle of replacements from recursing forever. If A leads to B and B back to A,
        // the inner call finds A in the list, logs the error and loads B as an ordinary asset.
        replaced.push_back(assetPath);
        if (Contains(replaced, variantPath)) {
            Log::Error("Cannot replace asset {}; the replacement {} leads back to it.", assetPath, variantPath);
        } else if (T variant = Load<T>(variantPath, replaced)) {
            Log::Info("Using variant asset {} in place of {}", variantPath, assetPath);
            return variant;
        } else {
            // A missing variant is reported, and the search goes on with the original path.
            LogMissingExperimentAsset(GetAssetName(assetPath), GetAssetName(variantPath));
        }
    }

    // A name gets into the set only while UpdateAssets runs, which also creates m_downloaded, so a
    // match means the pointer is set. If the bundle's file is not of kind T, the built-in files
    // are still tried.
    if (m_downloadedNames.contains(GetAssetName(assetPath)))
        if (T asset = Find<T>(*m_downloaded, BundleSource::TEXT_FOLDER + Stem(assetPath)))
            return asset;
    return LoadAssetFromResources<T>(assetPath);
}

template <class T>
T AssetManager::LoadAssetFromResources(const std::string& assetPath) {
    Assets& assets = Service<Assets>();
    // For sprites, templates and sounds both paths shrink to a stem again, so the choice affects
    // text.
    const std::string introPath = PATH_INTRO + Stem(assetPath);
    return Find<T>(assets, assets.Exists(introPath) ? introPath : assetPath);
}

// The header's LoadAsset calls Load from other source files, but the bodies are here, so each
// supported type must be instantiated explicitly. A new asset type needs a line in both groups and
// a branch in Find.
template TextAsset AssetManager::Load(const std::string&, std::vector<std::string>&);
template Sprite AssetManager::Load(const std::string&, std::vector<std::string>&);
template Template AssetManager::Load(const std::string&, std::vector<std::string>&);
template Sound AssetManager::Load(const std::string&, std::vector<std::string>&);
template TextAsset AssetManager::LoadAssetFromResources(const std::string&);
template Sprite AssetManager::LoadAssetFromResources(const std::string&);
template Template AssetManager::LoadAssetFromResources(const std::string&);
template Sound AssetManager::LoadAssetFromResources(const std::string&);

Node* AssetManager::InstantiateAsset(const std::string& assetPath, Vec2 position) {
    const Template prefab = LoadAsset<Template>(assetPath);
    Node* instance = prefab ? prefab.Instantiate() : nullptr;
    // A template that was not found gives null, and nothing is added to the scene.
    if (instance) {
        instance->SetName(FileName(assetPath));
        instance->SetWorldPosition(position);
        instance->SetRotation(0);
    }
    return instance;
}

bool AssetManager::IsAssetUpdateRequired() const {
    return std::ranges::any_of(LoadedBundles(), [this](const AssetBundleEntry& bundle) {
        return ValueOr(m_bundleVersions, bundle.name) != bundle.hash;
    });
}

// Without loaded bundles everything stays as it was. Otherwise versions and names are rebuilt from
// scratch, so entries of bundles no longer loaded drop out.
void AssetManager::UpdateAssets() {
    if (LoadedBundles().empty())
        return;
    m_bundleVersions.clear();
    m_downloadedNames.clear();
    for (const AssetBundleEntry& bundle : LoadedBundles()) {
        m_bundleVersions[bundle.name] = bundle.hash;
        for (const std::string& path : bundle.assetBundle->paths())
            m_downloadedNames.insert(GetAssetName(path));
    }
    Assets& builtIn = Service<Assets>();
    // Starts from the built-in assets and puts the bundles on top as a further source.
    m_downloaded = std::make_shared<Assets>(builtIn.shared_from_this());
    m_downloaded->AddSource(std::make_shared<BundleSource>(LoadedBundles(), builtIn));

    // The order matters: the tables are read through LoadAsset and so need the new index, and
    // listeners of the event should find the new tables in place.
    ReloadTables();
    assetsUpdatedEvent();
}

void AssetManager::ReloadTables() {
    // A table that cannot be found leaves the manager's present one untouched.
    if (const auto csv = LoadAsset<TextAsset>(LocalizationManager::TABLE_NAME))
        LocalizationManager::instance().LoadCSV(*csv);
    if (const auto csv = LoadAsset<TextAsset>(SpriteManager::TABLE_NAME))
        SpriteManager::instance().LoadCSV(*csv);
    if (const auto csv = LoadAsset<TextAsset>(PrefabManager::TABLE_NAME))
        PrefabManager::instance().LoadCSV(*csv);
}
