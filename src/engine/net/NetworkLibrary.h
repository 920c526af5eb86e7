#pragma once

#include <curl/curl.h>

#include <string>

/// The calls of the network library that the requests make. The library, and the TLS and other libraries that it
/// brings, is loaded by the first request rather than with the program, so that a start that makes no request does
/// not wait for them.
struct NetworkLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_escape) easyEscape;
    decltype(&curl_easy_strerror) easyError;
    decltype(&curl_free) free;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiError;

    /// Loads the library on the first call and keeps it for the program's life. Null where it or one of its calls
    /// cannot be found; `Error` then tells why.
    static const NetworkLibrary* Get();
    static const std::string& Error();
};
