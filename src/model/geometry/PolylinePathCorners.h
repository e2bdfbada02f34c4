// The corners of a path given as a sequence of lines, the form an autorouter writes its wires
// in: (polyline_path LAYER WIDTH x1 y1 x2 y2 x3 y3 x4 y4 ...), each line through two points.
// Corner i is where line i meets line i + 1, so n lines make n - 1 corners: the first line
// crosses the second at the path's start, the last crosses the one before it at its end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/base/SpecctraValueTypes.h"

struct TPolylinePathCorners {
  std::vector<TVertex> Corners;
  // Lines left out: those through one point twice (no direction), those parallel to the line
  // before them but apart from it, and those whose corner no finite number gives. A line on
  // the line before it continues that line and is not counted.
  int32_t DroppedLines = 0;
};

// The corners of the lines that the points give two by two (a last odd point is no line).
TPolylinePathCorners PolylinePathCorners(std::span<const TVertex> points);
