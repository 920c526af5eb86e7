#pragma once

#include <functional>
#include <string>

/// The push-messaging SDK, whose start-up the crash reporter shares. Calls back on the main thread.
class IPushMessaging {
public:
    static constexpr const char* AVAILABLE = "Available";

    struct Listener {
        std::function<void(const std::string& token)> onTokenReceived;
        std::function<void(const std::string& sender)> onMessageReceived;
    };

    virtual ~IPushMessaging() = default;

    /// Answers on a later frame with `AVAILABLE`, or with the name of what stands in the way.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    /// Replaces the listener, which is then told the device's token.
    virtual void SetListener(Listener listener) = 0;
};
