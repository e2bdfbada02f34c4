/*
 * A path shape: a layer, a width, vertices and a round or square aperture, read from Specctra
 * text, written back and built on the board. Loading reads vertex pairs into a per-thread scratch
 * list, then any option blocks up to the shape's closing parenthesis. ExportToPcb picks by export
 * mode: keepout filled polygons become regions, solid shapes become host polygons recorded in the
 * translation state, and anything else becomes tracks between neighbouring vertices. Width and
 * aperture also travel in a parameter string, under the prefix plus AS or AR.
 */
#include "model/geometry/SpecctraPolyLineShape.h"

#include <algorithm>

#include "model/base/SpecctraText.h"
#include "model/geometry/ShapeParameters.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {

// The vertices of the shape being read: the list keeps its capacity from shape to shape, so
// that each shape's own vertices take one allocation of their exact size.
std::vector<TVertex>& VerticesBeingRead() {
  thread_local std::vector<TVertex> vertices;
  // Cleared on each call, so one shape's vertices never carry into the next; each thread has its
  // own list.
  vertices.clear();
  return vertices;
}

}  // namespace

bool TSpecctraPolyLineShape::LoadFromFile() {
  if (!ReadLayerName() || !ReadNumber(FWidth)) return false;
  std::vector<TVertex>& read = VerticesBeingRead();
  // The read vertices are appended even when reading failed, so those before the fault are kept.
  const bool result = ReadVertices(read);
  FVertices.insert(FVertices.end(), read.begin(), read.end());
  return result;
}

bool TSpecctraPolyLineShape::ReadVertices(std::vector<TVertex>& vertices) {
  TSpecctraParser& parser = *Parser();
  while (true) {
    const int32_t id = parser.NextToken();
    if (id == tkCloseParen) return true;
    // An open parenthesis ends the vertices: the options that follow are read through the shape's
    // own closing parenthesis.
    if (id == tkOpenParen) return LoadOptions();
    if (InputEnded()) return false;
    TVertex vertex;
    // An x that is not a number becomes 0 and reading goes on, while a y that fails ReadNumber
    // ends the shape with false.
    if (!parser.CurrentAsFloat(vertex.X)) vertex.X = 0;
    if (!ReadNumber(vertex.Y)) return false;
    vertices.push_back(vertex);
  }
}

//   (aperture_type round|square) (ViaPop x) (WirePlow x) (anything else ...)
bool TSpecctraPolyLineShape::LoadOptions() {
  TSpecctraParser& parser = *Parser();
  bool result = true;
  // For "(aperture_type square))", read after the open parenthesis: the keyword and its value are
  // taken, the first closing parenthesis brings nesting to 1, and the second, the shape's own,
  // brings it to 0.
  int32_t nesting = 2;  // the option's block inside the shape's own
  // A token read as a value may be a parenthesis, which still counts.
  auto count = [&](int32_t id) {
    if (id == tkOpenParen) ++nesting;
    if (id == tkCloseParen) --nesting;
  };
  while (nesting > 0) {
    const int32_t id = parser.NextToken();
    if (InputEnded()) return false;
    if (id == KeywordId("aperture_type")) {
      const int32_t value = parser.NextToken();
      if (value == KeywordId("round")) {
        FSquareAperture = false;
      } else if (value == KeywordId("square")) {
        FSquareAperture = true;
      } else {
        parser.ReportUnexpected();
        result = false;
        // The unknown value may itself be a parenthesis, so it is counted before the loop goes on.
        count(value);
      }
    } else if (id == KeywordId("ViaPop") || id == KeywordId("WirePlow")) {
      count(parser.NextToken());
    } else {
      count(id);
    }
  }
  return result && nesting == 0;
}

void TSpecctraPolyLineShape::Normalize() {
  if (FVertices.empty()) return;
  const TVertex first = FVertices.front();
  const TVertex& last = FVertices.back();
  // Closes the outline by repeating the first vertex; a single vertex, or a path already closed,
  // is left as it is.
  if (last.X != first.X || last.Y != first.Y) FVertices.push_back(first);
}

TSpecctraExtent TSpecctraPolyLineShape::GetExtent() const {
  if (FVertices.empty()) return {};
  TSpecctraExtent extent{FVertices[0].X, FVertices[0].Y, FVertices[0].X, FVertices[0].Y};
  for (const TVertex& vertex : FVertices) {
    extent.MinX = std::min(extent.MinX, vertex.X);
    extent.MinY = std::min(extent.MinY, vertex.Y);
    extent.MaxX = std::max(extent.MaxX, vertex.X);
    extent.MaxY = std::max(extent.MaxY, vertex.Y);
  }
  const double half = FWidth / 2;
  // The box grows by half the width on each side: vertices (0,0) and (10,5) with width 2 give
  // -1,-1 to 11,6.
  return {extent.MinX - half, extent.MinY - half, extent.MaxX + half, extent.MaxY + half};
}

