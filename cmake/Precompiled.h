// What nearly every source file includes, compiled once.
#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

// Calls that must never be made. Warnings are errors, so each one fails the build.
extern "C" {
__attribute__((deprecated("draw from the scene's Random, so that a run repeats"))) int rand() noexcept;
__attribute__((deprecated("the generator is seeded at the top"))) void srand(unsigned) noexcept;
__attribute__((deprecated("ask the scene's Clock"))) time_t time(time_t*) noexcept;
__attribute__((deprecated("never run anything through a shell"))) int system(const char*);
}
