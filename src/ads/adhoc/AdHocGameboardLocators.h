#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/scene/Template.h"
#include "gameboard/locators/BaseLocator.h"

class AdHocAdGameboardButton;
class AdHocTradeGameboardButton;
class IVideoOfferConfig;
struct AdHocTradeOfferConfig;

/// A place of the board where an active offer shows its decoration, with the offer's button over it.
class AdHocGameboardLocator : public BaseLocator {
public:
    /// How the place is marked in the board's editor.
    Color GetGizmoColor() const;
    float GetGizmoSize() const { return 0.05f; }

    Node* decoration() const { return m_decoration.get(); }

    /// Where the decoration is placed.
    Ref<Node> container;
    Template decorationPrefab;

protected:
    void PlaceDecoration();
    void RemoveDecoration();

private:
    Ref<Node> m_decoration;
};

/// The place of an active video offer.
class AdHocAdGameboardLocator : public AdHocGameboardLocator {
public:
    /// The decoration goes in even without an offer; the button shows only with one.
    void Populate(std::shared_ptr<IVideoOfferConfig> offerConfig);
    void Deactivate();

    Ref<AdHocAdGameboardButton> button;

private:
    std::shared_ptr<IVideoOfferConfig> m_offerConfig;
};

/// The place of an active trade offer.
class AdHocTradeGameboardLocator : public AdHocGameboardLocator {
public:
    /// A null offer places nothing.
    void Populate(std::shared_ptr<AdHocTradeOfferConfig> offerConfig);
    void Deactivate();

    Ref<AdHocTradeGameboardButton> button;

private:
    std::shared_ptr<AdHocTradeOfferConfig> m_offerConfig;
};
