#include "platform/Journal.h"

void Journal::Append(std::string_view kind, Json data) {
    if (!m_stream.is_open())
        m_stream.open(m_file, std::ios::app | std::ios::ate);

    Json entry = Json::MakeObject({{"time", static_cast<std::int64_t>(m_clock.UnixTime())}, {"kind", kind}});
    if (!data.isNull())
        entry.Set("data", std::move(data));
    m_stream << entry.Dump() << std::endl;

    // A closed stream is opened again by the next entry, which is also how it recovers from a failure.
    if (!m_stream) {
        m_stream.close();
    } else if (m_stream.tellp() >= MAX_BYTES) {
        m_stream.close();
        std::error_code ignored;
        std::filesystem::rename(m_file, m_file.string() + ".1", ignored);
    }
}

std::vector<Json> Journal::Read(std::string_view kind) const {
    std::vector<Json> entries;
    std::ifstream stream(m_file);
    for (std::string line; std::getline(stream, line);) {
        try {
            if (const Json entry = Json::Parse(line); entry["kind"].StringOr() == kind)
                entries.push_back(entry["data"]);
        } catch (const JsonError&) {
            // A line that a crash cut short.
        }
    }
    return entries;
}
