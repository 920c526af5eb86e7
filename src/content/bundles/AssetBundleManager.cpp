/*
 * Loads downloaded bundles from the disk cache at start-up, then checks which version this build
 * should use and fetches it if needed. `PreInitialize` tries the whole cached version, and
 * `Initialize` runs `CheckManifest`, which hands a finished `ContentUpdate` to `Adopt`. `Adopt`
 * replaces `m_content`, saves its record, trims the cache and restarts the game. The record,
 * manifest and bundles in `m_content` belong together and are therefore replaced as one.
 */
#include "content/bundles/AssetBundleManager.h"

#include <charconv>

#include "content/bundles/ContentDialogs.h"
#include "content/bundles/ContentNames.h"
#include "engine/net/WebRequest.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/util/StringUtil.h"
#include "platform/DataFolder.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"

DESCRIBE_MANAGER(AssetBundleManager);

namespace {

using Vazorodo::PlatformUtil::GetBuildPlatform;
using Vazorodo::SystemInfoHelper::bundleVersion;

const Json& Environment(std::string_view key) {
    return EnvironmentManager::instance().GetConfigValue(key);
}

BundleCache Cache() {
    return BundleCache(Service<DataFolder>().path() / "content");
}

bool IsNewAccount() {
    return PlayFabManager::instance().newlyCreated();
}

/// The value of "DLC_<platform>_<suffix>", or "".
std::string TitleData(const std::string& suffix) {
    const PlayFabManager& backend = PlayFabManager::instance();
    // A pending request counts as having no value, so callers must take "" as "not known" and not
    // as an answer from the backend.
    if (!backend.IsEnabled() || backend.requests().getTitleData.pending())
        return "";
    const std::string* value = backend.FindTitleData(fmt::format("DLC_{}_{}", GetBuildPlatform(), suffix));
    return value ? *value : "";
}

// Version "1.4.2" becomes "1_4_2", the form used in the title data keys.
std::string ApplicationVersionKey() {
    return StringUtil::ReplaceAll(bundleVersion(), ".", "_");
}

} // namespace

Routine AssetBundleManager::PreInitialize() {
    m_assetBundlesEnabled = Environment("EnableAssetBundles").BoolOr(false);
    if (m_assetBundlesEnabled)
        LoadBundlesFromCache(false);
    co_return;
}

Routine AssetBundleManager::Initialize() {
    // A call made while another is still checking, or after it has finished, skips the work and
    // only waits a frame.
    if (!m_initializing && !m_initialized) {
        m_initializing = true;
        // All three must hold: the setting, an iPhone and a newly created account.
        const bool sparesFirstSession =
            Environment("DisableFirstSessionDLC").BoolOr(false) && Vazorodo::PlatformUtil::isIPhone() && IsNewAccount();
        if (m_assetBundlesEnabled && !sparesFirstSession) {
            co_await CheckManifest();
            // The check may have ended in a restart with `Reset`, after which the next start-up must check again.
            if (!m_initializing)
                co_return;
            // A first session's few bundles serve until the rest can be had.
            LoadBundlesFromCache(true);
        }
        m_initializing = false;
        m_initialized = true;
    }
    co_await NextFrame();
}

Routine AssetBundleManager::Reset() {
    // The record stays, so `cachedDLCVersion` still names the old version. The empty bundle list
    // is what makes `CheckManifest` update again.
    m_content.bundles.clear();
    m_content.manifest.reset();
    m_initializing = m_initialized = false;
    co_await NextFrame();
}

// Loads all the wanted bundles or none. If one is missing or damaged the bundle list stays empty,
// although the manifest remains loaded.
void AssetBundleManager::LoadBundlesFromCache(bool dataOnly) {
    if (!m_content.bundles.empty())
        return;
    m_content = {ContentRecord::Load()};
    const BundleCache cache = Cache();
    const BundleKey manifestKey = m_content.record.manifestKey();
    if (!m_content.record.CanLoadBundlesFromCache() || !cache.Contains(manifestKey))
        return;

    m_content.manifest = BundleManifest::FromBundle(cache.Read(manifestKey).value_or(""));
    if (!m_content.manifest) {
        Log::Warning("Manifest is not loaded: the cached {} is damaged; dropping it.", manifestKey.name);
        cache.Drop(manifestKey);
        return;
    }
    const BundleManifest& manifest = *m_content.manifest;
    // Bundles are gathered here first, so an early return cannot leave a partial set in
    // `m_content`.
    std::vector<AssetBundleEntry> bundles;
    for (const std::string& name : dataOnly ? manifest.GetDataBundleNames() : manifest.GetAllBundleNames()) {
        std::optional<AssetBundleEntry> bundle = AssetBundleEntry::FromCache(manifest.Find(name)->key(), cache);
        if (!bundle)
            return;
        bundles.push_back(std::move(*bundle));
    }
    m_content.bundles = std::move(bundles);
}

