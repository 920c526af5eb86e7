#pragma once

#include "platform/ReplyQueue.h"
#include "platform/device/ITrackingPrompt.h"

/// Answers the tracking prompt as the player would, with the answer it is given.
class LocalTrackingPrompt : public ITrackingPrompt {
public:
    static constexpr const char* AUTHORIZED = "Authorized";
    static constexpr const char* DENIED = "Denied";

    explicit LocalTrackingPrompt(ReplyQueue& replies) : m_replies(replies) {}

    void Request(std::function<void(const std::string& answer)> onAnswer) override;

    std::string answer = AUTHORIZED;
    int latencyFrames = 20;
    /// How often the prompt was shown.
    int requests() const { return m_requests; }

private:
    ReplyQueue& m_replies;
    int m_requests = 0;
};
