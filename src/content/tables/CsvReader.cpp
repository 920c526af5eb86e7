#include "content/tables/CsvReader.h"

#include <algorithm>

std::optional<CsvReader::Record> CsvReader::ReadRecord() {
    while (!m_rest.empty() && static_cast<unsigned char>(m_rest.front()) < ' ')
        m_rest.remove_prefix(1);
    if (m_rest.empty())
        return std::nullopt;

    Record record;
    std::string line = ReadLine();
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t stop = std::min(line.find_first_of(",\"", position), line.size());
        if (stop == line.size() || line[stop] == ',') {
            record.push_back(line.substr(position, stop - position));
            position = stop + 1;
            continue;
        }
        position = stop + 1;
        std::optional<std::string> cell = ReadQuotedCell(line, position);
        if (!cell)
            return std::nullopt;
        record.push_back(std::move(*cell));
    }
    return record;
}

std::string CsvReader::ReadLine() {
    const std::size_t length = std::min(m_rest.find_first_of("\r\n"), m_rest.size());
    std::string line(m_rest.substr(0, length));
    m_rest.remove_prefix(std::min(length + 1, m_rest.size()));
    for (std::size_t at = 0; (at = line.find("\\n", at)) != std::string::npos;)
        line.replace(at, 2, "\n");
    return line;
}

/// Starts behind the opening quote and stops at the next cell, which may be on a later line.
std::optional<std::string> CsvReader::ReadQuotedCell(std::string& line, std::size_t& position) {
    std::string cell;
    for (;;) {
        const std::size_t quote = line.find('"', position);
        cell.append(line, position, quote - position);
        if (quote == std::string::npos) {
            if (m_rest.empty())
                return std::nullopt;
            cell += '\n';
            line = ReadLine();
            position = 0;
        } else if (line[quote + 1] == '"') {
            cell += '"';
            position = quote + 2;
        } else {
            position = quote + (line[quote + 1] == ',' ? 2 : 1);
            return cell;
        }
    }
}
