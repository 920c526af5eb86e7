#pragma once

#include "state/models/InvestmentType.h"
#include "state/prerequisites/BasePrerequisite.h"

class InvestmentLevelPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;
    int level = UNDEFINED_INT;
    std::string comparisonType = ComparisonType::GE;

private:
    bool Force(bool pass) override;
    StringMap<std::string> GetLocalizationReplacements() const override;
};

/// Passes when the investment is bought and stands on the current board.
class InvestmentActivePrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;

private:
    bool Force(bool pass) override;
};

/// Fails for an investment that is not active, whatever `automated` says.
class InvestmentAutomationPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool automated = false;
};

/// Passes when some investment of the type on the board is in that state. Of generators only those of Points count.
class InvestmentTypeAutomationPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    InvestmentType type = InvestmentType::None;
    bool automated = false;
};
