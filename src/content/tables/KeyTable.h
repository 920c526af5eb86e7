#pragma once

#include <map>
#include <string>
#include <string_view>

/// Maps the keys that features build ("WorkerIcon_Ann") to the names of assets. Its file has two cells to a record
/// and no header.
class KeyTable {
public:
    /// `table` is the name of the file; warnings also call it "Duplicate key in FILE file", "reading ROW config".
    KeyTable(std::string_view table, std::string_view fileWord, std::string_view rowWord)
        : m_table(table), m_fileWord(fileWord), m_rowWord(rowWord) {}

    /// Replaces the keys, unless the first record is missing or does not have two cells.
    void LoadCSV(std::string_view csv);
    const std::string* Find(std::string_view key) const;

private:
    std::string m_table;
    std::string m_fileWord;
    std::string m_rowWord;
    std::map<std::string, std::string, std::less<>> m_namesByKey;
};
