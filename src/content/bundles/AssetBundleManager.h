#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/bundles/ContentUpdate.h"
#include "framework/managers/BaseManager.h"

/// Holds the downloaded content and keeps it current. The version in use is replaced only once the next has arrived
/// whole, so a failed download changes nothing. It survives hard restarts.
class AssetBundleManager : public BaseManager<AssetBundleManager> {
public:
    /// Loads the cached version, if all of it is there.
    Routine PreInitialize();
    /// Downloads the version that this build should use, unless it is loaded, and then restarts the game.
    Routine Initialize();
    /// Unloads everything, so that the next start-up checks again.
    Routine Reset();

    bool assetBundlesEnabled() const { return m_assetBundlesEnabled; }
    const std::string& cachedDLCVersion() const { return m_content.record.dlcVersion; }
    const std::vector<AssetBundleEntry>& loadedAssetBundleEntries() const { return m_content.bundles; }
    /// Also true when downloads are switched off.
    bool AreAllBundlesLoaded() const;
    /// By the backend's title data alone.
    bool IsNewDLCVersionAvailable() const;
    // The server's addresses of the version in use.
    std::string GetManifestUrl() const { return ContentRecord::GetManifestUrl(m_content.record.rootUrl); }
    std::string GetBundleUrl(const std::string& bundleName) const {
        return ContentRecord::GetBundleUrl(m_content.record.rootUrl, bundleName);
    }
    bool IsManifestLoaded() const { return m_content.manifest.has_value(); }
    /// Every bundle of the version, in the manifest's order; nothing, with a warning, before a manifest is loaded.
    std::optional<std::vector<std::string>> GetManifestBundleNames() const;
    /// By the exact name, whether or not that bundle is loaded.
    bool DoesManifestContainBundle(const std::string& bundleName) const;

    /// The version that title data names for this version of the application, else its default, else "".
    static std::string GetPlayFabTitleDataDLCVersion();
    /// In megabytes, as the player is told; "0" when title data does not say.
    static std::string GetDLCSize();
    /// Also reports the error to analytics.
    static void LogError(const std::string& text);

    // The content gate: a counter of the main save that is above 0 once the player may have all the content.

    int GetDLCGateCounter() const;
    void SetDLCGateCounter(int value);
    /// Opens the gate if the session's conditions for it pass.
    bool CanGetFullDLC(const std::string& origin, bool sendGateLog);
    void OnPostLevelUpEvent();

private:
    void OnCreate() override { SetDontDestroyOnLoad(); }

    void LoadBundlesFromCache(bool dataOnly);
    Routine CheckManifest();
    Routine Adopt(LoadedContent content);

    bool m_assetBundlesEnabled = false;
    bool m_initializing = false;
    LoadedContent m_content;
};
