/*
 * Splits a table into records, one ReadRecord call at a time. m_rest is the part of m_text not yet
 * read, and ReadLine takes lines off its front. A quoted cell may pull in further lines, so a
 * record can span several. Any failure empties m_rest, which ends the reading for good.
 */
#include "content/tables/CsvReader.h"

#include <algorithm>

#include "engine/core/Log.h"

std::optional<CsvReader::Record> CsvReader::ReadRecord(std::size_t cells) {
    // The cast keeps bytes of UTF-8 text, negative in a signed char, from being skipped as control
    // characters.
    while (!m_rest.empty() && static_cast<unsigned char>(m_rest.front()) < ' ')
        m_rest.remove_prefix(1);
    if (m_rest.empty())
        return std::nullopt;

    m_recordStart = m_text.size() - m_rest.size();
    Record record;
    std::string line = ReadLine();
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t stop = std::min(line.find_first_of(",\"", position), line.size());
        if (stop == line.size() || line[stop] == ',') {
            record.push_back(line.substr(position, stop - position));
            // For "a,,b" this yields an empty middle cell; for "a," the position reaches the end
            // and the loop stops.
            position = stop + 1;
            continue;
        }
        position = stop + 1;
        std::optional<std::string> cell = ReadQuotedCell(line, position);
        if (!cell)
            return std::nullopt;
        record.push_back(std::move(*cell));
    }
    // Only a last line without a line break can have been cut off, so a short row elsewhere passes
    // and is left to the caller.
    if (m_endedByText && record.size() < cells)
        return Fail(m_recordStart, fmt::format("the last row is cut short, with {} of {} cells", record.size(), cells));
    return record;
}

std::string CsvReader::ReadLine() {
    m_lineStart = m_text.size() - m_rest.size();
    const std::size_t length = std::min(m_rest.find_first_of("\r\n"), m_rest.size());
    m_endedByText = length == m_rest.size();
    std::string line(m_rest.substr(0, length));
    m_rest.remove_prefix(std::min(length + 1, m_rest.size()));
    for (std::size_t at = 0; (at = line.find("\\n", at)) != std::string::npos;)
        line.replace(at, 2, "\n");
    return line;
}

/// Starts behind the opening quote and stops at the next cell, which may be on a later line.
std::optional<std::string> CsvReader::ReadQuotedCell(std::string& line, std::size_t& position) {
    const std::size_t opened = m_lineStart;
    std::string cell;
    for (;;) {
        const std::size_t quote = line.find('"', position);
        // Without a quote the count is huge, and append stops at the end of the line.
        cell.append(line, position, quote - position);
        if (quote == std::string::npos) {
            if (m_rest.empty())
                return Fail(opened, "the quoted cell is not closed");
            cell += '\n';
            line = ReadLine();
            position = 0;
        } else if (line[quote + 1] == '"') {
            cell += '"';
            position = quote + 2;
        } else {
            // Steps over the comma too, or the next round would read an empty cell there.
            position = quote + (line[quote + 1] == ',' ? 2 : 1);
            return cell;
        }
    }
}

std::size_t CsvReader::LineAt(std::size_t offset) const {
    return 1 + std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
}

std::nullopt_t CsvReader::Fail(std::size_t offset, std::string_view problem) {
    Log::Error("{}, line {}: {}", m_table, LineAt(offset), problem);
    m_rest = {};
    return std::nullopt;
}
