/*
 * Reads the baked assets from the folder beside the program into one object that tests can query.
 * Load() walks the folder once and sorts the files by their paths: JSON is parsed, while pictures
 * and sounds leave only their names. Three CSV tables then add the aliases and the texts. Get()
 * does this on first use and hands every caller the same constant object.
 */
#include "town/ShippedContent.h"

#include "content/tables/CsvReader.h"
#include "engine/assets/AssetSource.h"

namespace {

std::vector<CsvReader::Record> ReadTable(const std::string& text, std::string_view name) {
    std::vector<CsvReader::Record> records;
    CsvReader reader(text, name);
    while (auto record = reader.ReadRecord())
        records.push_back(std::move(*record));
    return records;
}

ShippedContent Load() {
    constexpr std::string_view CONFIG_FOLDER = "data/config/";
    const FolderSource source(ProgramFolder() / "assets");
    const auto parse = [&](const std::string& path) {
        try {
            return Json::Parse(source.Read(path).value());
        } catch (const JsonError& error) {
            // The parser sees only the text, so the path is put in front here to tell which file
            // is broken.
            throw JsonError(path + ": " + error.what());
        }
    };

    ShippedContent content;
    for (const std::string& path : source.Paths()) {
        const std::string stem = std::filesystem::path(path).stem();
        // `data/config/prestige/Levels.json` is kept as `prestige/Levels`: the subfolder stays in
        // the key, whereas the other sorts keep the bare stem.
        if (path.starts_with(CONFIG_FOLDER))
            content.configs[std::filesystem::path(path.substr(CONFIG_FOLDER.size())).replace_extension()] = parse(path);
        else if (path.starts_with("views/"))
            content.views[stem] = parse(path);
        else if (path.ends_with(".png"))
            content.sprites.insert(stem);
        else if (path.starts_with("sounds/"))
            content.sounds.insert(stem);
    }
    for (const auto& record : ReadTable(source.Read("Sprites.csv").value(), "Sprites.csv"))
        content.spriteKeys[record.at(0)] = record.at(1);
    for (const auto& record : ReadTable(source.Read("Prefabs.csv").value(), "Prefabs.csv"))
        content.templateKeys[record.at(0)] = record.at(1);
    // The first row finds `languages` empty and fills it; later rows go to `texts` under their
    // first cell.
    for (const auto& record : ReadTable(source.Read("Localization.csv").value(), "Localization.csv"))
        (content.languages.empty() ? content.languages : content.texts[record[0]])
            .assign(record.begin() + 1, record.end());
    return content;
}

} // namespace

const ShippedContent& ShippedContent::Get() {
    static const ShippedContent content = Load();
    return content;
}

const Json::Array& ItemsOf(const Json& json) {
    // Static, since a reference to it is returned.
    static const Json::Array NONE;
    return json.isArray() ? json.items() : NONE;
}

const Json& ShippedContent::Config(const std::string& name) const {
    static const Json NONE;
    const auto file = configs.find(name);
    return file == configs.end() ? NONE : file->second;
}
