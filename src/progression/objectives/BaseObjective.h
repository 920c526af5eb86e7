#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "progression/objectives/IObjective.h"

/// Compares a current amount with a required one. An amount that the configuration leaves open reads as 0, after a
/// warning, and the objective does not pass. The title and the description are made once.
class BaseObjective : public IObjective {
public:
    double GetRequiredAmount() const final { return Required().value_or(0); }
    double GetCurrentAmount() const final { return Current().value_or(0); }
    bool Check() const final;

    std::string LocalizeRequiredAmount() const final;
    std::string LocalizeCurrentAmount() const final;
    std::string LocalizeTitle() const final;
    std::string Localize() const final;
    /// What follows "ObjectiveTitle_" and "ObjectiveDescription_".
    std::string GetLocalizationKey() const;

    /// Replaces the derived key.
    std::string localizationKey;

protected:
    using Amount = std::optional<double>;

    virtual Amount Required() const = 0;
    virtual Amount Current() const = 0;
    virtual std::string GetComparisonType() const { return "ge"; }
    virtual std::string DeriveLocalizationKey() const { return className(); }
    virtual StringMap<std::string> GetLocalizationReplacements() const;

    /// Warns that the field is not set.
    Amount Unset(std::string_view field) const;

private:
    const std::string& LocalizeOnce(std::string& cache, const std::string& prefix) const;

    mutable std::string m_localizedRequiredAmount;
    mutable std::string m_localizedTitle;
    mutable std::string m_localization;
};
