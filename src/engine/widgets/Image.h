#pragma once

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/reflect/Enum.h"
#include "engine/widgets/Graphic.h"

/// `Simple` stretches the sprite, and nine-slices one that has borders.
enum class ImageType { Simple, Tiled };
DESCRIBE_ENUM(ImageType, Simple, Tiled);

/// Which way a partly filled image grows. The radial ones begin at the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };
DESCRIBE_ENUM(FillMethod, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite multiplied by `color`. Without a sprite it draws nothing, unless it is `solid`.
class Image : public Graphic {
public:
    void Draw(Painter& painter) override;
    uint64_t DrawVersion() override;
    /// Its rectangle, which it draws in.
    Rect Reach() const override { return node().rect(); }

    Sprite sprite;
    /// Fills the rectangle with `color` while there is no sprite.
    bool solid = false;
    ImageType type = ImageType::Simple;
    /// Fits the sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// The scale of a sliced sprite's borders, or of a tile.
    float spriteScale = 1;
    /// Moves the window onto a tiled image, in tiles.
    Vec2 tileOffset;
    FillMethod fillMethod = FillMethod::Right;
    /// The part that is drawn, from 0 to 1.
    float fillAmount = 1;

    /// Shown in place of `sprite`; a button keeps its pressed look here.
    Sprite overrideSprite;

private:
    /// All that `Draw` draws from but the painter.
    struct Inputs {
        const SpriteAsset* shown = nullptr;
        Color color;
        Rect rect;
        bool solid = false;
        ImageType type = ImageType::Simple;
        bool preserveAspect = false;
        float spriteScale = 1;
        Vec2 tileOffset;
        FillMethod fillMethod = FillMethod::Right;
        float fillAmount = 1;
        float shineIntensity = 0;
        float shinePosition = 0;

        bool operator==(const Inputs&) const = default;
    };

    const Sprite& Shown() const { return overrideSprite ? overrideSprite : sprite; }
    /// The band of light that sweeps over the image now, if one does: its intensity and position.
    std::pair<float, float> Shine() const;
    Rect FittedRect(const SpriteAsset& shown) const;
    void ClipToFill(Painter& painter, const Rect& rect) const;

    Inputs m_inputs;
    /// The sprite of `m_inputs`, held so that no other takes its address while they name it.
    Sprite m_shown;
};
