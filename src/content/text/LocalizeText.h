#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Puts one fixed text into a label when the view starts.
class LocalizeText : public Component {
public:
    /// The node's own label unless set.
    Ref<Label> textfield;
    std::string localizationKey;

private:
    void OnStart() override;
};
