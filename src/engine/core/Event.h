#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Tracked.h"

/// Calls its listeners in the order in which they joined, which they do with `Tracked::Listen`. While it is being
/// raised they may join (and are called from the next raise on), leave, die, raise it again or destroy it.
/// A copy has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Clear(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> listeners = m_listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners)
            if (listener->connected())
                RunLogged([&] { listener->handler(args...); });
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Drops every listener.
    void Clear() {
        if (m_listeners)
            for (const auto& listener : *m_listeners)
                listener->Cut();
        m_listeners.reset();
    }

private:
    friend class Tracked;

    struct Listener : Connection {
        using Connection::Connection;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    const void* id() const { return this; }

    template <class Handler>
    std::weak_ptr<Connection> Connect(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>)
            return Add(std::move(handler));
        else
            return Add([handler = std::move(handler)](Args...) mutable { handler(); });
    }

    std::weak_ptr<Connection> Add(std::function<void(Args...)> handler) {
        // A raise in progress holds the list, and goes on with it undisturbed.
        if (m_listeners.use_count() != 1)
            m_listeners = m_listeners ? std::make_shared<List>(*m_listeners) : std::make_shared<List>();
        std::erase_if(*m_listeners, [](const auto& listener) { return !listener->connected(); });
        m_listeners->push_back(std::make_shared<Listener>(id()));
        m_listeners->back()->handler = std::move(handler);
        return m_listeners->back();
    }

    std::shared_ptr<List> m_listeners;
};

using Action = std::function<void()>;
