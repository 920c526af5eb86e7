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
    /// The same picture at half its size in pixels, rounded up, where its source holds one (empty otherwise).
    std::string halfPath;
    int halfWidth = 0, halfHeight = 0;

    std::optional<std::string> ReadPng() const { return source->Read(path); }
    /// The smallest picture of the sprite that is at least `width` by `height` pixels, or the whole one.
    std::optional<std::string> ReadPng(int width, int height) const {
        const bool half = !halfPath.empty() && width <= halfWidth && height <= halfHeight;
        return source->Read(half ? halfPath : path);
    }
};

/// A cheap handle; null stands for no sprite.
using Sprite = std::shared_ptr<const SpriteAsset>;
