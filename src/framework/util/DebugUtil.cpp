/*
 * Writes a node's components or the current call stack to the log as one message.
 */
#include "framework/util/DebugUtil.h"

#include <dlfcn.h>
#include <execinfo.h>

void DebugUtil::LogComponents(const Node* node) {
    if (!node)
        return Log::Warning("Cannot log components; the node is missing.");
    std::string text = "Node: " + node->name();
    int position = 0;
    for (const Component* component : node->components())
        text += fmt::format("\n{}: {}", ++position, component->className());
    Log::Info(text);
}

void DebugUtil::PrintCallStack() {
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    std::string text;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        // Zeroed, so a frame that dladdr cannot resolve has no name and prints its absolute
        // address.
        Dl_info info{};
        dladdr(frames[i], &info);
        // Subtracting the load address makes the offset the same in every run.
        const auto offset = reinterpret_cast<uintptr_t>(frames[i]) - reinterpret_cast<uintptr_t>(info.dli_fbase);
        text += (i > 1 ? " - " : "") + (info.dli_sname ? info.dli_sname : fmt::format("{:#x}", offset));
    }
    Log::Info(text);
}
