#pragma once

#include <functional>
#include <string>

/// The system's prompt that asks the player for leave to track for personalized ads.
class ITrackingPrompt {
public:
    virtual ~ITrackingPrompt() = default;

    /// Shows the prompt and hands the player's answer to `onAnswer` on a later frame.
    virtual void Request(std::function<void(const std::string& answer)> onAnswer) = 0;
};
