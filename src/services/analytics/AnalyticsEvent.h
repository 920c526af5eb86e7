#pragma once

#include "engine/json/Json.h"

namespace Vazorodo {

/// A collection name and a flat map of fields.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string table, Json fields = Json::MakeObject())
        : tableName(std::move(table)), data(std::move(fields)) {}
    virtual ~AnalyticsEvent() = default;

    /// Adds the record's own fields; called when the event is tracked.
    virtual void PackData() {}
    /// A key that is present keeps its value, with a warning.
    void AddData(std::string_view key, Json value);

    std::string tableName;
    Json data;
};

} // namespace Vazorodo
