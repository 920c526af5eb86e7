#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "engine/reflect/Serializer.h"
#include "state/prerequisites/ComparisonUtil.h"
#include "state/prerequisites/IPrerequisite.h"

class BasePrerequisite : public IPrerequisite {
public:
    /// Made once; it does not follow later changes of what it shows.
    std::string Localize() const final;

    /// Stands for the class name in the key of the sentence.
    std::string localizationKey;

protected:
    virtual std::string GetLocalizationKey() const;
    virtual StringMap<std::string> GetLocalizationReplacements() const { return {}; }

    /// Whether a required field is set; warns when it is not: `return Require("key", key) && ...`.
    bool Require(std::string_view field, bool isSet) const;
    bool Require(std::string_view field, const std::string& value) const { return Require(field, !value.empty()); }
    bool Require(std::string_view field, int value) const { return Require(field, value != UNDEFINED_INT); }
    bool Require(std::string_view field, double value) const { return Require(field, value != UNDEFINED_DOUBLE); }

    /// A count as the sentences show it: thousands grouped, and nothing for 0.
    static std::string FormatCount(int count);

private:
    mutable std::optional<std::string> m_localization;
};

/// A condition that can be forced. One that has the wanted outcome already is left alone.
class ForciblePrerequisite : public BasePrerequisite, public IValidatable {
public:
    bool TryValidate() override { return !Check() && Force(true); }
    bool TryInvalidate() override { return Check() && Force(false); }

protected:
    /// Writes the state that makes the condition pass, or fail.
    virtual bool Force(bool pass) = 0;
};
