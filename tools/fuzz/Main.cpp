/*
 * Hands each libFuzzer input to the reader that READER names.
 */
#include "engine/core/Log.h"
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetConsole(false);
    Fuzz::READER({reinterpret_cast<const char*>(data), size});
    return 0;
}
