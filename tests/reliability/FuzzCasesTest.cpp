/*
 * Replays the kept fuzz cases through the readers they belong to. A table pairs folder names with
 * readers: first each folder is checked to have a reader, then each reader is given the cases of
 * its folder, and an exception that escapes it fails the test.
 */
#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "fuzz/Readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

TEST(FuzzCases, NoReaderBreaksItsPromiseOnAKeptCase) {
    Log::SetConsole(false);
    // The name must equal the folder's exactly: "csv" replays what lies in fuzz/csv. A new row
    // needs a folder with at least one case.
    const std::pair<const char*, void (*)(std::string_view)> readers[] = {{"save", Fuzz::ReadSave},
                                                                          {"template", Fuzz::ReadTemplate},
                                                                          {"csv", Fuzz::ReadCsv},
                                                                          {"receipt", Fuzz::ReadReceipt},
                                                                          {"offerwall", Fuzz::ReadOfferWallCredit},
                                                                          {"inbox", Fuzz::ReadInbox},
                                                                          {"news", Fuzz::ReadNews},
                                                                          {"leaderboard", Fuzz::ReadLeaderboard},
                                                                          {"events", Fuzz::ReadEventTemplates},
                                                                          {"eventfiles", Fuzz::ReadEventFiles}};
    // Relative to the program, which must therefore lie two folders below the one that holds
    // tests.
    const std::filesystem::path folder = ProgramFolder() / "../../tests/fixtures/fuzz";
    // A folder of cases that no reader here replays would be kept for nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(std::ranges::any_of(readers, [&](const auto& reader) {
            return entry.path().filename() == reader.first;
        })) << entry.path().filename();
    for (const auto& [name, read] : readers) {
        const FolderSource cases(folder / name);
        // Without this, an empty listing would pass with nothing read.
        ASSERT_FALSE(cases.Paths().empty()) << name;
        // A case that throws does not stop the loop, so one run names every failing case.
        for (const std::string& path : cases.Paths())
            EXPECT_NO_THROW(read(cases.Read(path).value())) << name << "/" << path;
    }
    Fuzz::EndGame();
}
