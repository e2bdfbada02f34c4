/*
 * Loads the base path's points as line pairs, then swaps them for the corners that
 * PolylinePathCorners finds, warning about an odd last point and about dropped lines; the load's
 * own result is returned.
 */
#include "model/geometry/SpecctraPolylinePathShape.h"

#include <string>

#include "model/geometry/PolylinePathCorners.h"
#include "specctra_io/SpecctraParser.h"

bool TSpecctraPolylinePathShape::LoadFromFile() {
  // Taken before reading, so the warnings name the line where the path starts.
  const int32_t line = Parser()->Line();
  const bool loaded = TSpecctraPolyLineShape::LoadFromFile();
  TPolylinePathCorners corners = PolylinePathCorners(FVertices);
  const std::string where = "Polyline path on layer " + FLayerName + " in line " +
                            std::to_string(line) + ": ";
  if (FVertices.size() % 2 != 0)
    ReportWarning(where + "its last point makes no line; it was left out.");
  if (corners.DroppedLines > 0)
    ReportWarning(where + std::to_string(corners.DroppedLines) +
                  " of its lines meet the line before them nowhere; they were left out.");
  FVertices = std::move(corners.Corners);
  return loaded;
}
