#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Names one life of one tracked object: a slot, and the generation that the slot had when the object took it.
struct LifeId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool alive() const { return slot != 0 && s_generations[slot] == generation; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    static inline uint32_t* s_generations = nullptr;
};

/// One listener's tie to one event.
class Connection {
public:
    explicit Connection(const void* event) : m_event(event) { ++s_liveCount; }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Cut(); }

    /// The number of uncut connections in the process.
    static int liveCount() { return s_liveCount; }

    const void* event() const { return m_event; }
    bool connected() const { return m_event != nullptr; }
    void Cut();

private:
    static inline int s_liveCount = 0;
    const void* m_event;
};

/// An object whose end others can notice: a `Ref` to it reads as null, and its listeners and callbacks fall silent.
/// Nodes and components are tracked; any other class may derive from this. A copy has a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeId lifeId() const { return m_life; }
    bool alive() const { return m_life.alive(); }

    /// Joins an event with a method of this object or any callable, which takes the event's arguments or none.
    template <class EventType, class Handler>
    void Listen(EventType& event, Handler handler) {
        if (alive())
            Remember(event.Connect(Bound(std::move(handler))));
    }

    /// Leaves the event, however often it was joined.
    template <class EventType>
    void StopListening(const EventType& event) {
        CutConnections(event.id());
    }
    void StopListeningToAll() { CutConnections(nullptr); }

    /// Makes a method or callable into a callback that does nothing once this object is gone.
    template <class Handler>
    auto Guard(Handler handler) {
        return [life = m_life, call = Bound(std::move(handler))]<class... Args>(Args&&... args) mutable
            requires std::is_invocable_v<decltype(Bound(std::declval<Handler>()))&, Args...>
        {
            if (life.alive())
                call(std::forward<Args>(args)...);
        };
    }

protected:
    /// Ends this object's life ahead of its destructor.
    void Expire();

private:
    template <class Callable>
    Callable Bound(Callable callable) {
        return callable;
    }
    template <class Method, class Self>
    auto Bound(Method Self::* method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    void Remember(std::weak_ptr<Connection> connection);
    void CutConnections(const void* event);

    LifeId m_life;
    std::vector<std::weak_ptr<Connection>> m_connections;
};
