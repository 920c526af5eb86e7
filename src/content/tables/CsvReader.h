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

    /// The text must outlive the reader.
    explicit CsvReader(std::string_view text) : m_rest(text) {}

    /// The next record, never an empty one; nothing at the end of the table or if a quote is never closed.
    std::optional<Record> ReadRecord();

private:
    std::string ReadLine();
    std::optional<std::string> ReadQuotedCell(std::string& line, std::size_t& position);

    std::string_view m_rest;
};
