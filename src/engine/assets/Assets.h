#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Sprite.h"
#include "engine/json/Json.h"

/// Files by path, from a stack of sources. Case does not count in a path, and its extension may be left out.
/// Always held by `shared_ptr`.
class Assets : public std::enable_shared_from_this<Assets> {
public:
    /// What this set lacks is looked for in `fallback`.
    explicit Assets(std::shared_ptr<Assets> fallback = nullptr) : m_fallback(std::move(fallback)) {}

    /// Lays a source over those that came before.
    void AddSource(std::shared_ptr<const AssetSource> source);

    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    std::optional<std::string> Read(std::string_view path) const;
    /// Nothing for a missing file; throws `JsonError` for a broken one.
    std::optional<Json> ReadJson(std::string_view path) const;
    /// This set's own files under a folder ("" for all), with their paths as they are spelt, in order.
    std::vector<std::string> List(std::string_view folder) const;

    /// The picture "sprites/<key>.png" as its source's "sprites/index.json" describes it, or null.
    Sprite FindSprite(std::string_view key);
    /// Changes whenever a source is laid over this set or over one of its fallbacks, so that what was found in it
    /// may have to be found again.
    unsigned revision() const { return m_revision + (m_fallback ? m_fallback->revision() : 0); }

    /// What `load` answered when this key was first asked for with this type, unless that was null.
    template <class T, class Load>
    std::shared_ptr<T> Cached(const std::string& key, const Load& load) {
        if (const auto known = m_cache[typeid(T)].find(key); known != m_cache[typeid(T)].end())
            return std::static_pointer_cast<T>(known->second);
        std::shared_ptr<T> loaded = load();
        if (loaded)
            m_cache[typeid(T)][key] = std::const_pointer_cast<std::remove_const_t<T>>(loaded);
        return loaded;
    }

private:
    struct File {
        std::shared_ptr<const AssetSource> source;
        std::string path;
    };

    const File* Find(std::string_view path) const;
    void IndexSprites(const std::shared_ptr<const AssetSource>& source);

    std::shared_ptr<Assets> m_fallback;
    unsigned m_revision = 0;
    std::unordered_map<std::string, File> m_files;
    std::unordered_map<std::string, Sprite> m_sprites;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> m_cache;
};
