#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Compares the claimed tier of one trophy.
class TrophyClaimedPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;
    std::string type = "Trophy";
    int tier = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
};

/// Passes once so many trophies of the type are achieved, claimed or not.
class TrophiesClaimedPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string trophyType;
    int count = UNDEFINED_INT;

private:
    StringMap<std::string> GetLocalizationReplacements() const override { return {{"amount", FormatCount(count)}}; }
};
