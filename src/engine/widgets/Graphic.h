#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

class Painter;

/// Something that is drawn in its node's rectangle. Fields that change only its look may be assigned at any time.
class Graphic : public Visual {
public:
    /// The painter is in the node's own space.
    virtual void Draw(Painter& painter) = 0;
    bool isGraphic() const final { return true; }
    /// Anywhere, unless the graphic says where it draws.
    Rect Reach() const override { return Anywhere(); }

    Color color;
    /// Stops the pointer. A node with a button or another handler does so without this.
    bool raycastTarget = false;

protected:
    void OnSizeChanged() override;
};
