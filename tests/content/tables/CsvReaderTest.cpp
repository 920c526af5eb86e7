#include "content/tables/CsvReader.h"

#include <gtest/gtest.h>

TEST(CsvReader, CutsTheGamesDialectIntoCells) {
    using Table = std::vector<CsvReader::Record>;
    const std::pair<const char*, Table> cases[] = {
        {"a,b,\r\n\r\n\ta,,b", {{"a", "b"}, {"a", "", "b"}}},
        {" a , b\n  \n", {{" a ", " b"}, {"  "}}},
        {R"("x, ""y""",z)", {{R"(x, "y")", "z"}}},
        {R"(key,"")", {{"key", ""}}},
        {R"(dropped"kept",)", {{"kept"}}},
        {"\"a\nb\",\"c\r\nd\"\ne", {{"a\nb", "c\n\nd"}, {"e"}}},
        {R"(a\nb,"c\nd")", {{"a\nb", "c\nd"}}},
        {"\xEF\xBB\xBFk,天", {{"\xEF\xBB\xBFk", "天"}}},
        {"a\nb,\"never closed\nc", {{"a"}}},
    };
    for (const auto& [text, expected] : cases) {
        CsvReader reader(text);
        Table table;
        while (const auto record = reader.ReadRecord())
            table.push_back(*record);
        EXPECT_EQ(table, expected) << text;
    }
}
