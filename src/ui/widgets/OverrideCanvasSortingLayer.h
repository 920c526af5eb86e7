#pragma once

#include "framework/BaseBehaviour.h"

class Canvas;

/// Puts a canvas on a sorting layer in its first frame.
class OverrideCanvasSortingLayer : public BaseBehaviour {
public:
    Ref<Canvas> canvas;
    std::string sortingLayerName;

private:
    void OnStart() override;
};
