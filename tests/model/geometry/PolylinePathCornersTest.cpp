// The corners of a path given by the lines its segments lie on.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/PolylinePathCorners.h"

namespace {

// The points as numbers x y x y ...
std::vector<TVertex> Points(const std::vector<double>& numbers) {
  std::vector<TVertex> points;
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
    points.push_back({numbers[i], numbers[i + 1]});
  return points;
}

}  // namespace

TEST(PolylinePathCorners, EachCornerIsWhereALineMeetsTheNext) {
  struct TCase {
    const char* Name;
    std::vector<double> Lines;    // two points a line
    std::vector<double> Corners;  // x y of each corner
    int32_t Dropped;
  };
  const TCase cases[] = {
      // As an autorouter writes a wire: short lines across its ends, its segments between.
      {"a wire of three segments",
       {0, 0, 0, 1,  0, 0, 10, 0,  10, 0, 20, 10,  20, 10, 20, 30,  20, 30, 21, 30},
       {0, 0, 10, 0, 20, 10, 20, 30}, 0},
      {"a wire of one segment", {5, 5, 5, 6,  5, 5, 6, 5,  40, 0, 40, 1}, {5, 5, 40, 5}, 0},
      {"the lines' points need not be the corners", {0, 0, 1, 1,  10, 0, 10, 1}, {10, 10}, 0},
      {"one line makes no corner", {0, 0, 1, 1}, {}, 0},
      {"no lines", {}, {}, 0},
      {"a last point that makes no line", {0, 0, 0, 1,  0, 0, 1, 0,  7, 7}, {0, 0}, 0},
      {"a line on the line before continues it",
       {0, 0, 0, 1,  0, 0, 1, 0,  5, 0, 6, 0,  10, 0, 10, 1}, {0, 0, 10, 0}, 0},
      {"a line parallel to the one before but apart is left out",
       {0, 0, 0, 1,  0, 0, 1, 0,  0, 5, 1, 5,  10, 0, 10, 1}, {0, 0, 10, 0}, 1},
      {"a line through one point twice is left out",
       {0, 0, 0, 1,  3, 3, 3, 3,  0, 0, 1, 0}, {0, 0}, 1},
      {"a corner beyond every number is left out",
       {0, 0, 0, 1,  0, 0, 1, 0,  0, 1e300, 1e292, 1e300 - 1e285}, {0, 0}, 1},
      {"nearly parallel lines still meet",
       {0, 0, 1000, 0,  0, 1, 1000, 0.999}, {1000000, 0}, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPolylinePathCorners result = PolylinePathCorners(Points(c.Lines));
    std::vector<double> corners;
    for (const TVertex& corner : result.Corners) {
      corners.push_back(corner.X);
      corners.push_back(corner.Y);
    }
    ASSERT_EQ(corners.size(), c.Corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_NEAR(corners[i], c.Corners[i], 1e-6);
    EXPECT_EQ(result.DroppedLines, c.Dropped);
  }
}
