#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Painter.h"

/// How the pixels that changed from one frame to the next are gathered in few rectangles.
namespace ChangedPixels {

/// Changes are drawn in at most this many rectangles.
constexpr size_t MOST_CHANGES = 12;

float Area(const Rect& rect);
/// Joins the rectangles that overlap, unless `overlapsToo` is false, or lie so close that one rectangle round both
/// costs little more, and then the closest pairs until there are few enough. Given `after`, a number for each
/// rectangle, that of two joined is the larger of theirs.
std::vector<Rect> Joined(std::vector<Rect> rects, std::vector<size_t>* after = nullptr, bool overlapsToo = true);
/// Adds the pixels that the parts of a graphic of another look reached then and reach now. Those that touch the one
/// before, such as the rows that an edge crosses, are joined straight away: fewer rectangles cost less to join.
void PartsChanged(const PaintRecord& earlier, const PaintRecord& record, std::vector<Rect>& changes);
/// An edge of a shape that cuts a graphic is traced a shade apart where it crosses the side of a rectangle to which
/// the graphic is cut, though not where it crosses its top or bottom: a rectangle whose side such an edge crosses is
/// widened to the whole width of the graphic.
void Widen(std::vector<Rect>& rects, std::span<const PaintRecord* const> cut);
/// The rectangle without a part of it, in at most four rectangles: the rows above and below the part, and those beside
/// it.
std::vector<Rect> Around(const Rect& rect, const Rect& part);

/// The graphics that paint opaque rectangles, by their places in the frame, and those rectangles.
using Covers = std::vector<std::pair<size_t, Rect>>;
/// The pieces of the rectangles that the covers leave in view, joined again where they lie close: of each, only the
/// covers of the graphics after its place in `after` count. No piece's side runs through the reach of a graphic that is
/// `sampled`: cut otherwise, what Cairo samples smoothly may round otherwise.
std::vector<Rect> Unhidden(const std::vector<Rect>& rects, const std::vector<size_t>& after, const Covers& covers,
                           std::span<const Rect> sampled);

/// Which of the graphics, by their earlier places (none for one that came), stand in the longest increasing run of
/// those places.
std::vector<bool> InLongestRun(const std::vector<std::optional<size_t>>& then);

} // namespace ChangedPixels
