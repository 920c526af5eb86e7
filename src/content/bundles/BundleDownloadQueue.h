#pragma once

#include "content/bundles/AssetBundleEntry.h"
#include "content/bundles/BundleManifest.h"
#include "engine/net/WebRequest.h"

#include <deque>
#include <functional>
#include <list>

/// One attempt at getting bundles, from the cache or else the server, a few at a time. A bundle enters the cache only
/// after it has been checked against the manifest's hash. To try again, make a new queue.
class BundleDownloadQueue {
public:
    BundleDownloadQueue(BundleManifest manifest, std::string rootUrl, BundleCache cache, int concurrentLimit);

    /// Queues the bundle. False if it was asked for before or is not in the manifest.
    bool TryDownloadBundle(const std::string& name);
    /// Collects what has ended and sends what has room. Call it every frame.
    void UpdateSentRequests();

    /// Nothing is queued or in flight.
    bool isFinished() const { return m_queued.empty() && m_sent.empty(); }
    bool hasFailed() const { return m_failed; }
    /// Over everything asked for; exactly 1 only when all of it has arrived.
    float GetDownloadProgress() const;
    /// In the order they were asked for, however they arrived.
    std::vector<AssetBundleEntry> GetSuccessfulBundles() const;

    /// Called for each bundle that the cache lacks.
    std::function<void()> onRequestSent;

private:
    struct AssetBundleRequestEntry {
        BundleKey key;
        std::string url;
        WebRequest www;
    };

    void SendRequest(const BundleKey& key);
    /// Answers what went wrong, if anything.
    std::string Receive(const AssetBundleRequestEntry& request);

    BundleManifest m_manifest;
    std::string m_rootUrl;
    BundleCache m_cache;
    int m_concurrentLimit;

    std::vector<std::string> m_requestedNames;
    std::deque<BundleKey> m_queued;
    std::list<AssetBundleRequestEntry> m_sent;
    std::vector<AssetBundleEntry> m_successful;
    bool m_failed = false;
};
