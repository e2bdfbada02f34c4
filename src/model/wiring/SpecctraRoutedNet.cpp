/*
 * Carries one net between the host board and a routes or session file. ImportFromPcb names the net
 * after its host net and gathers tracks, polygons, split planes and vias, numbering the vias from
 * stored tags; ExportToFile then writes them as a net block. LoadFromFile parses a block's wires
 * and vias, and ExportToPcb builds them on the board. Tracks are kept in FTracks and plain read
 * paths in FReadPaths; other wires and all vias are objects in Wires() and Vias(). The
 * WrittenObjects set in TranslationState keeps one board object from being written by two nets.
 */
#include "model/wiring/SpecctraRoutedNet.h"

#include "model/base/BoardHelpers.h"
#include "model/base/SpecctraText.h"
#include "model/library/SpecctraViaInstance.h"
#include "model/wiring/PlaneOutlineEdges.h"
#include "model/wiring/RoutedNetContext.h"
#include "model/wiring/SpecctraWire.h"
#include "rtl/PcbIteration.h"
#include "rtl/TranslationState.h"
#include "specctra_io/NumberParsing.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

TSpecctraRoutedNet::TSpecctraRoutedNet(TSpecctraObject* owner, PcbHandle hostNet,
                                       const TRoutedNetContext* context)
    : TSpecctraAbstractWiringDescriptor(owner), FContext(context) {
  // A net read from a file keeps the board as its host object: its copper goes there.
  if (hostNet) SetHostHandle(hostNet);
}

// Defined here rather than in the header because TRoutedNetContext is only forward-declared there,
// and the unique_ptr needs the complete type to delete it.
TSpecctraRoutedNet::~TSpecctraRoutedNet() = default;

bool TSpecctraRoutedNet::ImportFromPcb() {
  if (!HostHandle()) return false;
  SetName(HostNetName(HostHandle()));
  if (!FContext) {
    // A net given no shared context builds one over itself and owns it. FContext then points at
    // it, so later reads of FContext see a context either way.
    FOwnContext = std::make_unique<TRoutedNetContext>(*this);
    FContext = FOwnContext.get();
  }
  const TRoutedNetContext& context = *FContext;
  // Vias must exist before ApplyViaTags can number them, hence this order.
  ImportWires(context);
  ImportVias(context);
  ApplyViaTags(context);
  return true;
}

// Tracks, then copper polygons, then split planes (polygon wires on plane layers). Outlines
// the import traced around planes and keepouts are no copper and stay out, as do the solids of
// the planes they trace and the split plane that is a plane layer's own. Plain tracks are kept
// as records; polygons and split planes, few and of any size, as wire objects.
void TSpecctraRoutedNet::ImportWires(const TRoutedNetContext& context) {
  TSpecctraList& wires = EnsureWires();
  TPcbHandleSet& written = TranslationState().WrittenObjects;
  // The track list is read once and used both for the outline test and for the records.
  const std::vector<TRoutedTrack> tracks = ReadNetTracks(HostHandle());
  const TPlaneOutlineEdges outlines(HostHandle(), tracks);
  FTracks.Reserve(tracks.size());
  for (const TRoutedTrack& track : tracks) {
    // A track written already by an earlier net, or traced as a plane or keepout outline, is
    // skipped. Inserting it afterwards keeps later nets from taking it again.
    if (written.Contains(track.Handle) || outlines.IsOutlineTrack(track)) continue;
    FTracks.Add(track);
    written.Insert(track.Handle);
  }
  ForEachPcbObject(HostHandle(), kPcbObjectPolygon, [&](PcbHandle polygon) {
    if (written.Contains(polygon) || outlines.IsTracedSolid(polygon)) return;
    auto wire = std::make_unique<TSpecctraWire>(this);
    wire->SetHostHandle(polygon);
    // ImportHostPolygon inserts the handle into the written set itself. A keepout or an outline
    // under three points returns false, and the wire is dropped.
    if (wire->ImportHostPolygon()) wires.Add(std::move(wire));
  });
  ForEachPcbObject(HostHandle(), kPcbObjectSplitPlane, [&](PcbHandle plane) {
    if (written.Contains(plane) || outlines.IsTracedSolid(plane) ||
        context.PlaneFills.IsLayerPlaneFill(plane))
      return;
    auto wire = std::make_unique<TSpecctraWire>(this);
    wire->SetHostHandle(plane);
    if (wire->ImportHostSplitPlane()) wires.Add(std::move(wire));
  });
}

