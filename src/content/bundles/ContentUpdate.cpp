/*
 * Runs a content download from the manifest to the stored bundles. Run fetches the manifest, reads
 * it, may tell the player the size, downloads the bundles and stores the manifest last. A step
 * that fails for good ends in a report to the player and the log, and result() stays null. The
 * members carry the state from step to step, so the object must live until Run has ended.
 */
#include "content/bundles/ContentUpdate.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundleDownloadQueue.h"
#include "content/bundles/ContentDialogs.h"
#include "content/text/LocalizationManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/platform/SystemInfoHelper.h"

namespace {

constexpr int TRIES = 3;
constexpr double RETRY_SECONDS = 2;
constexpr int DEFAULT_CONCURRENT_LIMIT = 3;
constexpr int LOW_END_CONCURRENT_LIMIT = 2;

void Report(const std::string& error) {
    ContentDialogs::ShowError(error);
    AssetBundleManager::LogError(error);
}

void ReportNotAvailable() {
    Report(LocalizationManager::instance().GetText("DLC_Not_Available"));
}

// The editor prompts even if the configuration doesn't ask for it.
bool ShouldPromptSize() {
    const Json& platform = EnvironmentManager::instance().GetConfigValue(Vazorodo::SystemInfoHelper::platform());
    return platform["PromptDLCSize"].BoolOr(false) || Vazorodo::PlatformUtil::isEditor();
}

} // namespace

ContentUpdate::ContentUpdate(ContentRecord record, BundleCache cache, bool dataOnly)
    : m_content{std::move(record)}, m_cache(std::move(cache)), m_dataOnly(dataOnly) {}

Routine ContentUpdate::Run() {
    co_await FetchManifest();
    if (!m_manifestBundle)
        co_return ReportNotAvailable();
    m_content.manifest = BundleManifest::FromBundle(*m_manifestBundle);
    if (!m_content.manifest)
        co_return Report("Unable to load AssetBundleManifest from " + m_content.record.manifestKey().name);

    if (!m_dataOnly && ShouldPromptSize())
        co_await ContentDialogs::PromptSize(AssetBundleManager::GetDLCSize());
    co_await DownloadBundles();
    // The manifest is stored after the bundles, so a download that broke off leaves no manifest of
    // its own in the cache. A store that fails makes the whole update count as incomplete.
    m_complete = m_complete && m_cache.Store(m_content.record.manifestKey(), *m_manifestBundle);
    if (!m_complete)
        ReportNotAvailable();
}

Routine ContentUpdate::FetchManifest() {
    const std::string& url = m_content.record.manifestUrl;
    // remaining runs 2, 1, 0: three requests with two waits between them.
    for (int remaining = TRIES - 1;; --remaining) {
        WebRequest request = WebRequest::Get(url);
        co_await Until([&] { return request.Poll(); });
        // The server comes first: were a cached manifest at odds with its bundles, no retry could ever succeed.
        m_manifestBundle = request.error().empty() ? request.body() : m_cache.Read(m_content.record.manifestKey());
        // The last failure leaves before the log line below, and Run reports it instead.
        if (m_manifestBundle || remaining == 0)
            co_return;
        AssetBundleManager::LogError(
            fmt::format("AssetBundleManager WWW Error ({}): {}  Retries: {} remain", url, request.error(), remaining));
        co_await RealSeconds(RETRY_SECONDS);
    }
}

Routine ContentUpdate::DownloadBundles() {
    ContentDialogs::SetProgressActive(true);
    co_await TryDownloadBundles();
    // The first try is above, so this adds at most two. Each has a new queue, but bundles that an
    // earlier try stored come from the cache.
    for (int tries = 1; !m_complete && tries < TRIES; ++tries) {
        co_await RealSeconds(RETRY_SECONDS);
        co_await TryDownloadBundles();
    }
    ContentDialogs::SetProgressActive(false);
}

Routine ContentUpdate::TryDownloadBundles() {
    const BundleManifest& manifest = *m_content.manifest;
    const bool lowEnd = Vazorodo::QualitySettingsHelper::IsLowEndDevice();
    BundleDownloadQueue queue(manifest, m_content.record.rootUrl, m_cache,
                              lowEnd ? LOW_END_CONCURRENT_LIMIT : DEFAULT_CONCURRENT_LIMIT);
    // Runs when a request goes out, so a download met wholly from the cache doesn't look at the
    // storage.
    queue.onRequestSent = ContentDialogs::WarnOnceOfLowStorage;
    for (const std::string& name : m_dataOnly ? manifest.GetDataBundleNames() : manifest.GetAllBundleNames())
        queue.TryDownloadBundle(name);

    // One failure ends the try without waiting for the other requests, which go with the queue.
    while (!queue.isFinished() && !queue.hasFailed()) {
        queue.UpdateSentRequests();
        ContentDialogs::UpdateProgress(queue.GetDownloadProgress());
        co_await NextFrame();
    }
    // After a failure this is a partial list. result() holds it back, and the next try replaces
    // it.
    m_content.bundles = queue.GetSuccessfulBundles();
    // With no names to fetch the loop is skipped, and the try counts as complete.
    m_complete = !queue.hasFailed();
}
