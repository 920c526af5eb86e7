/*
 * Exercises the local platform services one by one: the lock on a data folder, the filter on
 * opened addresses, the free storage answer, the size limit of a journal and the entries that
 * analytics calls leave behind. Apart from the data folder test, they share a fixture whose
 * `local` object owns the services. A test sets a field or calls a service, then reads the effect
 * back from that object, the disk or a journal.
 */
#include "framework/platform/PlatformBindings.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using LocalServicesTest = PlatformTest;

TEST(DataFolderTest, IsPrivateAndHeldByOneGameAtATime) {
    const TemporaryFolder parent;
    // The test makes neither `a` nor `b`, so the constructor has to create the missing levels
    // itself.
    const fs::path path = parent.path() / "a/b";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        // `first` is still alive here, so a second holder is refused even within the same process.
        EXPECT_THAT([&] { DataFolder second(path); }, testing::ThrowsMessage<StorageError>(HasSubstr("another copy")));
    }
    // The scope above has ended and destroyed `first`, which must release the folder while leaving
    // it usable.
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(LocalServicesTest, OpensOnlyWebAndStoreAddresses) {
    // The scheme matches in any letter case, but it has to be the very start of the text: one
    // leading space is enough for a refusal. Shell characters after a good scheme are no reason to
    // refuse, and must arrive unchanged.
    const std::pair<std::string, bool> cases[] = {{"https://example.org/a;b $(c)", true},
                                                  {"file:///etc/passwd", false},
                                                  {"MARKET://details?id=x", true},
                                                  {"--help", false},
                                                  {"/bin/sh", false},
                                                  {" https://example.org", false}};
    for (const auto& [url, opens] : cases) {
        local.device.OpenUrl(url);
        // A refused address leaves something else in `lastOpenedUrl()`. The addresses all differ,
        // so an equal value can only come from this turn of the loop.
        EXPECT_EQ(local.device.lastOpenedUrl() == url, opens) << url;
    }
}

TEST_F(LocalServicesTest, FreeStorageIsRealAndMustExceedTheNeed) {
    using Vazorodo::PlatformBindings::HasStorageAvailableForBytes;
    // `bytesAvailable` is not set yet, so these two answers come from the service's own
    // measurement. The later ones use the fixed 100, where a need of 99 fits and a need of 100
    // does not.
    EXPECT_TRUE(HasStorageAvailableForBytes(1));
    EXPECT_FALSE(HasStorageAvailableForBytes(INT64_MAX));
    local.activity.bytesAvailable = 100;
    EXPECT_TRUE(HasStorageAvailableForBytes(99));
    EXPECT_FALSE(HasStorageAvailableForBytes(100));
}

TEST_F(LocalServicesTest, AJournalStaysBoundedAndKeepsItsNewestEntries) {
    const fs::path folder = local.folder.path() / "journal";
    fs::create_directory(folder);
    Journal journal(folder / "test.jsonl", *clock);
    // This writes 200 entries of 10,000 characters, about 2 MB before any overhead.
    for (int i = 0; i < 200; ++i)
        journal.Append("Filler", std::string(10'000, 'x'));
    journal.Append("Last", 1);

    std::uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(folder))
        bytes += file.file_size();
    // The sum takes in each file of the folder, so entries moved to a second file would count
    // against the limit as well.
    EXPECT_LT(bytes, 2.1 * Journal::MAX_BYTES);
    EXPECT_THAT(journal.Read("Last"), ElementsAre(Json(1)));
}

TEST_F(LocalServicesTest, AndroidAnalyticsReachTheJournalWithCommonPropsButNoPushToken) {
    local.publisher.Initialize({}, 1, "key");
    Pellavance::Analytics& analytics = *local.publisher.analytics();
    // The common properties become a third element of the `AddEvent` entry, after the event's own.
    // The `TrackPurchase` entry below does not get them.
    analytics.SetCommonPropsCallback([] { return Json::MakeObject({{"level", 3}}); });
    analytics.AddEvent("taps", R"({"count":2})");
    // A quantity of 2 is not written to the entry; it shows up only as the warning checked below.
    analytics.TrackPurchase("gems", 2, "{}");
    analytics.SetPushToken("secret");
    local.publisher.library().resources[{"NoAds", "variant"}] = std::string("B");

    const Journal& journal = local.publisher.journal();
    EXPECT_EQ(journal.Read("Start").size(), 1);
    EXPECT_THAT(journal.Read("AddEvent"), ElementsAre(Json::Parse(R"(["taps", {"count": 2}, {"level": 3}])")));
    EXPECT_THAT(journal.Read("TrackPurchase"), ElementsAre(Json::Parse(R"(["gems", {}])")));
    EXPECT_THAT(log.warnings, ElementsAre(testing::EndsWith("Tracking a single purchase.")));
    // The call itself is recorded, but with an empty argument list, so the token never lands on
    // disk.
    EXPECT_THAT(journal.Read("SetPushToken"), ElementsAre(Json::MakeArray()));
    EXPECT_EQ(analytics.GetResourceAsString("NoAds", "variant", "A"), "B");
    // The resource holds the text "B", which is no integer, so the caller's default of 4 comes
    // back.
    EXPECT_EQ(analytics.GetResourceAsInt("NoAds", "variant", 4), 4);
}

} // namespace
