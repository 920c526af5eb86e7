/*
 * Maps the files of several archives to virtual paths and reads them from their archive on demand.
 * The constructor fixes the mapping and reads the pictures once to build a sprite index, which
 * Paths and Read then present as if it were a real file. Nothing changes after construction, so
 * new bundles need a new source.
 */
#include "content/assets/BundleSource.h"

#include <set>

#include "content/assets/AssetManager.h"
#include "engine/core/Text.h"
#include "engine/reflect/Codec.h"

namespace {

const std::string SPRITE_FOLDER = "sprites/";
const std::string SPRITE_INDEX = "sprites/index.json";

std::string FolderFor(const std::string& path) {
    // The leading slash lets a "Views" folder at the root match "/views/" as well. Extensions are
    // tested first, so a picture under such a folder still goes to the sprites.
    const std::string lower = "/" + AsciiLower(path);
    if (lower.ends_with(".png"))
        return SPRITE_FOLDER;
    if (lower.ends_with(".wav") || lower.ends_with(".ogg"))
        return "sounds/";
    return lower.find("/views/") != std::string::npos ? "views/" : BundleSource::TEXT_FOLDER;
}

uint32_t BigEndian(std::string_view bytes) {
    uint32_t number = 0;
    // The bytes must be unsigned, or values from 0x80 up would be sign-extended over the higher
    // bits. The bytes 0, 0, 1, 0 give 256.
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

} // namespace

BundleSource::BundleSource(const std::vector<AssetBundleEntry>& bundles, Assets& builtIn) {
    std::set<std::string> keys;
    for (const AssetBundleEntry& bundle : bundles) {
        for (const std::string& path : bundle.assetBundle->paths()) {
            // The key has neither folder, extension nor case, so "a/Foo.png" and "b/foo.wav"
            // collide although their kinds differ.
            if (const std::string key = AssetManager::GetAssetName(path); !keys.insert(key).second) {
                Log::Error("Duplicate bundle asset found; {}", key);
                continue;
            }
            const std::filesystem::path name(path);
            const std::string folder = FolderFor(path);
            const File file{bundle.assetBundle, path};
            // The stem keeps its case while the extension is lowered: "UI/Shop.PNG" becomes
            // "sprites/Shop.png".
            m_files[folder + name.stem().string() + AsciiLower(name.extension().string())] = file;
            if (folder == SPRITE_FOLDER)
                IndexSprite(file, builtIn);
        }
    }
}

void BundleSource::IndexSprite(const File& file, Assets& builtIn) {
    // A PNG has an 8-byte signature, then 8 bytes of length and type for its first chunk, so the
    // width starts at byte 16 and the height at 20. Fewer than 24 bytes cannot hold both.
    constexpr size_t WIDTH_OFFSET = 16, HEIGHT_OFFSET = 20, NUMBER_BYTES = 4;
    const std::string png = file.archive->Read(file.path).value_or("");
    if (!png.starts_with("\x89PNG") || png.size() < HEIGHT_OFFSET + NUMBER_BYTES)
        return Log::Error("Cannot load bundle asset {}; it is not a picture.", file.path);

    const std::string name = std::filesystem::path(file.path).stem();
    Json& entry = m_spriteIndex.Set(name, {});
    entry.Set("width", BigEndian(png.substr(WIDTH_OFFSET, NUMBER_BYTES)));
    entry.Set("height", BigEndian(png.substr(HEIGHT_OFFSET, NUMBER_BYTES)));
    if (const Sprite original = builtIn.FindSprite(name))
        entry.Set("slice", ToJson(original->slice));
}

std::vector<std::string> BundleSource::Paths() const {
    std::vector<std::string> paths{SPRITE_INDEX};
    for (const auto& [path, file] : m_files)
        paths.push_back(path);
    return paths;
}

std::optional<std::string> BundleSource::Read(const std::string& path) const {
    if (path == SPRITE_INDEX)
        return m_spriteIndex.Dump();
    const File* file = Lookup(m_files, path);
    return file ? file->archive->Read(file->path) : std::nullopt;
}
