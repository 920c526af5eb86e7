/*
 * Fixes how CSV text is cut into records and cells, and what becomes of text that stops in the
 * middle of a row. Records are read until the reader gives none, and a log capture shows whether a
 * cut was reported.
 */
#include "content/tables/CsvReader.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Table = std::vector<CsvReader::Record>;

// The second argument is the width a full row should have; with 0 a short last row goes
// unreported.
Table ReadAll(const char* text, std::size_t cells = 0) {
    CsvReader reader(text, "T.csv");
    Table table;
    while (const auto record = reader.ReadRecord(cells))
        table.push_back(*record);
    return table;
}

} // namespace

TEST(CsvReader, CutsTheGamesDialectIntoCells) {
    // A trailing comma adds no cell, and empty lines and a leading tab are dropped, but spaces
    // count as content. Text before an opening quote is lost, a carriage return inside quotes
    // turns into a line feed, a written backslash and n become a line break, and a byte order mark
    // stays in the first cell.
    const std::pair<const char*, Table> cases[] = {
        {"a,b,\r\n\r\n\ta,,b", {{"a", "b"}, {"a", "", "b"}}},
        {" a , b\n  \n", {{" a ", " b"}, {"  "}}},
        {R"("x, ""y""",z)", {{R"(x, "y")", "z"}}},
        {R"(key,"")", {{"key", ""}}},
        {R"(dropped"kept",)", {{"kept"}}},
        {"\"a\nb\",\"c\r\nd\"\ne", {{"a\nb", "c\n\nd"}, {"e"}}},
        {R"(a\nb,"c\nd")", {{"a\nb", "c\nd"}}},
        {"\xEF\xBB\xBFk,天", {{"\xEF\xBB\xBFk", "天"}}},
    };
    LogCapture log;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadAll(text), expected) << text;
    EXPECT_TRUE(log.errors.empty());
}

TEST(CsvReader, ATableCutShortKeepsItsWholeRowsAndNamesTheLineOfTheCut) {
    struct Case {
        const char* text;
        Table kept;
        const char* error;
    };
    const Case cases[] = {
        {"k,a,b\nx,1,2\ny,\"never closed\nz,3,4\n",
         {{"k", "a", "b"}, {"x", "1", "2"}},
         "T.csv, line 3: the quoted cell is not closed"},
        {"k,a,b\n\"x\ny\",\"1\n2,3", {{"k", "a", "b"}}, "T.csv, line 3: the quoted cell is not closed"},
        {"k,a,b\nx,1,2\r\n\r\ny,1",
         {{"k", "a", "b"}, {"x", "1", "2"}},
         "T.csv, line 4: the last row is cut short, with 2 of 3 cells"},
        {"k,a,b\nx,1,2\ny,\"1", {{"k", "a", "b"}, {"x", "1", "2"}}, "T.csv, line 3: the quoted cell is not closed"},
        {"k,a,b\nx,\"1\n\",", {{"k", "a", "b"}}, "T.csv, line 2: the last row is cut short, with 2 of 3 cells"},
        // Only the last row can tell that it was cut.
        {"k,a,b\nx,1\ny,1,2", {{"k", "a", "b"}, {"x", "1"}, {"y", "1", "2"}}, nullptr},
        {"k,a,b\nx,1\n", {{"k", "a", "b"}, {"x", "1"}}, nullptr},
    };
    for (const Case& cut : cases) {
        LogCapture log;
        EXPECT_EQ(ReadAll(cut.text, 3), cut.kept) << cut.text;
        EXPECT_EQ(log.errors, cut.error ? std::vector<std::string>{cut.error} : std::vector<std::string>{}) << cut.text;
    }
}
