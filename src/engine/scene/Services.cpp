/*
 * Holds services in the order they were put, finds one by the address of its `type_info`, and
 * releases them newest first; a replacement counts as newest.
 */
#include "engine/scene/Services.h"

#include <stdexcept>

#include "engine/core/Text.h"

Services::~Services() {
    while (!m_entries.empty()) {
        // Out of the list before it is released, so a destructor that searches here does not find
        // its own service.
        const auto last = std::move(m_entries.back());
        m_entries.pop_back();
    }
}

void Services::Put(const std::type_info& type, std::shared_ptr<void> service) {
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == &type; });
    m_entries.emplace_back(&type, std::move(service));
}

void* Services::Find(const std::type_info& type) const {
    for (const auto& [entryType, service] : m_entries)
        if (entryType == &type)
            return service.get();
    return nullptr;
}

void* Services::Get(const std::type_info& type) const {
    void* service = Find(type);
    if (!service)
        throw std::logic_error("the scene was given no " + ReadableName(type));
    return service;
}
