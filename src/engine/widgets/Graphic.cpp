#include "engine/widgets/Graphic.h"

#include <atomic>

#include "engine/layout/Layout.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(Graphic, Component, color, raycastTarget);

uint64_t Graphic::Versioned(bool changed) {
    // Numbered across all graphics, so that one made where another was does not take up its versions.
    static std::atomic<uint64_t> last = 0;
    if (changed || m_version == 0)
        m_version = ++last;
    return m_version;
}

void Graphic::OnSizeChanged() {
    Layout::MarkChanged(node());
}
