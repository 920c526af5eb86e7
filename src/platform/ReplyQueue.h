#pragma once

#include <functional>
#include <vector>

/// Lets a stand-in answer on a later frame, as the service it stands for would.
class ReplyQueue {
public:
    /// Runs `reply` after that many frames, at least one. Replies due together run in the order they were posted.
    void Post(int frames, std::function<void()> reply) { m_waiting.push_back({frames, std::move(reply)}); }
    /// Called once a frame.
    void Update();

private:
    struct Waiting {
        int framesLeft;
        std::function<void()> reply;
    };

    std::vector<Waiting> m_waiting;
};
