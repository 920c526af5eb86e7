#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetSource.h"
#include "engine/core/Geometry.h"

/// A picture whose pixels stay in their file until somebody draws it.
struct SpriteAsset {
    std::string name;
    /// In canvas units.
    Vec2 size;
    /// The borders that nine-slicing leaves unstretched.
    Insets slice;
    std::shared_ptr<const AssetSource> source;
    std::string path;

    std::optional<std::string> ReadPng() const { return source->Read(path); }
};

/// A cheap handle; null stands for no sprite.
using Sprite = std::shared_ptr<const SpriteAsset>;
