#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"

/// The built-in assets as they were baked, read without a game.
struct ShippedContent {
    static const ShippedContent& Get();

    /// One file of `configs`; a null value when there is none.
    const Json& Config(const std::string& name) const;

    /// By their paths below "data/config", without the extension.
    std::map<std::string, Json> configs;
    /// By their keys.
    std::map<std::string, Json> views;
    /// Each text in every language, as far as its row goes.
    std::map<std::string, std::vector<std::string>> texts;
    std::vector<std::string> languages;
    /// The name that each key stands for.
    std::map<std::string, std::string> spriteKeys, templateKeys;
    std::set<std::string> sprites, sounds;
};

/// The items of a list; none for anything else.
const Json::Array& ItemsOf(const Json& json);
