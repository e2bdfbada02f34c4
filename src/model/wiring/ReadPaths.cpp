/*
 * Keeps plain path wires as small records instead of wire objects. Take checks a parsed wire with
 * PlainPath, appends its vertices to the shared FPoints array and stores a TPath holding the
 * width, the slice of FPoints, a layer index into FLayers and the wire type. ExportToPcb later
 * rebuilds one temporary wire per record, in the order taken, and builds it on the board. Each
 * distinct layer name is stored only once.
 */
#include "model/wiring/ReadPaths.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <typeinfo>

#include "model/geometry/SpecctraPolyLineShape.h"
#include "model/wiring/SpecctraWire.h"

namespace {

// The wire's only shape when it is a round path and the wire carries nothing else.
TSpecctraPolyLineShape* PlainPath(TSpecctraWire& wire, std::string_view netName) {
  // A record keeps only width, layer, points and type. A second shape, a window, turret, shield
  // net, supply mark, connection, nonzero attribute, or a net name other than the block's would be
  // lost, so such a wire stays an object.
  if (wire.Shapes().Count() != 1 || (wire.Windows() && wire.Windows()->Count() > 0) ||
      wire.Turret() != TSpecctraWire::kNoTurret || !wire.ShieldNet().empty() || wire.Supply() ||
      wire.Connection() || wire.Attribute() != 0 || wire.NetName() != netName)
    return nullptr;
  TSpecctraAbstractGeometryShape* shape = wire.PrimaryShape();
  // An exact type comparison, so a class derived from the polyline shape is refused too.
  if (!shape || typeid(*shape) != typeid(TSpecctraPolyLineShape)) return nullptr;
  auto* path = static_cast<TSpecctraPolyLineShape*>(shape);
  // The record has no field for the aperture, so square-aperture paths stay wire objects.
  return path->SquareAperture() ? nullptr : path;
}

}  // namespace

// A linear search that returns a name's position and appends unseen names. With {"Top","Bottom"},
// "Bottom" gives 1 and a new "Inner1" is appended as 2.
uint16_t TReadPaths::LayerIndex(const std::string& name) {
  const auto found = std::find(FLayers.begin(), FLayers.end(), name);
  if (found != FLayers.end()) return static_cast<uint16_t>(found - FLayers.begin());
  FLayers.push_back(name);
  return static_cast<uint16_t>(FLayers.size() - 1);
}

bool TReadPaths::Take(TSpecctraWire& wire, std::string_view netName) {
  TSpecctraPolyLineShape* path = PlainPath(wire, netName);
  // The new layer index must fit in uint16_t and the point total must fit in uint32_t. On false
  // the caller keeps the wire as an object.
  if (!path || FLayers.size() >= std::numeric_limits<uint16_t>::max() ||
      FPoints.size() + path->VertexCount() >= std::numeric_limits<uint32_t>::max())
    return false;
  TPath read;
  read.Width = path->Width();
  // The slice starts at the current end. With 10 points stored and a path of 4, the record covers
  // points 10 to 13.
  read.FirstPoint = static_cast<uint32_t>(FPoints.size());
  read.PointCount = static_cast<uint32_t>(path->VertexCount());
  read.Layer = LayerIndex(path->LayerName());
  read.Type = wire.Type();
  for (int32_t i = 0; i < path->VertexCount(); ++i) FPoints.push_back(*path->Vertex(i));
  FPaths.push_back(read);
  return true;
}

void TReadPaths::ExportToPcb(TSpecctraObject& owner, const std::string& netName) const {
  for (const TPath& read : FPaths) {
    // A local wire per record, so only one rebuilt wire exists at a time.
    TSpecctraWire wire(&owner);
    wire.SetNetName(netName);
    wire.SetType(read.Type);
    auto path = std::make_unique<TSpecctraPolyLineShape>(&wire);
    path->SetLayerName(FLayers[read.Layer]);
    path->SetWidth(read.Width);
    // Copies back exactly the slice that Take appended for this record.
    for (uint32_t i = 0; i < read.PointCount; ++i) path->AddVertex() = FPoints[read.FirstPoint + i];
    wire.AddShape(std::move(path));
    wire.ExportToPcb();
  }
}
