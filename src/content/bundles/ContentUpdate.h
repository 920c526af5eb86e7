#pragma once

#include "content/bundles/AssetBundleEntry.h"
#include "content/bundles/BundleManifest.h"
#include "content/bundles/ContentRecord.h"
#include "engine/scene/Routine.h"

/// A content version that is in use, or ready to be.
struct LoadedContent {
    ContentRecord record;
    std::optional<BundleManifest> manifest;
    std::vector<AssetBundleEntry> bundles;
};

/// Fetches one content version into the cache, beside what is there. Each step gets three tries; after that the
/// player is told, and there is no result.
class ContentUpdate {
public:
    /// With `dataOnly` it takes only the bundles that a first session needs.
    ContentUpdate(ContentRecord record, BundleCache cache, bool dataOnly);

    Routine Run();
    /// Null unless everything arrived.
    const LoadedContent* result() const { return m_complete ? &m_content : nullptr; }

private:
    Routine FetchManifest();
    Routine DownloadBundles();
    Routine TryDownloadBundles();

    LoadedContent m_content;
    BundleCache m_cache;
    bool m_dataOnly;
    std::optional<std::string> m_manifestBundle;
    bool m_complete = false;
};
