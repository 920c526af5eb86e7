#pragma once

#include "platform/ReplyQueue.h"
#include "platform/push/IPushMessaging.h"

/// Hands out a token that no server knows, and delivers the messages it is given.
class LocalPushMessaging : public IPushMessaging {
public:
    LocalPushMessaging(ReplyQueue& replies, std::string token) : m_replies(replies), m_token(std::move(token)) {}

    void CheckDependencies(std::function<void(const std::string&)> done) override;
    void SetListener(Listener listener) override;

    void Deliver(const std::string& sender);

    std::string status = AVAILABLE;
    int latencyFrames = 1;

private:
    ReplyQueue& m_replies;
    std::string m_token;
    Listener m_listener;
};
