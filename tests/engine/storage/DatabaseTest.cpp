#include "engine/storage/Database.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS amounts (value INTEGER)";

std::int64_t Sum(Database& database) {
    std::int64_t sum = 0;
    database.Query("SELECT total(value) FROM amounts", {}, [&](const Database::Row& row) { sum = row.Integer(0); });
    return sum;
}

// A run that ends without closing its file leaves what it committed in the log; the check of the next start must
// leave it there for the stores, where the last connection to close folds it into the file.
TEST(DatabaseTest, AConnectionThatLeavesTheLogHandsItOnWhole) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "save.db";
    const fs::path log = folder.path() / "save.db-wal";
    {
        Database killed(file, SCHEMA);
        killed.Transact([&] { killed.Execute("INSERT INTO amounts VALUES (?)", {std::int64_t{7}}); });
        killed.LeaveLogOnClose();
    }
    const auto logged = fs::file_size(log);
    ASSERT_GT(logged, 0u);
    {
        Database check(file, "");
        check.LeaveLogOnClose();
        check.Verify();
    }
    EXPECT_EQ(fs::file_size(log), logged);
    {
        Database store(file, SCHEMA);
        EXPECT_EQ(Sum(store), 7);
        store.Transact([&] { store.Execute("INSERT INTO amounts VALUES (?)", {std::int64_t{5}}); });
    }
    EXPECT_FALSE(fs::exists(log));
    Database reopened(file, "");
    EXPECT_EQ(Sum(reopened), 12);
}

} // namespace
