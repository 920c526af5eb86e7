/*
 * Fixes glibc's mapping threshold at 256 KiB; with other C libraries it does nothing.
 */
#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int LARGE_BLOCK = 256 * 1024;

} // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}
