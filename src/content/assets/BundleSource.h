#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/bundles/AssetBundleEntry.h"
#include "engine/assets/Assets.h"

/// Presents the files of downloaded bundles in the layout of the built-in assets, so that the engine reads both
/// alike. A file's name is its key; its kind decides where it appears:
///
///     *.png -> sprites/      *.wav, *.ogg -> sounds/      under a folder "views" -> views/      else -> text/
class BundleSource : public AssetSource {
public:
    static constexpr const char* TEXT_FOLDER = "text/";

    /// Of two files with one key the first stays. A sprite is sliced like the built-in one of its name.
    BundleSource(const std::vector<AssetBundleEntry>& bundles, Assets& builtIn);

    std::vector<std::string> Paths() const override;
    std::optional<std::string> Read(const std::string& path) const override;

private:
    struct File {
        std::shared_ptr<const ZipArchive> archive;
        std::string path;
    };

    void IndexSprite(const File& file, Assets& builtIn);

    std::map<std::string, File> m_files;
    Json m_spriteIndex = Json::MakeObject();
};
