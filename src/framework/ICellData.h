#pragma once

#include <string>

/// Anything that a cell of a list can show.
class ICellData {
public:
    virtual ~ICellData() = default;

    /// What the list indexes the cell by. Items with an empty id are not indexed and may repeat.
    virtual std::string GetId() const = 0;
};
