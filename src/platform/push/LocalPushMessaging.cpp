/*
 * Each request posts its answer to the reply queue for latencyFrames later. The status and the
 * listener are read when the reply runs, so a change made in between counts.
 */
#include "platform/push/LocalPushMessaging.h"

void LocalPushMessaging::CheckDependencies(std::function<void(const std::string&)> done) {
    m_replies.Post(latencyFrames, [this, done = std::move(done)] { done(status); });
}

void LocalPushMessaging::SetListener(Listener listener) {
    m_listener = std::move(listener);
    m_replies.Post(latencyFrames, [this] {
        if (m_listener.onTokenReceived)
            m_listener.onTokenReceived(m_token);
    });
}

void LocalPushMessaging::Deliver(const std::string& sender) {
    m_replies.Post(latencyFrames, [this, sender] {
        if (m_listener.onMessageReceived)
            m_listener.onMessageReceived(sender);
    });
}
