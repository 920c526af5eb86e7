#pragma once

#include <string>

#include "engine/reflect/Object.h"

/// The measurable goal of one tier of a trophy or quest.
class IObjective : public Object {
public:
    virtual double GetRequiredAmount() const = 0;
    virtual double GetCurrentAmount() const = 0;
    virtual bool Check() const = 0;

    virtual std::string LocalizeRequiredAmount() const = 0;
    virtual std::string LocalizeCurrentAmount() const = 0;
    virtual std::string LocalizeTitle() const = 0;
    /// The description.
    virtual std::string Localize() const = 0;
};
