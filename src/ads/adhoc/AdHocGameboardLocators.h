#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/scene/Template.h"
#include "gameboard/locators/BaseLocator.h"

class AdHocAdGameboardButton;
class AdHocTradeGameboardButton;
class IVideoOfferConfig;
struct AdHocTradeOfferConfig;

/// A place of the board where an active video offer shows its button and decoration.
class AdHocAdGameboardLocator : public BaseLocator {
public:
    /// The decoration goes in even without an offer; the button shows only with one.
    void Populate(std::shared_ptr<IVideoOfferConfig> offerConfig);
    void Deactivate();

    /// How the place is marked in the board's editor.
    Color GetGizmoColor() const;
    float GetGizmoSize() const { return 0.05f; }

    Node* decoration() const { return m_decoration.get(); }

    /// Where the decoration is placed.
    Ref<Node> container;
    Template decorationPrefab;
    Ref<AdHocAdGameboardButton> button;

private:
    std::shared_ptr<IVideoOfferConfig> m_offerConfig;
    Ref<Node> m_decoration;
};

/// A place of the board where an active trade offer shows its button and decoration.
class AdHocTradeGameboardLocator : public BaseLocator {
public:
    /// A null offer places nothing.
    void Populate(std::shared_ptr<AdHocTradeOfferConfig> offerConfig);
    void Deactivate();

    Color GetGizmoColor() const;
    float GetGizmoSize() const { return 0.05f; }

    Node* decoration() const { return m_decoration.get(); }

    Ref<Node> container;
    Template decorationPrefab;
    Ref<AdHocTradeGameboardButton> button;

private:
    std::shared_ptr<AdHocTradeOfferConfig> m_offerConfig;
    Ref<Node> m_decoration;
};
