/*
 * Describes one content version by its addresses and version numbers, and keeps that description
 * in the player preferences. Locate builds the record of a version on the server, Save writes it,
 * and a later Load reads it back. A loaded record may be incomplete or out of date, so
 * CanLoadBundlesFromCache has to be asked before the cache is relied on.
 */
#include "content/bundles/ContentRecord.h"

#include "content/bundles/ContentNames.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/preferences/PlayerPrefsHelper.h"

namespace {

// Load and Save share these keys. A changed key would leave the records already on devices unread.
constexpr std::string_view MANIFEST_URL_KEY = "ManifestUrl";
constexpr std::string_view ROOT_URL_KEY = "CachedRootUrl";
constexpr std::string_view DLC_VERSION_KEY = "DLCVersion";
constexpr std::string_view MANIFEST_VERSION_KEY = "ManifestVersion";
constexpr std::string_view CLIENT_VERSION_KEY = "LastCachedClientVersion";

} // namespace

ContentRecord ContentRecord::Load() {
    return {.manifestUrl = PlayerPrefsHelper::GetString(MANIFEST_URL_KEY),
            .rootUrl = PlayerPrefsHelper::GetString(ROOT_URL_KEY),
            .dlcVersion = PlayerPrefsHelper::GetString(DLC_VERSION_KEY),
            .manifestVersion = PlayerPrefsHelper::GetInt(MANIFEST_VERSION_KEY),
            .clientVersion = PlayerPrefsHelper::GetString(CLIENT_VERSION_KEY)};
}

ContentRecord ContentRecord::Locate(const std::string& baseUrl, const std::string& dlcVersion, int manifestVersion) {
    const BuildPlatform platform = Vazorodo::PlatformUtil::GetBuildPlatform();
    // With base B, version V and platform P, the root is B/V/P and the manifest lies at
    // B/V/P/P.zip.
    const std::string rootUrl = fmt::format("{}/{}/{}", baseUrl, dlcVersion, platform);
    return {.manifestUrl = GetManifestUrl(rootUrl),
            .rootUrl = rootUrl,
            .dlcVersion = dlcVersion,
            .manifestVersion = manifestVersion,
            .clientVersion = Vazorodo::SystemInfoHelper::bundleVersion()};
}

bool ContentRecord::Save() const {
    PlayerPrefsHelper::SetString(MANIFEST_URL_KEY, manifestUrl, false);
    PlayerPrefsHelper::SetString(ROOT_URL_KEY, rootUrl, false);
    PlayerPrefsHelper::SetString(DLC_VERSION_KEY, dlcVersion, false);
    PlayerPrefsHelper::SetInt(MANIFEST_VERSION_KEY, manifestVersion, false);
    PlayerPrefsHelper::SetString(CLIENT_VERSION_KEY, clientVersion, false);
    return PlayerPrefsHelper::Save();
}

bool ContentRecord::CanLoadBundlesFromCache() const {
    // After an update of the application the versions differ, so the old record no longer counts,
    // even if its bundles are still there.
    return clientVersion == Vazorodo::SystemInfoHelper::bundleVersion() && !dlcVersion.empty() &&
           !manifestUrl.empty() && !rootUrl.empty();
}

BundleKey ContentRecord::manifestKey() const {
    // The manifest has no listed hash as its bundles do, so one is made from its address and
    // version. The key is therefore known before the download. B/V/P/P.zip gives the name P.zip,
    // which is the same for each version; the hash tells them apart.
    return {manifestUrl.substr(manifestUrl.rfind('/') + 1),
            ContentHash(fmt::format("{} {}", manifestUrl, manifestVersion))};
}

std::string ContentRecord::GetManifestUrl(const std::string& rootUrl) {
    return fmt::format("{}/{}.zip", rootUrl, Vazorodo::PlatformUtil::GetBuildPlatform());
}

std::string ContentRecord::GetBundleUrl(const std::string& rootUrl, const std::string& bundleName) {
    return rootUrl + "/" + bundleName;
}
