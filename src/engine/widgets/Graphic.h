#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

class Painter;

/// Something that is drawn in its node's rectangle. Fields that change only its look may be assigned at any time.
class Graphic : public Visual {
public:
    /// The painter is in the node's own space.
    virtual void Draw(Painter& painter) = 0;
    bool isGraphic() const final { return true; }
    /// A graphic draws as its node is drawn; the walk of a kept list does not ask it.
    void Affect(DrawState&) final {}
    void AffectChildren(DrawState&) final {}
    /// Anywhere, unless the graphic says where it draws.
    Rect Reach() const override { return Anywhere(); }
    /// Names what the graphic draws from besides the painter's space, opacity, clip and grey: while it answers the same
    /// number, its calls are the same. No graphic answers a number that another answered before. Zero where it cannot
    /// tell, as for one that draws from the clock.
    virtual uint64_t DrawVersion() { return 0; }

    Color color;
    /// Stops the pointer. A node with a button or another handler does so without this.
    bool raycastTarget = false;

protected:
    void OnSizeChanged() override;
    /// The graphic's version, a new one if what it draws from `changed`.
    uint64_t Versioned(bool changed);

private:
    uint64_t m_version = 0;
};
