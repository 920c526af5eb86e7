/*
 * Packs content with the real tool, serves it from a local server and starts the whole game on it,
 * again and again on one data folder, to see which version it ends up playing with. A start learns
 * the current version from title data or from the pin file, fetches the manifest and the bundles
 * it lacks, and falls back on its cache when that fails. The tests disturb one of these steps at a
 * time, then compare the requests, the logged errors and the text "Season", which tells the
 * versions apart.
 */
#include <fstream>

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/game/GameManager.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/util/StringUtil.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/narrator/NarratorConfirmDialog.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

const std::string SPRING = "spring_20270301T000000Z";
const std::string SUMMER = "summer_20270601T000000Z";
const std::string PIN = "Android_current.info";
const std::string MANIFEST = "Android.zip";

void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string BuiltIn(const std::string& path) {
    return ReadWholeFile(ProgramFolder() / "assets" / path).value();
}

/// The whole game against a real server. A version's bundle "text_data" gives the text "Season" the version's name.
class ContentDownloadTest : public GameTest {
protected:
    ContentDownloadTest() {
        options.game.assetsFolder = overlay;
        // Doubled braces are how the format string writes single ones; only the innermost pair is
        // replaced, by the server's address.
        PatchConfig("environment", fmt::format(R"({{"EnableAssetBundles": true, "downloadUrls": {{"Android": "{}"}}}})",
                                               server.url()));
        Write(source / "art/Maypole.png", BuiltIn("sprites/Missing.png"));
        Write(source / "art/views/Fair.json", R"({"Image": {"sprite": "Maypole"}})");
        Write(source / "sounds/credits.txt", "None yet");
        // The two bundles depend on each other, so loading must cope with a cycle, and whoever
        // takes "text_data" gets "sounds" too. "art" stands apart.
        Write(source / "dependencies.json", R"({"text_data": ["sounds"], "sounds": ["text_data"]})");
        Publish(SPRING);
    }

    void SetTitleData(std::initializer_list<Json::Member> values) {
        Json titleData = Json::Parse(BuiltIn("data/backend/title_data.json"));
        for (const auto& [key, value] : values)
            titleData.Set(key, value);
        Write(overlay / "data/backend/title_data.json", titleData.Dump());
    }

    // Publishing also points the pin file at the new version. Only "text_data" differs between
    // versions, so an update has to fetch the manifest and that one bundle.
    void Publish(const std::string& version) {
        Write(source / "text_data/Localization.csv", BuiltIn("Localization.csv") + "Season," + version + "\n");
        const fs::path tool = ProgramFolder() / "../../tools/content/pack.py";
        // A failed ASSERT leaves only this helper, not the test that called it. The same holds for
        // Install and Answer.
        ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}' --version {} >/dev/null", tool.string(), source.string(),
                                          served.string(), version)
                                  .c_str()),
                  0);
    }

    /// Ends the game that runs, and starts it again on the same data folder.
    void Start() {
        // Requests of the previous run are dropped, so that a test sees only those of this start.
        server.TakeRequests();
        Launch();
    }

    /// A new account takes the data bundles alone, so it has everything after its second start.
    void Install() {
        Start();
        Start();
        ASSERT_TRUE(bundles().AreAllBundlesLoaded());
    }

    /// Gives the answer to the dialog that holds the start.
    void Answer(void (ConfirmDialog::*button)()) {
        ASSERT_FALSE(GameManager::IsReady());
        ConfirmDialog* dialog = game().scene().FindComponent<ConfirmDialog>();
        ASSERT_NE(dialog, nullptr);
        (dialog->*button)();
    }

    /// The version whose texts the game plays with.
    std::string Season() {
        // The start may still be downloading or loading, and the text is only meaningful once the
        // game is ready. Without downloaded content the key is unknown and comes back as
        // "<Season>".
        EXPECT_TRUE(game().WaitUntil(GameManager::IsReady));
        return LocalizationManager::instance().GetText("Season");
    }

    std::vector<fs::path> CachedFiles() const { return {fs::directory_iterator(data / "content"), {}}; }
    static AssetBundleManager& bundles() { return AssetBundleManager::instance(); }

    // Members are initialized in this order, and each builds on those before it: the paths need
    // the root, and the server needs the folder it serves.
    TemporaryFolder root;
    const fs::path source = root.path() / "source";
    const fs::path served = root.path() / "served";
    const fs::path overlay = root.path() / "overlay";
    const fs::path data = options.game.dataFolder;
    LoopbackServer server{served};
};

} // namespace

