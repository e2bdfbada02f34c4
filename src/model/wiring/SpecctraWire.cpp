/*
 * Holds one wire: its shapes, through the conductor base, its net name, and a TOptions block for
 * the rarer turret, shield net, supply mark and connection. The block is created only when one of
 * those is set. LoadFromFile parses a wire statement. ImportFromPcb, ImportHostPolygon and
 * ImportHostSplitPlane build a wire from a board track, polygon or split plane and mark the host
 * object as written in TranslationState. ExportToFile writes the primary shape and type;
 * ExportToPcb builds the shapes on the board and then frees them. A shape must be added before
 * AddWireVertex, which appends only to the first shape.
 */
#include "model/wiring/SpecctraWire.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "model/base/BoardHelpers.h"
#include "model/base/SubnetNumber.h"
#include "model/base/SpecctraText.h"
#include "model/geometry/SpecctraFilledPolyShape.h"
#include "model/geometry/SpecctraPolyLineShape.h"
#include "model/library/SpecctraViaInstance.h"
#include "rtl/PcbPolygons.h"
#include "rtl/PcbPrimitives.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {

// The upper bound checked by SetTurret; the lower bound is 1.
constexpr int32_t kHighestTurret = 127;

}  // namespace

std::string_view WireTypeName(uint8_t type) {
  // Indexed by the wire type value: 2 gives "route", and 7 falls past the table and gives "".
  static constexpr std::string_view kNames[] = {"", "fixed", "route", "normal", "protect"};
  return type < std::size(kNames) ? kNames[type] : std::string_view();
}

bool TSpecctraWire::ShapesRouted() const { return WireTypeRouted(Type()); }

void TSpecctraWire::SetTurret(int32_t turret) {
  // kNoTurret is exempt from the range check; for example, 0 and 128 both throw.
  if (turret != kNoTurret && (turret < 1 || turret > kHighestTurret))
    throw std::range_error(std::to_string(turret) + " is not within the valid range of 1.." +
                           std::to_string(kHighestTurret));
  // Setting kNoTurret on a wire without options changes nothing, so no options block is created
  // for it.
  if (turret != kNoTurret || FOptions) Options().Turret = turret;
}

const std::string& TSpecctraWire::ShieldNet() const {
  // A static empty string, so the returned reference stays valid when there are no options.
  static const std::string none;
  return FOptions ? FOptions->ShieldNet : none;
}

TSpecctraWire::TOptions& TSpecctraWire::Options() {
  if (!FOptions) FOptions = std::make_unique<TOptions>();
  return *FOptions;
}

void TSpecctraWire::AddWireVertex(double x, double y) {
  // With no shape yet the vertex is silently dropped.
  if (Shapes().Count() == 0) return;
  TVertex& vertex = static_cast<TSpecctraAbstractGeometryShape*>(Shapes().ObjectAt(0))->AddVertex();
  vertex = {x, y};
}

bool TSpecctraWire::LoadFromFile() {
  TSpecctraParser& parser = *Parser();
  bool result = true;
  bool afterNetName = false;  // the next token may be a subnet number
  // A statement the wire does not know costs only itself.
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    // std::exchange clears the flag on every statement, so only the token right after the net name
    // is tested. In (net GND 3), the 3 is passed over.
    if (std::exchange(afterNetName, false) && IsSubnetNumber(parser)) return true;
    switch (id) {
      case KeywordId("circle"):
      case KeywordId("path"):
      case KeywordId("polyline_path"):
      case KeywordId("polygon"):
      case KeywordId("qarc"):
      // Each shape keyword goes to ParseShape. The parse runs before "&& result", so it still runs
      // after an earlier failure.
      case KeywordId("rect"): result = ParseShape() && result; return true;
      case KeywordId("window"): result = ParseWindow() && result; return true;
      case KeywordId("net"):
        // The flag is set only when a name was actually read.
        afterNetName = ReadWord(FNetName);
        result = afterNetName && result;
        return true;
      case KeywordId("shield"): result = ReadWord(Options().ShieldNet) && result; return true;
      case KeywordId("supply"): Options().Supply = true; return true;
      case KeywordId("type"): result = ReadTypeWord() && result; return true;
      // An out-of-range turret throws std::range_error out of this method; nothing here catches
      // it.
      case KeywordId("turret"): SetTurret(parser.ReadInteger()); return true;
      case KeywordId("attr"): result = ReadAttribute() && result; return true;
      case KeywordId("connect"): result = LoadConnection() && result; return true;
      // Unknown statements go back to the tolerant loop.
      default: return false;
    }
  });
  return loopResult && result;
}

