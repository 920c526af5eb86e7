#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Object.h"

/// A configured condition. A kind is a class under `BasePrerequisite` with a member table; it lives with its feature.
class IPrerequisite : public Object {
public:
    /// Cheap enough to ask each frame. Writes nothing, and fails with a warning when it is badly configured.
    virtual bool Check() const = 0;
    /// A sentence for the player.
    virtual std::string Localize() const = 0;
};

/// The `prereqs` of a configuration record. Entries may be null.
using Prerequisites = std::vector<std::shared_ptr<IPrerequisite>>;

/// Lets a developer force an outcome by writing the state behind it. Each answers whether it did.
class IValidatable {
public:
    virtual ~IValidatable() = default;

    virtual bool TryValidate() = 0;
    virtual bool TryInvalidate() = 0;
};
