/*
 * Runs the download queue alone against a local server, with a manifest of four bundles, one of
 * them cached beforehand. The test drives the queue itself by calling its update until it is
 * finished, and checks the limit on simultaneous requests, the progress, and the order of the
 * results.
 */
#include "content/bundles/BundleDownloadQueue.h"

#include <gmock/gmock.h>

#include <fstream>

#include "content/bundles/ContentNames.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::Field;

TEST(BundleDownloadQueue, KeepsToItsLimitAndAnswersInTheOrderAsked) {
    // A zip archive without entries is its end record alone: the signature and 18 zero bytes.
    const std::string emptyZip = std::string("PK\5\6") + std::string(18, '\0');
    const TemporaryFolder folder;
    BundleManifest manifest;
    for (const char* name : {"a", "b", "c", "cached"}) {
        std::ofstream(folder.path() / name) << emptyZip;
        manifest.bundles.push_back({name, ContentHash(emptyZip)});
    }
    const BundleCache cache(folder.path() / "cache");
    ASSERT_TRUE(cache.Store(manifest.Find("cached")->key(), emptyZip));
    // A name that would lead out of the cache's folder is refused.
    EXPECT_FALSE(cache.Store({"../escaped", ContentHash(emptyZip)}, emptyZip));

    LogCapture log;
    LoopbackServer server(folder.path());
    BundleDownloadQueue queue(manifest, server.url(), cache, 2);
    int sent = 0;
    queue.onRequestSent = [&] { ++sent; };
    // "c" is asked for twice but fetched once, and "unlisted" never enters the queue, which leaves
    // four bundles.
    for (const char* name : {"c", "cached", "a", "c", "b", "unlisted"})
        queue.TryDownloadBundle(name);
    EXPECT_THAT(log.errors, ElementsAre("Cannot download bundle [unlisted]. It's not in the bundle manifest."));

    queue.UpdateSentRequests();
    EXPECT_EQ(sent, 2);
    // Two requests are under way and count for nothing yet; the cached bundle is one of four,
    // hence 0.25.
    EXPECT_EQ(queue.GetDownloadProgress(), 0.25f);
    while (!queue.isFinished())
        queue.UpdateSentRequests();
    EXPECT_EQ(queue.GetDownloadProgress(), 1);
    // The server lists its requests by name, not by arrival. The order asked for shows in the
    // queue's results below.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("a", "b", "c"));
    const auto named = [](const char* name) { return Field(&AssetBundleEntry::name, name); };
    EXPECT_THAT(queue.GetSuccessfulBundles(), ElementsAre(named("c"), named("cached"), named("a"), named("b")));
}
