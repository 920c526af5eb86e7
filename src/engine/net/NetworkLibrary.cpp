/*
 * Loads the curl shared library at run time and collects its functions in a table of pointers. The
 * first use of either public function runs the load, and its outcome, a full table or an error
 * text, stays in a function-local static for the rest of the program. The table is handed out only
 * when all lookups succeeded, so a caller that holds it need not test single pointers. A failure
 * is kept too: later calls return it without another attempt.
 */
#include "engine/net/NetworkLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <optional>

namespace {

/// The name under which the system keeps the library of this interface.
constexpr const char* LIBRARY_NAME = "libcurl.so.4";

// Either `calls` is set and `error` is empty, or `calls` is empty and `error` says why.
struct Loaded {
    std::optional<NetworkLibrary> calls;
    std::string error;
};

// `Call` is deduced from the table's field, so the cast yields the signature that the curl header
// declares.
template <typename Call>
bool Find(void* library, const char* name, Call& call, std::string& error) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (!call)
        error = fmt::format("{} lacks {}", LIBRARY_NAME, name);
    return call != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // RTLD_NOW resolves the symbols here, so a missing dependency shows up as a load error and not
    // in the middle of a request. The handle is not closed, because the pointers must stay valid.
    void* library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // `dlerror` may return null, which must not reach the formatter as a text.
        const char* why = dlerror();
        loaded.error = fmt::format("cannot load {}: {}", LIBRARY_NAME, why ? why : "unknown");
        return loaded;
    }
    NetworkLibrary calls{};
    std::string& error = loaded.error;
    // The chain stops at the first name that is missing, so the error names that one.
    const bool found = Find(library, "curl_easy_init", calls.easyInit, error) &&
                       Find(library, "curl_easy_cleanup", calls.easyCleanup, error) &&
                       Find(library, "curl_easy_setopt", calls.easySetOption, error) &&
                       Find(library, "curl_easy_getinfo", calls.easyGetInfo, error) &&
                       Find(library, "curl_easy_escape", calls.easyEscape, error) &&
                       Find(library, "curl_easy_strerror", calls.easyError, error) &&
                       Find(library, "curl_free", calls.free, error) &&
                       Find(library, "curl_multi_init", calls.multiInit, error) &&
                       Find(library, "curl_multi_cleanup", calls.multiCleanup, error) &&
                       Find(library, "curl_multi_add_handle", calls.multiAdd, error) &&
                       Find(library, "curl_multi_remove_handle", calls.multiRemove, error) &&
                       Find(library, "curl_multi_perform", calls.multiPerform, error) &&
                       Find(library, "curl_multi_info_read", calls.multiInfoRead, error) &&
                       Find(library, "curl_multi_strerror", calls.multiError, error);
    if (found)
        loaded.calls = calls;
    return loaded;
}

const Loaded& Library() {
    static const Loaded loaded = Load();
    return loaded;
}

} // namespace

const NetworkLibrary* NetworkLibrary::Get() {
    const Loaded& loaded = Library();
    return loaded.calls ? &*loaded.calls : nullptr;
}

const std::string& NetworkLibrary::Error() {
    return Library().error;
}
