/*
 * Builds one index over a stack of asset sources and answers lookups from it. AddSource enters a
 * source's paths as soon as it is laid down, so a later source replaces the entries of an earlier
 * one and a lookup need not search the stack. Read and ReadJson go through Find, which turns to
 * the fallback set when this one has no entry; FindSprite does the same, while List stays within
 * this set. Apart from the sprite index, files are read only when asked for.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/reflect/Codec.h"

namespace {

const std::string SPRITE_INDEX = "sprites/index.json";

} // namespace

void Assets::AddSource(std::shared_ptr<const AssetSource> source) {
    for (const std::string& path : source->Paths()) {
        const std::string key = AsciiLower(path);
        m_files[key] = {source, path};
        // The last dot marks an extension only if no slash follows it: "ui/Icon.png" is entered as
        // "ui/icon.png" and as "ui/icon", while "v1.2/readme" gets a single key.
        if (const size_t dot = key.find_last_of("./"); dot != std::string::npos && key[dot] == '.')
            m_files[key.substr(0, dot)] = {source, path};
        if (path == SPRITE_INDEX)
            IndexSprites(source);
    }
    // A cached object may stem from a file that the new source has just replaced, so all of them
    // are dropped, and the raised revision tells holders of earlier results to look again.
    m_cache.clear();
    ++m_revision;
}

void Assets::IndexSprites(const std::shared_ptr<const AssetSource>& source) {
    // A JsonError ends the indexing at the entry that raised it. Sprites entered before it stay,
    // and AddSource goes on with the source's other files.
    try {
        const Json index = Json::Parse(source->Read(SPRITE_INDEX).value_or(""));
        for (const auto& [name, entry] : index.members()) {
            const Vec2 size{FromJson<float>(entry["width"]), FromJson<float>(entry["height"])};
            const Insets slice = entry["slice"].isNull() ? Insets{} : FromJson<Insets>(entry["slice"]);
            SpriteAsset sprite{name, size, slice, source, "sprites/" + name + ".png"};
            if (const Json& half = entry["half"]; !half.isNull()) {
                const auto halfSize = FromJson<std::vector<int>>(half);
                if (halfSize.size() != 2)
                    throw JsonError("a sprite's half size is its width and height");
                sprite.halfPath = "sprites/half/" + name + ".png";
                sprite.halfWidth = halfSize[0];
                sprite.halfHeight = halfSize[1];
            }
            m_sprites[AsciiLower(name)] = std::make_shared<SpriteAsset>(std::move(sprite));
        }
    } catch (const JsonError& error) {
        Log::Error("{}: {}", SPRITE_INDEX, error.what());
    }
}

const Assets::File* Assets::Find(std::string_view path) const {
    const File* file = Lookup(m_files, AsciiLower(path));
    return file || !m_fallback ? file : m_fallback->Find(path);
}

std::optional<std::string> Assets::Read(std::string_view path) const {
    const File* file = Find(path);
    return file ? file->source->Read(file->path) : std::nullopt;
}

std::optional<Json> Assets::ReadJson(std::string_view path) const {
    const auto text = Read(path);
    return text ? std::optional(Json::Parse(*text)) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    const std::string prefix = AsciiLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    // Keys without an extension are told apart by length: "ui/icon" is shorter than its path
    // "ui/icon.png", so each such file is listed once. The map has no order of its own, hence the
    // sort.
    for (const auto& [key, file] : m_files)
        if (key.size() == file.path.size() && key.starts_with(prefix))
            paths.push_back(file.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

Sprite Assets::FindSprite(std::string_view key) {
    // Binding a template looks up thousands of sprites, so the key is lowered into memory kept for the next.
    thread_local std::string lowered;
    lowered.assign(key);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The same lowered key is tried along the whole chain, so a set's own sprite hides one of that
    // name in its fallback.
    for (const Assets* assets = this; assets; assets = assets->m_fallback.get())
        if (const auto found = assets->m_sprites.find(lowered); found != assets->m_sprites.end() && found->second)
            return found->second;
    return nullptr;
}
