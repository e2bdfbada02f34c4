#include "model/geometry/PolylinePathCorners.h"

#include <cmath>

namespace {

// Below this sine of the angle between two directions, they count as one.
constexpr double kParallelSine = 1e-9;

struct TLine {
  TVertex From;
  double Dx = 0;
  double Dy = 0;
};

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Whether the directions a and b are parallel (also when either is none).
bool Parallel(double ax, double ay, double bx, double by) {
  const double limit = kParallelSine * std::hypot(ax, ay) * std::hypot(bx, by);
  return std::abs(Cross(ax, ay, bx, by)) <= limit;
}

}  // namespace

TPolylinePathCorners PolylinePathCorners(std::span<const TVertex> points) {
  TPolylinePathCorners result;
  const std::size_t lineCount = points.size() / 2;
  if (lineCount > 1) result.Corners.reserve(lineCount - 1);
  bool started = false;
  TLine previous;
  for (std::size_t i = 0; i < lineCount; ++i) {
    const TVertex& from = points[2 * i];
    const TVertex& to = points[2 * i + 1];
    const TLine line{from, to.X - from.X, to.Y - from.Y};
    if (line.Dx == 0 && line.Dy == 0) {
      ++result.DroppedLines;
      continue;
    }
    if (!started) {
      previous = line;
      started = true;
      continue;
    }
    const double wx = line.From.X - previous.From.X;
    const double wy = line.From.Y - previous.From.Y;
    if (Parallel(previous.Dx, previous.Dy, line.Dx, line.Dy)) {
      // On the line before: the same line goes on. Apart from it: the two never meet.
      if (!Parallel(previous.Dx, previous.Dy, wx, wy)) ++result.DroppedLines;
      continue;
    }
    // The corner lies t of the previous line's direction along from its first point.
    const double t =
        Cross(wx, wy, line.Dx, line.Dy) / Cross(previous.Dx, previous.Dy, line.Dx, line.Dy);
    const TVertex corner{previous.From.X + t * previous.Dx, previous.From.Y + t * previous.Dy};
    // Numbers too large to multiply meet nowhere a coordinate can say.
    if (!std::isfinite(corner.X) || !std::isfinite(corner.Y)) {
      ++result.DroppedLines;
      continue;
    }
    result.Corners.push_back(corner);
    previous = line;
  }
  return result;
}
