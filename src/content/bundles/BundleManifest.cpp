/*
 * Turns the bytes of a manifest bundle into a checked list of bundles and answers questions about
 * it. FromBundle unzips, parses and validates in turn, so the lookups on its result can count on
 * unique, plain names and on dependencies that are all listed. A manifest built any other way has
 * no such guarantee.
 */
#include "content/bundles/BundleManifest.h"

#include <functional>

#include "content/bundles/ContentNames.h"
#include "content/bundles/ZipArchive.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BundleManifest::Bundle, void, name, hash, dependencies);
DESCRIBE(BundleManifest, void, bundles);

namespace {

/// Far more than a game needs. It bounds the depth of the dependency walk.
constexpr size_t MAX_BUNDLES = 1000;

void Validate(const BundleManifest& manifest) {
    if (manifest.bundles.empty() || manifest.bundles.size() > MAX_BUNDLES)
        throw JsonError(fmt::format("it must list from 1 to {} bundles", MAX_BUNDLES));
    for (const BundleManifest::Bundle& bundle : manifest.bundles) {
        // Names end up in download addresses through ContentRecord::GetBundleUrl, so a slash or
        // ".." must not get past here.
        if (!IsPlainName(bundle.name) || !IsContentHash(bundle.hash))
            throw JsonError(fmt::format("the name or hash of \"{}\" is not allowed", bundle.name));
        // Find answers the first bundle of that name, so a second one gets an address other than
        // its own.
        if (manifest.Find(bundle.name) != &bundle)
            throw JsonError(fmt::format("\"{}\" is listed twice", bundle.name));
        for (const std::string& dependency : bundle.dependencies)
            if (!manifest.Find(dependency))
                throw JsonError(fmt::format("\"{}\" is needed but not listed", dependency));
    }
}

} // namespace

std::optional<BundleManifest> BundleManifest::FromBundle(std::string bytes) {
    const auto archive = ZipArchive::Open(std::move(bytes));
    const auto text = archive ? archive->Read(ASSET_NAME) : std::nullopt;
    if (!text)
        return std::nullopt;
    try {
        const auto manifest = FromJson<BundleManifest>(Json::Parse(*text));
        Validate(manifest);
        return manifest;
    } catch (const JsonError& error) {
        // A manifest that fails validation is logged, while a missing archive or file above
        // returns without a message.
        Log::Warning("{}: {}", ASSET_NAME, error.what());
        return std::nullopt;
    }
}

// The pointer leads into bundles and is good until that vector changes or the manifest goes.
const BundleManifest::Bundle* BundleManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &Bundle::name);
    return found == bundles.end() ? nullptr : &*found;
}

std::vector<std::string> BundleManifest::GetAllBundleNames() const {
    std::vector<std::string> names;
    for (const Bundle& bundle : bundles)
        names.push_back(bundle.name);
    return names;
}

std::vector<std::string> BundleManifest::GetDataBundleNames() const {
    OrderedSet<std::string> names;
    const std::function<void(const std::string&)> collect = [&](const std::string& name) {
        // Inserted before its dependencies are visited, so a cycle ends: if A needs B and B needs
        // A, the second visit to A inserts nothing and stops.
        if (const Bundle* bundle = Find(name); bundle && names.insert(name).second)
            std::ranges::for_each(bundle->dependencies, collect);
    };
    // The match is on any part of the name and minds case: "gamedata" counts, "Data" does not.
    for (const Bundle& bundle : bundles)
        if (bundle.name.find("data") != std::string::npos)
            collect(bundle.name);
    return {names.begin(), names.end()};
}
