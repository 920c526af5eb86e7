#include "platform/ReplyQueue.h"

#include "engine/core/Log.h"

#include <utility>

void ReplyQueue::Update() {
    // A reply may post another, so the queue is settled before any of them runs.
    std::vector<std::function<void()>> due;
    for (Waiting& waiting : std::exchange(m_waiting, {})) {
        if (--waiting.framesLeft > 0)
            m_waiting.push_back(std::move(waiting));
        else
            due.push_back(std::move(waiting.reply));
    }
    for (const auto& reply : due)
        RunLogged(reply);
}
