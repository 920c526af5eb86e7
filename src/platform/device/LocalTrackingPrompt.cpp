/*
 * Counts each request and posts its answer to the reply queue.
 */
#include "platform/device/LocalTrackingPrompt.h"

void LocalTrackingPrompt::Request(std::function<void(const std::string& answer)> onAnswer) {
    ++m_requests;
    // The answer is copied now, so changing it later does not affect a request already waiting.
    m_replies.Post(latencyFrames, [onAnswer = std::move(onAnswer), answer = answer] {
        if (onAnswer)
            onAnswer(answer);
    });
}
