/*
 * Answers native calls locally. A method name loses its prefixes, then names starting with "Get"
 * are answered from the session id and the resources table, and the rest are journalled, except
 * for common property updates.
 */
#include "platform/publisher/LocalPublisherLibrary.h"

using Pellavance::NativeArguments;
using Pellavance::NativeValue;

namespace {

// Strips both prefixes in this order, so "DezoruzazuZEDAddIAPTransaction" gives
// "AddIAPTransaction". The result points into the caller's text and must not outlive it.
std::string_view WithoutPrefix(std::string_view method) {
    for (const std::string_view prefix : {"DezoruzazuZED", "Analytics"})
        if (method.starts_with(prefix))
            method.remove_prefix(prefix.size());
    return method;
}

/// Maps arrive as JSON text, and read better in the journal as what they are.
Json ToJournalValue(const std::string& text) {
    try {
        return text.starts_with('{') ? Json::Parse(text) : Json(text);
    } catch (const JsonError&) {
        // Text that opens with a brace but does not parse is kept as plain text.
        return text;
    }
}

// An empty value or an activity pointer is recorded as an empty Json, which keeps the later
// arguments in their positions.
template <class Value>
Json ToJournalValue(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>)
        return value;
    else
        return {};
}

} // namespace

LocalPublisherLibrary::LocalPublisherLibrary(Journal& journal, IAndroidActivity& activity, std::string sessionId)
    : m_journal(journal), m_activity(activity), m_sessionId(std::move(sessionId)) {}

NativeValue LocalPublisherLibrary::Call(const std::string& method, const NativeArguments& arguments) {
    const std::string_view operation = WithoutPrefix(method);
    if (operation.starts_with("Get"))
        return Query(operation, arguments);
    // Every event carries the common properties already.
    if (operation == "UpdateCommonProps")
        return {};

    Json recorded = Json::MakeArray();
    // A push token's call is recorded without its argument, so the token stays out of the journal.
    if (operation != "SetPushToken")
        for (const NativeValue& argument : arguments)
            recorded.Add(std::visit([](const auto& value) { return ToJournalValue(value); }, argument));
    m_journal.Append(operation, std::move(recorded));
    return {};
}

NativeValue LocalPublisherLibrary::Query(std::string_view operation, const NativeArguments& arguments) const {
    if (operation == "GetAutoStringProperty" && std::get<std::string>(arguments.at(0)) == "session_id")
        return m_sessionId;
    if (!operation.starts_with("GetResourceAs"))
        return {};

    const NativeValue& fallback = arguments.at(2);
    const auto resource = resources.find({std::get<std::string>(arguments[0]), std::get<std::string>(arguments[1])});
    // A resource counts only if its type matches the fallback's: a stored int with a float
    // fallback gives the fallback.
    return resource != resources.end() && resource->second.index() == fallback.index() ? resource->second : fallback;
}
