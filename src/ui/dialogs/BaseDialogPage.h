#pragma once

#include "framework/BaseBehaviour.h"

/// One page of a paged dialog, which asks it these questions after each change of page.
class BaseDialogPage : public BaseBehaviour {
public:
    virtual bool HasRefreshButton() const { return false; }
    virtual bool ShouldShowSpinner() const { return false; }
};

template <class Options>
class BaseDialogPageWith : public BaseDialogPage {
public:
    virtual void Populate(const Options& options) = 0;
};
