#pragma once

#include <memory>

#include "framework/BaseBehaviour.h"
#include "framework/ICellData.h"

/// What a layout knows of a cell, whatever it shows.
class AnyCell : public BaseBehaviour {
public:
    virtual void Refresh() {}
    /// The id of the data; empty without data.
    virtual std::string GetId() const = 0;
};

/// One entry of a list, which shows a `Data` (an `ICellData`). Its table is `DESCRIBE(MyCell, BaseBehaviour, ...)`.
/// A cell with `int CompareTo(const MyCell&) const` is sorted by its layout.
template <class Data>
class BaseCell : public AnyCell {
public:
    using CellData = Data;

    /// An override calls this first.
    virtual void Populate(std::shared_ptr<Data> cellData) { data = std::move(cellData); }
    std::string GetId() const override { return data ? data->GetId() : std::string(); }

    std::shared_ptr<Data> data;
};