TEST_F(ContentDownloadTest, ANewAccountGetsTheDataFirstAndTheRestAtItsNextStart) {
    Start();
    EXPECT_EQ(Season(), SPRING);
    // "sounds" comes along as a dependency of "text_data"; "art" has to wait for the next start.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(MANIFEST, PIN, "sounds", "text_data"));
    EXPECT_FALSE(bundles().AreAllBundlesLoaded());

    Start();
    EXPECT_EQ(Season(), SPRING);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(MANIFEST, PIN, "art"));
    EXPECT_TRUE(bundles().AreAllBundlesLoaded());
    EXPECT_EQ(SpriteManager::instance().LoadSprite("Maypole")->name, "Maypole");
    EXPECT_EQ(PrefabManager::instance().GetPrefab("Fair").Check(), "");
    // One event for each start that downloaded something.
    EXPECT_EQ(PlayerEvents("player_downloaded_dlc").size(), 2);

    Start();
    // With everything cached, asking for the current version is all that is left to do.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(PIN));
}

TEST_F(ContentDownloadTest, StartsFromTheCacheWithTheServerGone) {
    Start();
    server.Stop();
    Start();
    // Cancelling gives up on the download and plays with what is there, here the cached version.
    // Accepting would try again.
    Answer(&ConfirmDialog::OnCancelButtonClick);
    EXPECT_EQ(Season(), SPRING);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Error requesting current DLC"), HasSubstr("DLCPinError")));
}

TEST_F(ContentDownloadTest, TheEnvironmentCanSpareAFirstSessionAndForbidThePinFile) {
    options.game.platform = Platform::IPhone;
    PatchConfig("environment", fmt::format(R"({{"DisableFirstSessionDLC": true, "DisableAutoDLC": true,
                                                "downloadUrls": {{"IOS": "{}"}}}})",
                                           server.url()));
    Start();
    // The first session is spared: no dialog holds the start, although nothing was downloaded.
    EXPECT_TRUE(GameManager::IsReady());
    EXPECT_THAT(log.errors, testing::IsEmpty());

    Start();
    Answer(&ConfirmDialog::OnCancelButtonClick);
    // At the second start the pin file is forbidden and title data names no version. With nothing
    // cached either, the game starts without the downloaded texts.
    EXPECT_EQ(Season(), "<Season>");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("DLCPinError")));
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(ContentDownloadTest, TitleDataNamesTheVersionAndThePlayerIsToldItsSize) {
    Install();
    Publish(SUMMER);
    PatchConfig("environment", R"({"Android": {"PromptDLCSize": true}})");
    // The key carries the application's version with underscores for dots, so 1.2.3 would give
    // DLC_Android_1_2_3.
    const std::string key =
        "DLC_Android_" + StringUtil::ReplaceAll(Vazorodo::SystemInfoHelper::bundleVersion(), ".", "_");
    // The entry for this very application version wins over the default, which still names the old
    // content.
    SetTitleData({{"DLC_Android_Default", SPRING}, {key, SUMMER}, {key + "_Size", "500000"}});
    Start();
    EXPECT_TRUE(bundles().IsNewDLCVersionAvailable());
    // The size is given in bytes and shown in megabytes, without a zero before the point.
    EXPECT_EQ(AssetBundleManager::GetDLCSize(), ".5");
    Answer(&ConfirmDialog::OnAcceptButtonClick);
    EXPECT_EQ(Season(), SUMMER);
    EXPECT_FALSE(bundles().IsNewDLCVersionAvailable());
    // Title data has named the version, so the pin file is not asked for.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(MANIFEST, "text_data"));
    // The manifest and three bundles: the old version's files were replaced, not kept beside the
    // new ones.
    EXPECT_EQ(CachedFiles().size(), 4);

    server.Stop();
    Start();
    // Title data still names the version that is now cached, so the start needs neither the server
    // nor an answer from the player.
    EXPECT_EQ(Season(), SUMMER);
    const std::string root = fmt::format("{}/{}/Android/", server.url(), SUMMER);
    EXPECT_EQ(bundles().GetManifestUrl(), root + MANIFEST);
    EXPECT_EQ(bundles().GetBundleUrl("art"), root + "art");
}

