#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A file's text after one kind of damage.
struct Damage {
    std::string how;
    std::string text;

    /// Prints `how` at once, since a crash or a hang would lose a trace.
    void Announce() const;
};

/// The bytes cut off at a few places, or at many in a long run.
std::vector<Damage> CutShort(const std::string& bytes);
/// Forms of a JSON document that no reader may accept: cut short, nested too deeply, or another kind of value.
std::vector<Damage> MakeUnreadable(const std::string& document);
/// Forms that are still JSON, with absurd numbers, nulls and values of the wrong kind. A short run changes all
/// values of a kind at once; a long run also changes each member by itself.
std::vector<Damage> MakeAbsurd(const std::string& document);

/// The built-in documents under a folder, by their paths; the word lists and tables beside them are not JSON.
std::vector<std::string> ShippedFiles(const std::string& folder);
std::string ReadShipped(const std::string& path);
/// Names a test after its file.
std::string NameAfterFile(const testing::TestParamInfo<std::string>& info);