bool TSpecctraWire::ExportToPcb() {
  const bool result = TSpecctraEmbededConductor::ExportToPcb();
  // The shapes are freed whether or not the export succeeded.
  ReleaseShapes();
  return result;
}

bool TSpecctraWire::ReadWord(std::string& text) {
  const int32_t id = Parser()->NextToken();
  // A parenthesis where a word belongs goes back through HandleToken, and the read fails.
  if (id == tkOpenParen || id == tkCloseParen) return HandleToken() && false;
  text = Parser()->TokenText();
  return true;
}

bool TSpecctraWire::ReadTypeWord() {
  if (const std::optional<uint8_t> type = WireTypeOfKeyword(Parser()->NextToken())) {
    SetType(*type);
    return true;
  }
  return HandleToken() && false;
}

bool TSpecctraWire::ReadAttribute() {
  // Only the fanout attribute is accepted; any other word fails.
  if (Parser()->NextToken() == KeywordId("fanout")) return true;
  return HandleToken() && false;
}

bool TSpecctraWire::ImportFromPcb() {
  if (!HostHandle()) return false;
  TPcbTrack track(HostHandle());
  track.Update(kPcbMessageRead);
  FNetName = track.GetNet() ? HostNetName(track.GetNet()) : std::string();
  // A track whose routed state is 0 becomes a route wire; otherwise the type is left as it was.
  if (track.GetRoutedState() == 0) SetType(wtRoute);
  auto path = std::make_unique<TSpecctraPolyLineShape>(this);
  path->SetLayerName(HostLayerName(GetBoardHandle(), track.GetLayerId()));
  path->SetWidth(track.GetWidth());
  AddShape(std::move(path));
  // The path gets two vertices: the track's start (X, Y), then its end (X2, Y2).
  AddWireVertex(track.GetX(), track.GetY());
  AddWireVertex(track.GetX2(), track.GetY2());
  TranslationState().WrittenObjects.Insert(HostHandle());
  return true;
}

bool TSpecctraWire::ImportHostPolygon() {
  if (!HostHandle()) return false;
  TPcbPolygon polygon(HostHandle());
  polygon.Update(kPcbMessageRead);
  // Keepouts are not copper and are refused before anything is built.
  if (polygon.GetKeepout()) return false;
  return ImportHostOutline(polygon.GetNet(), polygon.GetLayerId(), polygon.GetWidth(),
                           polygon.GetOutline());
}

bool TSpecctraWire::ImportHostSplitPlane() {
  if (!HostHandle()) return false;
  TPcbSplitPlane plane(HostHandle());
  plane.Update(kPcbMessageRead);
  if (plane.GetKeepout()) return false;
  // A split plane has no track width, so its outline is built with width 0.
  return ImportHostOutline(plane.GetNet(), plane.GetLayerId(), 0, plane.GetOutline());
}

bool TSpecctraWire::ImportHostOutline(PcbHandle net, PcbLayerId layer, int32_t width,
                                      const std::vector<TPcbPoint>& outline) {
  // Fewer than three points returns false with nothing changed, and the host is not marked as
  // written.
  if (outline.size() < 3) return false;
  FNetName = net ? HostNetName(net) : std::string();
  auto shape = std::make_unique<TSpecctraFilledPolyShape>(this);
  shape->SetLayerName(HostLayerName(GetBoardHandle(), layer));
  shape->SetWidth(width);
  AddShape(std::move(shape));
  for (const TPcbPoint& point : outline) AddWireVertex(point.X, point.Y);
  // The shape closes its ring, as a polygon read from a file does.
  PrimaryShape()->Normalize();
  TranslationState().WrittenObjects.Insert(HostHandle());
  return true;
}

bool TSpecctraWire::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.Write("(wire ", true);
  writer.IndentIn(3);
  if (TSpecctraAbstractGeometryShape* primary = PrimaryShape()) primary->ExportToFile();
  // Normal and untyped wires are written without a type statement; a fixed wire gets "(type
  // fixed)".
  if (Type() != wtNone && Type() != wtNormal)
    writer.WriteLine("(type " + std::string(WireTypeName(Type())) + ")", true);
  writer.IndentOut(3);
  writer.WriteLine(")", true);
  return true;
}

// (connect ...): the first one creates the connection, a later one is read into it again.
bool TSpecctraWire::LoadConnection() {
  std::unique_ptr<TSpecctraConnection>& connection = Options().Connection;
  // The first connect statement creates the connection; any later one is loaded into the same
  // object.
  if (!connection) connection = std::make_unique<TSpecctraConnection>(this);
  const bool loaded = connection->LoadFromFile();
  // The depth is taken back even when the connection failed to load.
  DecreaseDepth();
  return loaded;
}
