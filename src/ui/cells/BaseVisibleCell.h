#pragma once

#include "content/pools/AssetPoolManager.h"
#include "ui/cells/BaseCell.h"

/// Whether any of the node's rectangle is on the screen and inside the masks above it.
bool IsOnScreen(const Node& node);

/// A cell of a long list that hides its children, and puts off its refresh, while it is scrolled out of view.
template <class Data>
class BaseVisibleCell : public BaseCell<Data>, public IAssetPoolable {
public:
    void Refresh() override {
        m_visible = !spriteRenderer || IsOnScreen(*spriteRenderer);
        m_refreshOnBecameVisible = !m_visible;
        SetChildrenHidden(!m_visible);
        if (m_visible)
            RefreshInternal();
    }
    bool visible() const { return m_visible; }

    void AssetPoolAwake() override { AssetPoolRelease(); }
    void AssetPoolStart() override {}
    void AssetPoolRelease() override {
        m_visible = true;
        SetChildrenHidden(false);
    }

    Event<BaseVisibleCell&> becameVisible;
    Event<BaseVisibleCell&> becameInvisible;
    /// The node whose visibility the cell follows, usually its own. Without one the cell is always visible.
    Ref<Node> spriteRenderer;

protected:
    /// The real refresh, run only while the cell is in view.
    virtual void RefreshInternal() {}

private:
    void OnLateUpdate() override {
        if (!spriteRenderer || IsOnScreen(*spriteRenderer) == m_visible)
            return;
        m_visible = !m_visible;
        SetChildrenHidden(!m_visible);
        if (m_visible && std::exchange(m_refreshOnBecameVisible, false))
            RefreshInternal();
        (m_visible ? becameVisible : becameInvisible).Raise(*this);
    }

    void SetChildrenHidden(bool hidden) {
        if (!hidden) {
            for (Node* child : std::exchange(m_childrenHiddenUntilVisible, {}))
                BaseBehaviour::SetActive(child, true, true);
            return;
        }
        for (Node* child : std::vector(this->node().children()))
            if (child->activeSelf()) {
                m_childrenHiddenUntilVisible.push_back(child);
                child->SetActive(false);
            }
    }

    bool m_visible = true;
    bool m_refreshOnBecameVisible = false;
    std::vector<Ref<Node>> m_childrenHiddenUntilVisible;
};
