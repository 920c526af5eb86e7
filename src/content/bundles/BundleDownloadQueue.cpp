/*
 * Names are taken in once each and turned into bundles by repeated update calls. A name becomes a
 * key in the queue, the key is met from the cache or becomes a request in flight, and a request
 * that ends either adds a bundle to the successful ones or marks the whole queue as failed. The
 * requested names also serve as the total for the progress.
 */
#include "content/bundles/BundleDownloadQueue.h"

#include "content/bundles/ContentRecord.h"
#include "engine/core/Log.h"

#include <algorithm>

BundleDownloadQueue::BundleDownloadQueue(BundleManifest manifest, std::string rootUrl, BundleCache cache,
                                         int concurrentLimit)
    : m_manifest(std::move(manifest)), m_rootUrl(std::move(rootUrl)), m_cache(std::move(cache)),
      m_concurrentLimit(concurrentLimit) {}

bool BundleDownloadQueue::TryDownloadBundle(const std::string& name) {
    if (std::ranges::count(m_requestedNames, name))
        return false;
    const BundleManifest::Bundle* bundle = m_manifest.Find(name);
    if (!bundle) {
        Log::Error("Cannot download bundle [{}]. It's not in the bundle manifest.", name);
        return false;
    }
    // Recorded after the lookup, so an unknown name can't enlarge the total that the progress is
    // divided by.
    m_requestedNames.push_back(name);
    m_queued.push_back(bundle->key());
    return true;
}

void BundleDownloadQueue::UpdateSentRequests() {
    for (AssetBundleRequestEntry& request : m_sent) {
        if (!request.www.Poll())
            continue;
        if (const std::string error = Receive(request); !error.empty()) {
            Log::Error("Download {} failed with \nError: {}", request.url, error);
            m_failed = true;
        }
    }
    // Removed after the loop, which keeps its iteration valid, and before the sending below, so
    // the places are free in this same call.
    m_sent.remove_if([](const AssetBundleRequestEntry& request) { return request.www.isDone(); });

    // A bundle found in the cache adds nothing to m_sent, so one call can go through a long run of
    // cached bundles. The limit must be above 0, or nothing is sent.
    for (; !m_queued.empty() && std::ssize(m_sent) < m_concurrentLimit; m_queued.pop_front())
        SendRequest(m_queued.front());
}

void BundleDownloadQueue::SendRequest(const BundleKey& key) {
    if (std::optional<AssetBundleEntry> cached = AssetBundleEntry::FromCache(key, m_cache)) {
        m_successful.push_back(std::move(*cached));
        return;
    }
    const std::string url = ContentRecord::GetBundleUrl(m_rootUrl, key.name);
    m_sent.push_back({key, url, WebRequest::Get(url)});
    if (onRequestSent)
        onRequestSent();
}

std::string BundleDownloadQueue::Receive(const AssetBundleRequestEntry& request) {
    if (!request.www.error().empty())
        return request.www.error();
    std::optional<AssetBundleEntry> bundle = AssetBundleEntry::FromBytes(request.key, request.www.body());
    if (!bundle)
        return "not the bundle that the manifest describes";
    // Stored once FromBytes has accepted the bytes. If storing fails, the bundle counts as failed
    // although its bytes were good.
    if (!m_cache.Store(request.key, request.www.body()))
        return "the bundle could not be stored";
    m_successful.push_back(std::move(*bundle));
    return "";
}

float BundleDownloadQueue::GetDownloadProgress() const {
    constexpr float ALMOST_DONE = 0.99f;
    // Also true when nothing was asked for, which keeps the division below away from zero.
    if (m_successful.size() == m_requestedNames.size())
        return 1;
    float arrived = static_cast<float>(m_successful.size());
    for (const AssetBundleRequestEntry& request : m_sent)
        arrived += request.www.downloadProgress();
    // With 4 names, 2 bundles here and one request at 0.5, this gives 2.5 / 4 = 0.625. The cap
    // covers bodies that are in but not yet received.
    return std::min(arrived / static_cast<float>(m_requestedNames.size()), ALMOST_DONE);
}

std::vector<AssetBundleEntry> BundleDownloadQueue::GetSuccessfulBundles() const {
    std::vector<AssetBundleEntry> bundles = m_successful;
    // The projection turns a bundle into the position of its name in m_requestedNames, and the
    // positions are compared.
    std::ranges::sort(bundles, {},
                      [&](const AssetBundleEntry& bundle) { return std::ranges::find(m_requestedNames, bundle.name); });
    return bundles;
}
