#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the game's dialect of comma-separated values. It differs from the common one in three ways: a backslash and
/// an "n" stand for a line break, a trailing comma adds no empty cell, and blank lines are skipped.
class CsvReader {
public:
    using Record = std::vector<std::string>;

    /// The text must outlive the reader. Errors begin with `table`, the name of the file.
    CsvReader(std::string_view text, std::string_view table) : m_text(text), m_rest(text), m_table(table) {}

    /// The next record, never an empty one; nothing at the end of the table. A record that the end of the table cuts
    /// short is dropped after an error that names its line: one with a quoted cell that is never closed, or a last one
    /// that has no line break behind it and fewer than `cells` cells.
    std::optional<Record> ReadRecord(std::size_t cells = 0);

private:
    std::string ReadLine();
    std::optional<std::string> ReadQuotedCell(std::string& line, std::size_t& position);
    std::size_t LineAt(std::size_t offset) const;
    std::nullopt_t Fail(std::size_t offset, std::string_view problem);

    std::string_view m_text;
    std::string_view m_rest;
    std::string m_table;
    /// Where the last record, and the last line that was read, began.
    std::size_t m_recordStart = 0;
    std::size_t m_lineStart = 0;
    /// Whether the last line that was read ended with the text rather than with a line break.
    bool m_endedByText = false;
};
