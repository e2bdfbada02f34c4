// (polyline_path layer width x1 y1 x2 y2 ...): an autorouter's path given by the lines its
// segments lie on, two points each, read into the path through the lines' corners (see
// PolylinePathCorners). From then on it is a path like any other, and is written back as one.
#pragma once

#include "model/geometry/SpecctraPolyLineShape.h"

class TSpecctraPolylinePathShape : public TSpecctraPolyLineShape {
public:
  using TSpecctraPolyLineShape::TSpecctraPolyLineShape;
  std::string_view ClassName() const override { return "TSpecctraPolylinePathShape"; }

  // The lines, then the corners in their place as the path's vertices. Lines that make no
  // corner, and a last point that makes no line, are reported and left out.
  bool LoadFromFile() override;
};
