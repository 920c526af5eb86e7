#pragma once

#include <string>

#include "engine/reflect/Object.h"

/// Base of the game's saved and configuration-derived records.
class BaseModel : public Object {
public:
    /// The class name and the record as indented JSON, for logs.
    std::string ToString() const;
};
