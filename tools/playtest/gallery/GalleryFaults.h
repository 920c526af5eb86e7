#pragma once

#include <string>

#include "engine/core/Geometry.h"

class Label;
class Node;

// The checks of a picture of the gallery. Each logs an error that names the entry for every fault that it finds in the
// view whose root is `top`, or on the board for null.

/// The part of a label's text that is drawn.
Rect ShownTextRect(Label& label);
/// A label hidden under images or buttons drawn after it, a quarter of it or more, by one or several together; its own
/// background, what lies inside it and a button laid over the whole of its cell do not count.
void ReportCoveredLabels(const std::string& name, const Node* top);
/// A box holds what is drawn over it with its middle inside it: a label, an image or a box of its own.
void ReportBareBoxes(const std::string& name, const Node* top);
/// A text or a frame of the view that runs over the screen's edge, with no mask to cut it there, is cut off. The board
/// is left out: it runs past the edges by design.
void ReportCutViews(const std::string& name, const Node* top);