TPcbExportMode TSpecctraPolyLineShape::PcbExportMode() const {
  if (OwnerIs(TShapeOwnerKind::eKeepout))
    return Kind() == eFilledPoly_Shape ? eRegion_Export : eOutline_Export;
  return TSpecctraAbstractGeometryShape::PcbExportMode();
}

bool TSpecctraPolyLineShape::ExportToPcb() {
  if (FVertices.empty()) return true;
  switch (PcbExportMode()) {
    case eRegion_Export: return ExportAsRegion();
    case eSolid_Export: return ExportAsPolygon();
    default: return ExportOutlineAsTracks();
  }
}

bool TSpecctraPolyLineShape::ExportOutlineAsTracks() {
  // A wire's path of one point is a dot of copper: a track from the point to itself.
  const bool dot = FVertices.size() == 1 && OwnerIs(TShapeOwnerKind::eWire);
  // Two or more vertices make one track per neighbouring pair; a single vertex outside a wire
  // makes nothing.
  if (FVertices.size() < 2 && !dot) return true;
  const std::optional<THostPlacement> placement = HostPlacement();
  if (!placement) return false;
  if (dot) return AddHostTrack(*placement, FVertices[0].X, FVertices[0].Y, FVertices[0].X,
                               FVertices[0].Y);
  bool added = true;
  for (std::size_t i = 1; i < FVertices.size(); ++i) {
    const TVertex& from = FVertices[i - 1];
    const TVertex& to = FVertices[i];
    // Every segment is tried, even after one fails.
    added = AddHostTrack(*placement, from.X, from.Y, to.X, to.Y) && added;
  }
  if (!added) ReportError("Failed creating polygon outline as tracks //QZ");
  return added;
}

bool TSpecctraPolyLineShape::ExportAsRegion() {
  const std::vector<TPcbPoint> outline = HostPoints();
  if (!CheckOutlineFits(outline)) return false;
  std::optional<THostPlacement> placement = HostPlacement();
  if (!placement) return false;
  // Regions of image keepouts go to the image's component once it has one.
  const TSpecctraObject* keepoutOwner = Owner()->Owner();
  const auto* image = dynamic_cast<const TShapeOwner*>(keepoutOwner);
  const bool inComponent = image && image->ShapeOwnerKind() == TShapeOwnerKind::eImage &&
                           keepoutOwner->HostHandle() > 0;
  placement->Container = inComponent ? keepoutOwner->HostHandle() : GetBoardHandle();
  std::string error;
  if (AddHostRegion(*placement, outline, error)) return true;
  ReportError("Failed creating keepout region on layer " + FLayerName + ": " + error + ".");
  return false;
}

bool TSpecctraPolyLineShape::ExportAsPolygon() {
  const std::vector<TPcbPoint> outline = HostPoints();
  if (!CheckOutlineFits(outline)) return false;
  std::optional<THostPlacement> placement = HostPlacement();
  if (!placement) return false;
  placement->Container = GetBoardHandle();
  const PcbHandle polygon = AddHostPolygon(*placement, HostApertureWidth(), outline);
  if (!polygon) {
    ReportError("Failed creating polygon //QZ");
    return false;
  }
  // Created polygons are kept in the shared translation state.
  TranslationState().CreatedPolygons.push_back(polygon);
  return true;
}

bool TSpecctraPolyLineShape::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(path " + QuoteName(FLayerName) + " " + FileLength(FWidth), false);
  for (const TVertex& vertex : FVertices)
    writer.WriteLine(FileX(vertex.X) + " " + FileY(vertex.Y) + " ", true);
  // A round aperture writes no statement.
  if (FSquareAperture) writer.WriteLine("(aperture_type square)", true);
  writer.WriteLine(")", true);
  return true;
}

void TSpecctraPolyLineShape::StoreExtraParams(std::string_view prefix, std::string& params) {
  SetHexParameter(params, std::string(prefix) + (FSquareAperture ? "AS" : "AR"),
                  ToBoardLength(FWidth));
}

void TSpecctraPolyLineShape::LoadExtraParams(std::string_view prefix,
                                             const std::string& params) {
  const std::string key(prefix);
  // If both keys are present, AS wins and the aperture turns square.
  if (const auto square = HexParameter(params, key + "AS")) {
    FSquareAperture = true;
    FWidth = *square;
  } else if (const auto round = HexParameter(params, key + "AR")) {
    FWidth = *round;
  }
}
