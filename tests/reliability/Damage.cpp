/*
 * Produces broken variants of JSON documents, each with a description of what was done to it, and
 * finds and reads the shipped files to break. One group damages the text itself, by cutting or
 * replacing it; the other parses the document, changes a copy and writes it out again. A long run
 * yields more variants than a short one.
 */
#include "reliability/Damage.h"

#include <iostream>
#include <set>

#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"
#include "support/LongRun.h"

namespace {

using Visitor = std::function<void(Json& value, const std::string& path)>;

/// Every value below the root, the inner ones first. The items of a list share one path.
void VisitValues(Json& json, const Visitor& visit, const std::string& path = {}) {
    // A value is visited after its children, so a visitor may replace it or insert into it without
    // disturbing the loop over its items, and what it puts in is not visited. In {"a": [{"b": 1}]}
    // the order is .a[].b, .a[], .a.
    const auto enter = [&](Json& value, const std::string& valuePath) {
        VisitValues(value, visit, valuePath);
        visit(value, valuePath);
    };
    if (json.isArray())
        for (Json& item : json.items())
            enter(item, path + "[]");
    if (json.isObject())
        for (auto& [name, value] : json.members())
            enter(value, path + "." + name);
}

std::vector<Json> AbsurdNumbers() {
    if (IsLongRun())
        return {INT_MAX, -1, 1e308, 0, INT_MIN, -1e308, 1e-308};
    return {INT_MAX, -1};
}

std::vector<Json> Replacements(const Json& value) {
    std::vector<Json> replacements = value.isNumber()   ? AbsurdNumbers()
                                     : value.isString() ? std::vector<Json>{"", "Unknown"}
                                     : value.isArray()  ? std::vector<Json>{Json::MakeArray()}
                                                        : std::vector<Json>{Json::MakeObject()};
    replacements.insert(replacements.end(), {Json(), Json::MakeArray({Json()})});
    return replacements;
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

} // namespace

void Damage::Announce() const {
    // The endl flushes, so the description is already out if the program dies on the damage.
    std::cout << "  " << how << std::endl;
}

std::vector<Damage> CutShort(const std::string& bytes) {
    // Trailing blanks and line ends are not counted, as losing only those would leave the document
    // whole.
    const std::size_t length = bytes.find_last_not_of(" \n") + 1;
    // A set merges cuts that coincide in short documents: with 7 bytes, 1 and 7 / 7 are the same
    // cut.
    std::set<std::size_t> cuts{length / 2};
    if (IsLongRun())
        cuts.insert({0, 1, length / 7, length / 3, length * 5 / 6, length - 1});

    std::vector<Damage> damages;
    for (const std::size_t cut : cuts)
        damages.push_back({fmt::format("cut to {} bytes", cut), bytes.substr(0, cut)});
    return damages;
}

std::vector<Damage> MakeUnreadable(const std::string& document) {
    constexpr int DEEP = 100'000;
    const Damage others[] = {
        {"a number", "7"},
        {"a text", R"("text")"},
        {"null", "null"},
        {"nested lists", Repeat("[", DEEP) + Repeat("]", DEEP)},
        {"nested objects", Repeat(R"({"children":[)", DEEP) + Repeat("]}", DEEP)},
        {"a number beyond all doubles", R"({"size": 1e999})"},
        {"zeroed", std::string(document.size(), '\0')},
    };
    std::vector<Damage> damages = CutShort(document);
    // In a short run the length picks one of the seven: 100 bytes give 100 % 7 = 2, the null. The
    // same file thus gets the same damage each time.
    if (IsLongRun())
        damages.insert(damages.end(), std::begin(others), std::end(others));
    else // different files get different ones
        damages.push_back(others[document.size() % std::size(others)]);
    return damages;
}

std::vector<Damage> MakeAbsurd(const std::string& document) {
    Json sound = Json::Parse(document);
    std::vector<Damage> damages;
    const auto add = [&](const std::string& how, const Visitor& change) {
        Json changed = sound;
        VisitValues(changed, change);
        // A change that finds nothing to alter, such as numbers in a document without numbers,
        // would yield an undamaged document, so it is dropped.
        if (changed != sound)
            damages.push_back({how, changed.Dump()});
    };

    for (const Json& number : AbsurdNumbers())
        add("every number is " + number.Dump(), [&](Json& value, const std::string&) {
            if (value.isNumber())
                value = number;
        });
    // A null among numbers would have the whole file refused.
    add("every list of records starts with null", [](Json& value, const std::string&) {
        // Only lists whose first item is an object are touched; [1, 2] stays as it is.
        if (value.isArray() && !value.items().empty() && value.items().front().isObject())
            value.items().insert(value.items().begin(), Json());
    });
    if (!IsLongRun())
        return damages;

    std::map<std::string, Json> places;
    // Items of a list share a path and try_emplace keeps the first, so that item's type decides
    // the replacements, which are then put in at every value with that path.
    VisitValues(sound, [&](Json& value, const std::string& path) { places.try_emplace(path, value); });
    for (const auto& [place, original] : places)
        for (const Json& replacement : Replacements(original))
            add(place + " is " + replacement.Dump(), [&](Json& value, const std::string& path) {
                if (path == place)
                    value = replacement;
            });
    return damages;
}

std::vector<std::string> ShippedFiles(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& path : FolderSource(ProgramFolder() / "assets" / folder).Paths())
        if (path.ends_with(".json"))
            paths.push_back(folder + "/" + path);
    // Sorting makes the order independent of how the folder is listed.
    std::ranges::sort(paths);
    return paths;
}

std::string ReadShipped(const std::string& path) {
    return ReadWholeFile(ProgramFolder() / "assets" / path).value();
}

std::string NameAfterFile(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.rfind('.'));
    // GoogleTest accepts only letters, digits and underscores in these names, so "a/b-1.json"
    // becomes "a_b_1". The unsigned char matters because isalnum is undefined for negative values.
    std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}
