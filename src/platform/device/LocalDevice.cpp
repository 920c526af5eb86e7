/*
 * Lets a desktop computer pass for the game's device. `DescribeThisComputer` gathers the
 * description that a `LocalDevice` is built with, and `OpenWithDesktop` has the signature of its
 * opener. `OpenUrl` checks an address's scheme, remembers the address and only then hands it on.
 */
#include "platform/device/LocalDevice.h"

#include "engine/core/Log.h"
#include "platform/Digest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fmt/core.h>
#include <random>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The first variable that is set and not empty decides alone, in the order in which POSIX ranks
// them. With LC_ALL "fr_FR" and LANG "de_DE" the result is English, not German.
std::string SystemLanguage() {
    constexpr std::pair<std::string_view, const char*> LANGUAGES[] = {{"de", "German"},
                                                                      {"zh_TW", "ChineseTraditional"},
                                                                      {"zh_HK", "ChineseTraditional"},
                                                                      {"zh", "ChineseSimplified"}};

    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale)
            continue;
        // The first matching prefix wins, so "zh_TW" and "zh_HK" must stand before the plain "zh",
        // which would match them as well.
        for (const auto& [prefix, language] : LANGUAGES)
            if (std::string_view(locale).starts_with(prefix))
                return language;
        break;
    }
    return "English";
}

bool HasWebOrStoreScheme(const std::string& url) {
    constexpr std::array SCHEMES = {"https://", "http://", "market://", "itms-apps://"};
    return std::ranges::any_of(
        SCHEMES, [&](const char* scheme) { return strncasecmp(url.c_str(), scheme, std::strlen(scheme)) == 0; });
}

} // namespace

DeviceInfo DescribeThisComputer(Platform platform) {
    // Zeroed first, so the names read as empty strings if `uname` fails.
    utsname system{};
    uname(&system);
    // The identifier is half of the host name's digest, so it stays the same between runs until
    // the computer is renamed. The memory is pages times page size, shifted down to megabytes:
    // 4194304 pages of 4096 bytes give 16384.
    return {
        .platform = platform,
        .model = fmt::format("PC ({})", system.machine),
        .type = "Desktop",
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .uniqueIdentifier = Sha256Hex(system.nodename).substr(0, 32),
        .systemLanguage = SystemLanguage(),
        .systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20),
    };
}

void OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    // The argument array takes pointers to mutable characters, hence the copies. No shell is
    // involved, so the address arrives as one argument whatever characters it has.
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error is the return value, not `errno`. On success the child has to be waited for, or it
    // would remain as a zombie after it ends.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open {}; {}: {}", url, program, std::strerror(error));
        return;
    }
    // The opener may live as long as the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string LocalDevice::NewGuid() {
    std::random_device entropy;
    // The fixed 4 and 8 mark a random UUID of version 4 and its variant; the other 30 digits are
    // drawn.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x')
            digit = "0123456789abcdef"[entropy() % 16];
    return guid;
}

void LocalDevice::OpenUrl(const std::string& url) {
    if (!HasWebOrStoreScheme(url)) {
        Log::Warning("Cannot open \"{}\"; it is not a web or store address.", url);
        return;
    }
    // Set before the opener runs and also without one. A refused address leaves the previous one
    // in place.
    m_lastOpenedUrl = url;
    if (m_opener)
        m_opener(url);
}
