#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Collections.h"
#include "engine/core/Event.h"

/// What the layers below the services hand to the remote log, which hears it and sends it on: the player's last
/// steps, and errors worth a record of their own.
namespace RemoteLog {

using Fields = StringMap<std::string>;

/// A step of the player's, kept to go with the errors that follow.
inline Event<std::string_view> breadcrumbEvent;
/// An error's name, its place in the code and its fields.
inline Event<std::string_view, std::string_view, const Fields&> errorEvent;

/// The place of the call, which is what a record has for a stack trace.
std::string StackTrace(std::source_location where = std::source_location::current());

inline void AddBreadcrumb(std::string_view breadcrumb) {
    breadcrumbEvent(breadcrumb);
}

inline void SendError(std::string_view message, const Fields& fields,
                      std::source_location where = std::source_location::current()) {
    errorEvent(message, StackTrace(where), fields);
}

} // namespace RemoteLog
