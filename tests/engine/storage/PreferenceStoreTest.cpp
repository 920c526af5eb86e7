/*
 * Preferences are written through one store and read back through a second one on the same file,
 * so what is checked has been on disk. A disk that fails on demand and a file that is no database
 * cover the ways in which saving and opening go wrong.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/assets/AssetSource.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

struct PreferenceStoreTest : testing::Test {
    LogCapture log;
    TemporaryFolder folder;
    // Declared after folder, because members are initialised in order and this one uses it.
    const std::filesystem::path file = folder.path() / "preferences.db";
};

TEST_F(PreferenceStoreTest, KeepsWhatWasSavedWithItsKind) {
    // The length is given because the text holds a zero character, at which a plain conversion
    // would stop after 29 of the 34.
    const std::string awkward("'; DROP TABLE preferences; --\0tail", 34);
    {
        PreferenceStore store(file);
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 1);
    }
    const PreferenceStore store(file);
    EXPECT_THAT(store.GetKeys(), testing::UnorderedElementsAre("int", "float", "digits", "empty", awkward));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A string of digits is not converted: asked for as an int, it gives the fallback.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndMadeUpByTheNext) {
    FaultyDisk disk;
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        // Armed after the store is open, so that the fault hits the save.
        disk.FailAfter(0, FaultyDisk::Fault::DiskFull, FaultyDisk::Lasting::Once);
        EXPECT_FALSE(store.Save());
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("full")));
        EXPECT_TRUE(store.Save());

        const int flushes = disk.flushCount();
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(disk.flushCount(), flushes) << "nothing changed";
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, LeavesAnUnreadableFileAlone) {
    const std::string garbage(5000, 'x');
    std::ofstream(file) << garbage;
    // Braces, since PreferenceStore(file) as a statement would declare a variable named file.
    EXPECT_THROW(PreferenceStore{file}, StorageError);
    EXPECT_EQ(ReadWholeFile(file), garbage);
}

} // namespace