void TSpecctraRoutedNet::ImportVias(const TRoutedNetContext& context) {
  TSpecctraList& vias = EnsureVias();
  const std::vector<TViaPadstackFacts> none;
  // With no padstack list an empty one is passed. has_value is passed on separately, so the via
  // can tell a missing list from an empty one.
  const auto& padstacks = context.Padstacks ? *context.Padstacks : none;
  ForEachPcbObject(HostHandle(), kPcbObjectVia, [&](PcbHandle handle) {
    auto via = std::make_unique<TSpecctraViaInstance>(this);
    via->SetHostHandle(handle);
    via->ImportHostVia(context.Planes, padstacks, context.Padstacks.has_value());
    vias.Add(std::move(via));
  });
}

void TSpecctraRoutedNet::ApplyViaTags(const TRoutedNetContext& context) {
  // Nothing is done without tags or without a via list.
  if (context.ViaTags.Count() == 0 || !Vias()) return;
  const std::vector<TViaPadstackFacts> none;
  const auto& padstacks = context.Padstacks ? *context.Padstacks : none;
  for (int32_t i = 0; i < Vias()->Count(); ++i) {
    auto& via = static_cast<TSpecctraViaInstance&>(*Vias()->ObjectAt(i));
    // The tag is looked up at the via's exact position.
    const std::optional<int32_t> tag = context.ViaTags.Find(via.Position().X, via.Position().Y);
    if (!tag) continue;
    via.SetViaNumber(context.ViaTags.Item(*tag).Number);
    // A padstack is chosen only for a nonzero via number.
    if (via.ViaNumber() != 0) via.ChoosePadstack(padstacks, context.Padstacks.has_value());
  }
}

int32_t TSpecctraRoutedNet::WireCount() const {
  // Counts track records and wire objects; read paths are counted only in WrittenObjectCount.
  return static_cast<int32_t>(FTracks.Count()) + (Wires() ? Wires()->Count() : 0);
}

int64_t TSpecctraRoutedNet::WrittenObjectCount() const {
  // For example, 5 tracks, 2 polygon wires, 3 read paths and 4 vias give 14.
  return WireCount() + static_cast<int64_t>(FReadPaths.Count()) + (Vias() ? Vias()->Count() : 0);
}

bool TSpecctraRoutedNet::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(net " + QuoteName(Name()), true);
  writer.IndentIn(1);
  // Track records carry layer indices, so they are written with the context's layer names.
  if (FTracks.Count() > 0) FTracks.Write(writer, FContext->LayerNames);
  if (Wires()) ExportAllToFile(Wires());
  if (Vias()) ExportAllToFile(Vias());
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  return true;
}

bool TSpecctraRoutedNet::LoadFromFile() {
  TSpecctraParser& parser = *Parser();
  const int32_t first = parser.NextToken();
  // The name must be a word. A parenthesis is still passed to HandleToken, but the call always
  // answers false.
  if (first == tkOpenParen || first == tkCloseParen) return HandleToken() && false;
  SetName(parser.TokenText());
  bool result = true;
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    switch (id) {
      // The parse comes before "&& result", so later wires are still read after one fails.
      case KeywordId("wire"): result = ParseRoutedWire() && result; return true;
      case KeywordId("via"):
        result = ParseVia() && result;
        // Called after each via, so only the via just read can take the net's name.
        NameLastVia();
        return true;
      default:
        // A subnet number after the name is passed over.
        return id == tkUnknownWord && ParseSpecctraInteger(parser.TokenText()).has_value();
    }
  });
  return loopResult && result;
}

bool TSpecctraRoutedNet::ParseRoutedWire() {
  auto wire = std::make_unique<TSpecctraWire>(this);
  const bool result = wire->LoadFromFile();
  // The depth is taken back whether or not the wire loaded.
  DecreaseDepth();
  if (!result) return false;
  // A wire that names no net gets this net's name first, so it passes Take's net check. A wire
  // naming another net fails Take and stays an object.
  if (wire->NetName().empty()) wire->SetNetName(Name());
  // When Take succeeds, the wire object is destroyed at the end of this scope; its vertices have
  // already been copied.
  if (!FReadPaths.Take(*wire, Name())) EnsureWires().Add(std::move(wire));
  return true;
}

void TSpecctraRoutedNet::NameLastVia() {
  if (!Vias() || Vias()->Count() == 0) return;
  auto& via = static_cast<TSpecctraViaInstance&>(*Vias()->ObjectAt(Vias()->Count() - 1));
  if (via.NetName().empty()) via.SetNetName(Name());
}

bool TSpecctraRoutedNet::ExportToPcb() {
  // With no board net of this name nothing is built, and the warning gives the count of objects
  // dropped.
  if (!FindNet(Name())) {
    ReportWarning("Net " + Name() + " is not on the board: its " +
                  std::to_string(WrittenObjectCount()) + " wires and vias are not imported.");
    return false;
  }
  // Read paths are built first, then wire objects, then vias.
  FReadPaths.ExportToPcb(*this, Name());
  if (Wires()) ExportAllToPcb(Wires());
  if (Vias()) ExportAllToPcb(Vias());
  return true;
}
