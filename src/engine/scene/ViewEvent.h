#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

/// A method of a component, as a template names it.
struct BoundHandler {
    Ref<Component> target;
    const Method* method = nullptr;
    /// Given in the template; when it is null the method gets the event's own value.
    Json argument;
};

/// An event that a template can tie to methods by name, such as a button's `onClick`.
template <class... Args>
class ViewEvent : public Event<Args...> {
public:
    void Bind(BoundHandler handler) {
        if (!handler.target)
            return;
        handler.target->Listen(*this, [handler](Args... args) {
            handler.method->call(*handler.target, handler.argument.isNull() ? ValueOf(args...) : handler.argument);
        });
        m_bound.push_back(std::move(handler));
    }

    const std::vector<BoundHandler>& boundHandlers() const { return m_bound; }

private:
    template <class... Values>
    static Json ValueOf(const Values&... values) {
        if constexpr (sizeof...(Values) == 1 && (std::is_convertible_v<Values, Json> && ...))
            return Json(values...);
        else
            return {};
    }

    std::vector<BoundHandler> m_bound;
};
