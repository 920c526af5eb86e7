#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/Object.h"

class IEffect;
class IEffectApplicator;

/// What an applicator is built from; it keeps the effect alive.
struct EffectApplication {
    std::shared_ptr<IEffect> effect;
    std::string id;
    int count = 1;
};

/// A boost as the configuration writes it. It changes nothing by itself: `EffectManager` asks it for an applicator.
/// Its value is its number times the application count.
class IEffect : public Object {
public:
    virtual std::shared_ptr<IEffectApplicator> GetApplicator(const EffectApplication& application) = 0;
    /// Nothing for an effect that only has to exist.
    virtual std::optional<double> GetValue(int applicationCount) const = 0;
    virtual std::string GetFormattedValue(int applicationCount) const = 0;
    virtual std::string GetLocalizedDescription(int applicationCount) const = 0;
    virtual std::shared_ptr<IEffect> Clone() const = 0;
};

using EffectList = std::vector<std::shared_ptr<IEffect>>;

/// An effect that others depend on: when it comes or goes, the live applicators of its target classes are applied
/// anew.
class IAdditiveEffect {
public:
    virtual ~IAdditiveEffect() = default;
    virtual std::vector<std::type_index> GetTargetTypes() const = 0;
};