TEST_F(ContentDownloadTest, ACutConnectionIsTriedThreeTimesAndThenTheOldContentStays) {
    Install();
    Publish(SUMMER);
    // The update fails first at the manifest, and then at the bundle after the manifest has
    // arrived. Either way the old version stays whole, with no mixture of the two.
    for (const std::string& file : {MANIFEST, std::string("text_data")}) {
        server.CutConnection(file, 3);
        Start();
        EXPECT_EQ(Season(), SPRING) << file;
        EXPECT_EQ(bundles().cachedDLCVersion(), SPRING);
        EXPECT_TRUE(bundles().AreAllBundlesLoaded());
        EXPECT_THAT(log.TakeErrors(), Contains(LocalizationManager::instance().GetText("DLC_Not_Available")));
    }
    // Two cuts leave the third and last attempt to succeed, for the manifest and for the bundle
    // alike.
    server.CutConnection(MANIFEST, 2);
    server.CutConnection("text_data", 2);
    Start();
    EXPECT_EQ(Season(), SUMMER);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("2 remain"), HasSubstr("1 remain"),
                                              HasSubstr("text_data failed"), HasSubstr("text_data failed")));
}

TEST_F(ContentDownloadTest, ABundleWithTheWrongHashIsNeverCached) {
    Install();
    Publish(SUMMER);
    // The replacement is a proper archive, so only the comparison with the manifest's hash can
    // tell that it is the wrong one.
    fs::copy_file(served / SUMMER / "Android/art", served / SUMMER / "Android/text_data",
                  fs::copy_options::overwrite_existing);
    Start();
    EXPECT_EQ(Season(), SPRING);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("not the bundle that the manifest describes")));
    EXPECT_EQ(CachedFiles().size(), 4);
}

TEST_F(ContentDownloadTest, ADamagedCacheIsFetchedAgain) {
    Install();
    // A bundle is damaged first and the manifest next. Cached files carry a further part after the
    // name, hence the search by name and dot.
    for (const std::string name : {"art", "Android.zip"}) {
        for (const fs::path& file : CachedFiles())
            if (file.filename().string().starts_with(name + "."))
                Write(file, "PK rubbish");
        Start();
        EXPECT_EQ(Season(), SPRING);
        EXPECT_TRUE(bundles().AreAllBundlesLoaded()) << name;
        EXPECT_THAT(log.TakeWarnings(), Contains(testing::AllOf(HasSubstr(" " + name + " "), HasSubstr("damaged"))));
    }
}

TEST_F(ContentDownloadTest, ABundleNameCannotLeaveItsFolder) {
    Install();
    Publish(SUMMER);
    Write(root.path() / "forged/AssetBundleManifest.json",
          R"({"bundles": [{"name": "../escaped", "hash": "00000000000000000000000000000000"}]})");
    // The forged manifest takes the place of the published one. Changing into its folder first
    // keeps the path out of the archive, so the entry has its bare name.
    ASSERT_EQ(
        std::system(fmt::format("cd '{}' && python3 -m zipfile -c '{}' AssetBundleManifest.json",
                                (root.path() / "forged").string(), (served / SUMMER / "Android" / MANIFEST).string())
                        .c_str()),
        0);
    Start();
    EXPECT_EQ(Season(), SPRING);
    // No bundle is requested: one bad name makes the whole manifest unusable, and the cached
    // version is played.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(MANIFEST, PIN));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Unable to load AssetBundleManifest from Android.zip"));
}

TEST_F(ContentDownloadTest, AVersionThatLeavesItsFolderIsNoVersionAndThePlayerMayTryAgain) {
    Install();
    Write(served / "versions" / PIN, "../" + SUMMER);
    Start();
    // The version is rejected as soon as the pin file is read, before an address is built from it.
    EXPECT_THAT(server.TakeRequests(), ElementsAre(PIN));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("DLCPinError")));

    // Publishing rewrites the pin file while the dialog still holds the start, so the second
    // attempt finds a proper version.
    Publish(SUMMER);
    Answer(&ConfirmDialog::OnAcceptButtonClick);
    EXPECT_EQ(Season(), SUMMER);
}

