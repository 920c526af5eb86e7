#pragma once

#include "engine/render/Bitmap.h"

/// The widths of a nine-sliced picture's edges, in pixels.
struct PixelBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// Resamples with a filter that is good at any ratio, and too slow for every frame.
Bitmap Resized(const Bitmap& source, int width, int height);

/// Keeps the corners, stretches the rest. The corners shrink only where they would not fit.
Bitmap NineSliced(const Bitmap& source, PixelBorders borders, int width, int height);

/// Drains the colour when `grayscale` is set, then multiplies by `tint`, whose alpha is ignored.
Bitmap Recolored(const Bitmap& source, Color tint, bool grayscale);

/// Writes over the pixels of `into`, at its size, `source` scaled by `scaleX` (below 0 mirrored across its width) and
/// `scaleY`, then turned clockwise on the screen by `radians`, about its centre, which lands on the centre of `into`.
/// Sampled bilinearly from the pixels around each pixel's centre, those outside `source` clear: quick enough to make a
/// turning sprite's picture anew at each step of its turn. The pixels of `into` are to be clear but for those inside
/// `inked`: all that the turn does not write are cleared, so that nothing of what `into` held before is left. Given
/// `ink`, sets it to the smallest rectangle that holds the pixels that are not clear.
void TurnInto(const Bitmap& source, double radians, double scaleX, double scaleY, const Bitmap& into, const Rect& inked,
              Rect* ink = nullptr);

Bitmap Mirrored(const Bitmap& source, bool horizontally, bool vertically);

/// The shape of `source`, grown by `radius` pixels on every side, in one colour.
Bitmap Silhouette(const Bitmap& source, float radius, Color color);
