#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

/// What the game is handed at the top: the clock, the random generator, the assets and the outside services, each
/// under its interface. They are destroyed in the reverse of the order in which they came.
class Services {
public:
    Services() = default;
    Services(const Services&) = default;
    Services(Services&&) = default;
    Services& operator=(const Services&) = default;
    ~Services();

    /// Adds a service, or replaces the one of that interface: `services.Provide<IBackend>(backend)`.
    template <class Interface>
    Interface& Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
        Interface& provided = *service;
        Put(typeid(Interface), std::move(service));
        return provided;
    }

    template <class Interface>
    Interface* Find() const {
        return static_cast<Interface*>(Find(typeid(Interface)));
    }

    /// Throws when there is none.
    template <class Interface>
    Interface& Get() const {
        return *static_cast<Interface*>(Get(typeid(Interface)));
    }

private:
    void Put(const std::type_info& type, std::shared_ptr<void> service);
    void* Find(const std::type_info& type) const;
    void* Get(const std::type_info& type) const;

    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> m_entries;
};
