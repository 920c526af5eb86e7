/*
 * Gives tracked objects their lives through one table of slots and generations. The constructor
 * takes a free slot and notes its generation; Expire raises that generation, so each LifeId copied
 * from the object reads as dead, and then releases the slot for reuse.
 */
#include "engine/core/Tracked.h"

namespace {

struct Slots {
    std::vector<uint32_t> generations{0}; // slot 0 stands for nothing
    std::vector<uint32_t> unused;
};

Slots& AllSlots() {
    static auto* slots = new Slots; // outlives every static that holds a Ref
    return *slots;
}

} // namespace

void Connection::Cut() {
    // The destructor cuts again, so only the first cut may lower the count.
    if (m_event)
        --s_liveCount;
    m_event = nullptr;
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector can move its array, so the raw pointer that LifeId reads must be
        // renewed.
        LifeId::s_generations = slots.generations.data();
    }
    m_life.slot = slots.unused.back();
    m_life.generation = slots.generations[m_life.slot];
    slots.unused.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor comes here too, and a second pass would release the slot twice.
    if (!alive())
        return;
    StopListeningToAll();
    ++AllSlots().generations[m_life.slot];
    AllSlots().unused.push_back(m_life.slot);
}

void Tracked::Remember(std::weak_ptr<Connection> connection) {
    // Expired entries are swept only when the vector is full, which spares most calls the scan.
    if (m_connections.size() == m_connections.capacity())
        std::erase_if(m_connections, [](const auto& known) { return known.expired(); });
    m_connections.push_back(std::move(connection));
}

void Tracked::CutConnections(const void* event) {
    std::erase_if(m_connections, [event](const std::weak_ptr<Connection>& known) {
        const auto connection = known.lock();
        // A null event matches every connection.
        if (connection && (!event || connection->event() == event))
            connection->Cut();
        return !connection || !connection->connected();
    });
}
