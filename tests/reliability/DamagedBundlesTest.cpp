/*
 * Packs a small bundle manifest into a real zip, damages the archive's bytes or the manifest's
 * text, and checks what the readers return. Pack goes through a temporary folder but hands the
 * archive back as a string, so the byte damage is done to copies in memory. ZipArchive must give
 * the exact file or nothing; BundleManifest must refuse unreadable text, and an absurd manifest
 * that it accepts may not name a dependency it cannot find.
 */
#include "reliability/Damage.h"

#include <fstream>

#include "content/bundles/BundleManifest.h"
#include "content/bundles/ZipArchive.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

namespace {

// The first bundle depends on the second, so damage to the second's entry can leave a dependency
// without its bundle.
const std::string MANIFEST = R"({"bundles": [
    {"name": "text_data", "hash": "00000000000000000000000000000001", "dependencies": ["art"]},
    {"name": "art", "hash": "00000000000000000000000000000002", "dependencies": []}]})";

class DamagedBundlesTest : public testing::Test {
protected:
    DamagedBundlesTest() { Log::SetConsole(false); }

    std::string Pack(const std::string& manifest) const {
        // Each call overwrites the manifest and then the zip, so one test can pack many manifests
        // in turn.
        std::ofstream(m_folder.path() / BundleManifest::ASSET_NAME, std::ios::binary) << manifest;
        const std::string command = fmt::format("cd '{}' && python3 -m zipfile -c bundle.zip {}",
                                                m_folder.path().string(), BundleManifest::ASSET_NAME);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadWholeFile(m_folder.path() / "bundle.zip").value();
    }

private:
    TemporaryFolder m_folder;
};

TEST_F(DamagedBundlesTest, AnArchiveGivesItsFileWholeOrNotAtAll) {
    const auto read = [](const std::string& bytes) {
        const auto archive = ZipArchive::Open(bytes);
        return archive ? archive->Read(BundleManifest::ASSET_NAME) : std::nullopt;
    };
    const std::string sound = Pack(MANIFEST);
    ASSERT_EQ(read(sound), MANIFEST);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_EQ(read(sound.substr(0, at)), std::nullopt) << "cut at " << at;
        // A refusal passes through value_or; only changed contents fail. At the last byte, a
        // four-byte patch replaces one and lengthens the archive by three.
        for (const std::string& bytes : {std::string(1, '\0'), std::string(4, '\0'), std::string(4, '\xff')})
            EXPECT_EQ(read(std::string(sound).replace(at, bytes.size(), bytes)).value_or(MANIFEST), MANIFEST) << at;
    }
}

TEST_F(DamagedBundlesTest, AManifestIsRefusedOrNamesOnlyBundlesThatItHolds) {
    ASSERT_TRUE(BundleManifest::FromBundle(Pack(MANIFEST)));
    for (const Damage& damage : MakeUnreadable(MANIFEST))
        EXPECT_FALSE(BundleManifest::FromBundle(Pack(damage.text))) << damage.how;
    for (const Damage& damage : MakeAbsurd(MANIFEST))
        if (const auto manifest = BundleManifest::FromBundle(Pack(damage.text)))
            for (const BundleManifest::Bundle& bundle : manifest->bundles)
                for (const std::string& name : bundle.dependencies)
                    EXPECT_NE(manifest->Find(name), nullptr) << damage.how;
}

} // namespace
