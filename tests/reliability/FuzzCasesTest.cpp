#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "fuzz/Readers.h"

#include <gtest/gtest.h>

TEST(FuzzCases, NoReaderBreaksItsPromiseOnAKeptCase) {
    Log::SetConsole(false);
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
    for (const auto& [name, read] : readers) {
        const FolderSource cases(ProgramFolder() / "../../tests/fixtures/fuzz" / name);
        ASSERT_FALSE(cases.Paths().empty()) << name;
        for (const std::string& path : cases.Paths())
            EXPECT_NO_THROW(read(cases.Read(path).value())) << name << "/" << path;
    }
    Fuzz::EndGame();
}
