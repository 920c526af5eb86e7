#pragma once

#include "engine/scene/Node.h"
#include "framework/config/JsonUtil.h"

/// Aids for a developer at work; the game itself calls none of them.
namespace DebugUtil {

void LogComponents(const Node* node);
/// The functions on the stack, innermost first. One that the program does not export shows as the offset that
/// llvm-symbolizer takes.
void PrintCallStack();

template <class T>
void LogObject(const T& record) {
    Log::Info(JsonUtil::SerializeObjectIndented(record));
}

} // namespace DebugUtil
