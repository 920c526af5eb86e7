/*
 * Declares the data, the cell and the list for entries with an icon and texts. Data enters through
 * Populate, which derived cells override and call first; the setters then change one widget at a
 * time and leave the data as it was.
 */
#pragma once

#include "ui/cells/BaseCellLayout.h"

class ScaleTween;

struct IconAndLabelCellData : ICellData {
    std::string GetId() const override { return {}; }

    Color backgroundColor;
    /// Null keeps the template's.
    Sprite backgroundSprite;
    Sprite iconSprite;
    std::string labelText;
    std::string subLabelText;
    /// Clear keeps the template's.
    Color labelColor = Color::Clear();
};

/// A cell with an icon and two lines of text on a background.
class IconAndLabelCell : public BaseCell<IconAndLabelCellData> {
public:
    // Takes the base data type, so a derived cell receives its richer data as the base and
    // recovers it with a dynamic_cast.
    void Populate(std::shared_ptr<IconAndLabelCellData> cellData) override;
    void TweenIcon();

    Color backgroundColor() const;
    void SetBackgroundColor(Color color) { SetColor(background, color, true); }
    Sprite backgroundSprite() const;
    void SetBackgroundSprite(Sprite sprite) { SetSprite(background, std::move(sprite), true); }
    Sprite iconSprite() const;
    void SetIconSprite(Sprite sprite) { SetSprite(icon, std::move(sprite), true); }
    Color labelColor() const;
    void SetLabelColor(Color color) { SetColor(label, color); }
    std::string labelText() const;
    void SetLabelText(std::string text) { SetText(label, std::move(text)); }
    std::string subLabelText() const;
    void SetSubLabelText(std::string text) { SetText(subLabel, std::move(text)); }

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Label> label;
    Ref<Label> subLabel;
    // Optional: TweenIcon does nothing without it.
    Ref<ScaleTween> iconScaleTween;

protected:
    // For derived cells to call; this class's own Populate leaves the icon's node alone.
    void HideIconWithoutSprite();
};

class IconAndLabelCellLayout : public BaseCellLayout<IconAndLabelCell> {};