TEST_F(ContentDownloadTest, ANewApplicationVersionDoesNotStartFromTheOldOnesContent) {
    Install();
    server.Stop();
    Launch([this] { local().activity.versionName = "9.0.0"; });
    // The cache was filled under another application version and is not used, even though the
    // server is gone and nothing else is to be had.
    Answer(&ConfirmDialog::OnCancelButtonClick);
    EXPECT_EQ(Season(), "<Season>");
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("client version: 9.0.0")));
}

TEST_F(ContentDownloadTest, TheManifestNamesEveryBundleOfItsVersionOnlyOnceItIsLoaded) {
    // "Art" differs from a real bundle only in case, which is enough for it not to be listed.
    const std::vector<std::pair<std::string, bool>> named = {
        {"art", true}, {"text_data", true}, {"Art", false}, {"music", false}};
    Start();
    ASSERT_EQ(Season(), SPRING);
    EXPECT_FALSE(bundles().AreAllBundlesLoaded()) << "a new account has the data bundles alone";
    EXPECT_TRUE(bundles().IsManifestLoaded());
    EXPECT_EQ(bundles().GetManifestBundleNames(), std::vector<std::string>({"art", "sounds", "text_data"}));
    for (const auto& [name, listed] : named)
        EXPECT_EQ(bundles().DoesManifestContainBundle(name), listed) << name;

    server.Stop();
    Launch([this] { local().activity.versionName = "9.0.0"; });
    Answer(&ConfirmDialog::OnCancelButtonClick);
    EXPECT_EQ(Season(), "<Season>");
    log.TakeErrors();
    EXPECT_FALSE(bundles().IsManifestLoaded());
    // Without a manifest there is no list at all, which is not the same as an empty one.
    EXPECT_EQ(bundles().GetManifestBundleNames(), std::nullopt);
    EXPECT_THAT(log.TakeWarnings(), Contains("Manifest is not loaded."));
    for (const auto& [name, listed] : named)
        EXPECT_FALSE(bundles().DoesManifestContainBundle(name)) << name;
}

TEST_F(ContentDownloadTest, ANearlyFullDeviceIsMentionedOnceAndTheDownloadGoesOn) {
    // Three cuts use up all attempts at "text_data", so the check for space has several chances to
    // speak up.
    server.CutConnection("text_data", 3);
    Launch([this] { local().activity.bytesAvailable = 100'000'000; });
    // Waits for the failure as well as for the game, since either may come first.
    game().WaitUntil([this] { return !log.errors.empty() && GameManager::IsReady(); });
    EXPECT_THAT(server.TakeRequests(), Contains("text_data").Times(3));
    // Inactive objects are included, so a dialog that was closed but kept is counted too.
    EXPECT_EQ(game().scene().root().GetComponentsInChildren<NarratorConfirmDialog>(Include::Inactive).size(), 1);
    log.TakeErrors();
}

TEST_F(ContentDownloadTest, TheGateOpensOnceItsConditionsPass) {
    Json session = Json::Parse(BuiltIn("data/config/SessionConfig.json"));
    session.Set("fullDLCGatePrereqs", Json::Parse(R"([{"$type": "FlagPrerequisite", "key": "Ready", "value": true}])"));
    // The changed config travels inside the bundle, so the gate's condition takes effect only if
    // downloaded configs replace the built-in ones.
    Write(source / "text_data/SessionConfig.json", session.Dump());
    Publish(SUMMER);
    Start();
    bundles().OnPostLevelUpEvent();
    // The flag is not set yet, so this level-up leaves the counter alone. The next one, with the
    // flag set, brings it to 2.
    EXPECT_EQ(bundles().GetDLCGateCounter(), 0);
    UserManager::instance().SetFlag("Ready", true);
    bundles().OnPostLevelUpEvent();
    EXPECT_EQ(bundles().GetDLCGateCounter(), 2);
}
