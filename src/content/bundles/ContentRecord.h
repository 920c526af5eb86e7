#pragma once

#include <string>

#include "content/bundles/BundleCache.h"

/// Which content version lies in the cache, as the device's preferences keep it.
struct ContentRecord {
    static ContentRecord Load();
    /// A version on the server, for this platform and this version of the application.
    static ContentRecord Locate(const std::string& baseUrl, const std::string& dlcVersion, int manifestVersion);

    /// False if the preferences could not be written.
    bool Save() const;
    /// Complete, and written by the running version of the application.
    bool CanLoadBundlesFromCache() const;
    /// What the manifest bundle is cached under.
    BundleKey manifestKey() const;

    /// Where the manifest bundle of the version at `rootUrl` lies on the server.
    static std::string GetManifestUrl(const std::string& rootUrl);
    static std::string GetBundleUrl(const std::string& rootUrl, const std::string& bundleName);

    std::string manifestUrl;
    std::string rootUrl;
    std::string dlcVersion;
    /// The time stamp of `dlcVersion`, in unix seconds.
    int manifestVersion = 0;
    std::string clientVersion;
};