Routine AssetBundleManager::CheckManifest() {
    const std::string baseUrl = Environment("downloadUrls")[EnumName(GetBuildPlatform())].StringOr();
    std::string version = GetPlayFabTitleDataDLCVersion();
    // Title data has priority. The server's version file is asked only when title data gives
    // nothing and automatic downloads are not disabled.
    if (version.empty() && !Environment("DisableAutoDLC").BoolOr(false)) {
        WebRequest pin = WebRequest::Get(fmt::format("{}/versions/{}_current.info", baseUrl, GetBuildPlatform()));
        co_await Until([&] { return pin.Poll(); });
        if (pin.error().empty())
            version = pin.body();
        else
            LogError("Error requesting current DLC version; " + pin.error());
    }

    const std::optional<int> manifestVersion = ParseContentVersion(version);
    if (!manifestVersion) {
        LogError("DLCPinError: Unable to locate a valid DLC pin for client version: " + bundleVersion());
        co_await ContentDialogs::OfferRestartForMissingContent();
    } else if (version != cachedDLCVersion() || m_content.bundles.empty()) {
        ContentUpdate update(ContentRecord::Locate(baseUrl, version, *manifestVersion), Cache(), IsNewAccount());
        co_await update.Run();
        // Without a result the content in use stays as it is, and the game is not restarted.
        if (update.result())
            co_await Adopt(*update.result());
    }
}

Routine AssetBundleManager::Adopt(LoadedContent content) {
    m_content = std::move(content);
    // Old files are deleted only once the new record is saved. Otherwise the record on disk could
    // name bundles that no longer exist.
    if (m_content.record.Save()) {
        std::vector<BundleKey> keys{m_content.record.manifestKey()};
        for (const BundleManifest::Bundle& bundle : m_content.manifest->bundles)
            keys.push_back(bundle.key());
        Cache().KeepOnly(keys);
    }
    PlayFabManager::instance().WritePlayerEvent("player_downloaded_dlc");

    GameManager& game = GameManager::instance();
    co_await game.StartRoutine(game.HardRestart(false));
}

bool AssetBundleManager::AreAllBundlesLoaded() const {
    // Compares counts, so it is false after a load of the data bundles alone if the manifest lists
    // others.
    return !m_assetBundlesEnabled ||
           (m_content.manifest && m_content.bundles.size() == m_content.manifest->bundles.size());
}

std::optional<std::vector<std::string>> AssetBundleManager::GetManifestBundleNames() const {
    if (!m_content.manifest) {
        Log::Warning("Manifest is not loaded.");
        return std::nullopt;
    }
    return m_content.manifest->GetAllBundleNames();
}

bool AssetBundleManager::DoesManifestContainBundle(const std::string& bundleName) const {
    return m_content.manifest && m_content.manifest->Find(bundleName);
}

bool AssetBundleManager::IsNewDLCVersionAvailable() const {
    const std::string version = GetPlayFabTitleDataDLCVersion();
    // Title data that is empty or has not arrived must not pass for a new version.
    return !version.empty() && version != cachedDLCVersion();
}

std::string AssetBundleManager::GetPlayFabTitleDataDLCVersion() {
    const std::string version = TitleData(ApplicationVersionKey());
    return version.empty() ? TitleData("Default") : version;
}

std::string AssetBundleManager::GetDLCSize() {
    const std::string text = TitleData(ApplicationVersionKey() + "_Size");
    double bytes = 0;
    // The whole text has to be a number, so "12MB" gives "0". Empty text leaves `bytes` at 0 and
    // gives "0" as well.
    if (std::from_chars(text.data(), text.data() + text.size(), bytes).ptr != text.data() + text.size() || !(bytes > 0))
        return "0";
    const std::string megabytes = StringUtil::FormatFixed(bytes / 1e6, 0, 2);
    // Sizes below one megabyte lose the leading zero, so "0.45" is shown as ".45".
    return megabytes.starts_with("0.") ? megabytes.substr(1) : megabytes;
}

void AssetBundleManager::LogError(const std::string& text) {
    Log::Error(text);
    Vazorodo::AnalyticsHelper::TrackErrorEvent("dlc", text);
}
