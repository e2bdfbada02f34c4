/*
 * Loads the structure's boundary shapes, picks the bounding rectangle and board shape among them,
 * and writes them to the host board. After loading, the first rect on layer PCB and the last shape
 * on layer SIGNAL are moved out of the other shapes. ExportToPcb takes the board shape, else the
 * bounding rectangle, else the last outline on PCB as the host board outline. It then cuts a split
 * plane of that outline on each power layer with a single net.
 */
#include "model/structure/SpecctraDesignBoundary.h"

#include <algorithm>

#include "common/AsciiText.h"
#include "model/geometry/ShapeHostLookups.h"
#include "model/geometry/ShapeHostPrimitives.h"
#include "model/geometry/SpecctraPolyLineShape.h"
#include "model/structure/SpecctraLayerStack.h"
#include "model/structure/StructureDescriptors.h"
#include "rtl/PcbBoardCalls.h"
#include "rtl/PcbPolygons.h"
#include "specctra_io/SpecctraParser.h"

namespace {

bool IsOnLayer(const TSpecctraAbstractGeometryShape& shape, std::string_view layer) {
  return SameTextIgnoringCase(shape.LayerName(), layer);
}

bool IsOutlineKind(const TSpecctraAbstractGeometryShape& shape) {
  return shape.Kind() == ePolyLine_Shape || shape.Kind() == eFilledPoly_Shape;
}

}  // namespace

bool TSpecctraDesignBoundary::LoadFromFile() {
  SetBlockDepth(1);
  bool result = true;
  const bool loopResult = RunParseLoop([&](int32_t id) {
    switch (id) {
      // A polygon is read as a closed path.
      case KeywordId("path"):
      case KeywordId("polygon"):
        result = LoadShape(std::make_unique<TSpecctraPolyLineShape>(this)) && result;
        return true;
      case KeywordId("rect"):
        result = LoadShape(std::make_unique<TSpecctraRectShape>(this)) && result;
        return true;
      case KeywordId("rule"):
        // The boundary's rule is passed over, not translated.
        SkipUnknownBlock();
        DecreaseDepth();
        return true;
      default:
        // The boundary's clearance class is not translated either; as an unexpected token it
        // would fail the structure and cost the design its offset.
        if (id != tkUnknownWord || !SameTextIgnoringCase(Parser()->TokenText(), "clearance_class")) return false;
        SkipUnknownBlock();
        DecreaseDepth();
        return true;
    }
  });
  if (!FBoundingRect) ChooseBoundingRect();
  if (!FBoardShape) ChooseBoardShape();
  return loopResult && result;
}

bool TSpecctraDesignBoundary::LoadShape(std::unique_ptr<TSpecctraAbstractGeometryShape> shape) {
  // A shape that fails to load is dropped, but its closing parenthesis is still counted off the
  // depth.
  const bool loaded = shape->LoadFromFile();
  if (loaded) {
    shape->Normalize();
    FOtherShapes.push_back(std::move(shape));
  }
  DecreaseDepth();
  return loaded;
}

void TSpecctraDesignBoundary::ChooseBoundingRect() {
  const auto found = std::find_if(FOtherShapes.begin(), FOtherShapes.end(), [](const auto& shape) {
    // The kind check is what lets the shape be cast to a rect shape below; the layer name compares
    // without case, so pcb also matches.
    return shape->Kind() == eRect_Shape && IsOnLayer(*shape, "PCB");
  });
  if (found == FOtherShapes.end()) return;
  FBoundingRect.reset(static_cast<TSpecctraRectShape*>(found->release()));
  FOtherShapes.erase(found);
}

void TSpecctraDesignBoundary::ChooseBoardShape() {
  const auto found = std::find_if(FOtherShapes.rbegin(), FOtherShapes.rend(),
                                  [](const auto& shape) { return IsOnLayer(*shape, "SIGNAL"); });
  if (found == FOtherShapes.rend()) return;
  FBoardShape = std::move(*found);
  // For a reverse iterator r, std::next(r).base() points at the same element as r, so this erases
  // the slot just moved out of.
  FOtherShapes.erase(std::next(found).base());
}

TSpecctraAbstractGeometryShape* TSpecctraDesignBoundary::PcbOutlineShape() const {
  // The shape stays among the other shapes; nil when no polyline or filled polygon lies on layer
  // PCB.
  const auto found = std::find_if(FOtherShapes.rbegin(), FOtherShapes.rend(), [](const auto& shape) {
    return IsOutlineKind(*shape) && IsOnLayer(*shape, "PCB");
  });
  return found == FOtherShapes.rend() ? nullptr : found->get();
}

TSpecctraExtent TSpecctraDesignBoundary::DesignExtent() {
  if (FBoundingRect) return FBoundingRect->GetBounds();
  // FBoardShape is not among the other shapes, so it never widens this extent.
  TSpecctraExtent extent;
  for (const auto& shape : FOtherShapes) {
    const TSpecctraExtent& bounds = shape->GetBounds();
    extent.MinX = std::min(extent.MinX, bounds.MinX);
    extent.MinY = std::min(extent.MinY, bounds.MinY);
    extent.MaxX = std::max(extent.MaxX, bounds.MaxX);
    extent.MaxY = std::max(extent.MaxY, bounds.MaxY);
  }
  return extent;
}

bool TSpecctraDesignBoundary::ExportToPcb() {
  // Boards that give their outline as a path on layer pcb use it like a bounding rectangle.
  TSpecctraAbstractGeometryShape* pcbOutline =
      !FBoardShape && !FBoundingRect ? PcbOutlineShape() : nullptr;
  TSpecctraAbstractGeometryShape* boardShape =
      FBoardShape ? FBoardShape.get() : FBoundingRect ? FBoundingRect.get() : pcbOutline;
  // A missing outline is only warned about; the export still succeeds.
  if (!boardShape) {
    ReportWarning("Board Shape Not Found, Design Bounding Rectangle Not Found!");
    return true;
  }
  if (FBoundingRect) FBoundingRect->ExportToPcb();
  boardShape->ExportToPcb();
  const std::vector<TPcbPoint> outline = boardShape->HostOutline();
  // An empty outline, or one that does not fit, leaves the board outline and planes untouched; the
  // other shapes are still exported.
  if (!outline.empty() && boardShape->CheckOutlineFits(outline)) {
    SetBoardOutline(outline);
    if (!ExportPlaneFills(outline)) ReportError("Internal planes not converted.");
  }
  for (const auto& shape : FOtherShapes)
    if (shape.get() != pcbOutline && !shape->ExportToPcb()) break;
  return true;
}

bool TSpecctraDesignBoundary::SetBoardOutline(std::span<const TPcbPoint> outline) {
  const PcbHandle board = GetBoardHandle();
  PcbBoardRecord record{};
  QueryPcbBoardRecord(kPcbMessageRead, board, record);
  if (!record.boardOutline) {
    CreatePcbBoardOutline(board);
    QueryPcbBoardRecord(kPcbMessageRead, board, record);
  }
  auto boardOutline = std::make_unique<TPcbBoardOutline>(record.boardOutline);
  boardOutline->Update(kPcbMessageRead);
  // The old points are cleared and written before the new ones are set; only the second write
  // decides the answer.
  boardOutline->ClearOutline();
  boardOutline->Update(kPcbMessageWrite);
  boardOutline->SetOutline(outline);
  const bool written = boardOutline->Update(kPcbMessageWrite) == kPcbOk;
  QueryPcbBoardRecord(kPcbMessageWrite, board, record);
  UpdatePcbBoardOutline(board);
  return written;
}

bool TSpecctraDesignBoundary::ExportPlaneFills(std::span<const TPcbPoint> outline) {
  auto* structure = dynamic_cast<TSpecctraAbstractStructureDescriptor*>(Owner());
  if (!structure) return true;
  TSpecctraLayerStack& stack = structure->LayerStack();
  for (int32_t i = 0; i < stack.LayerCount(); ++i) {
    const TSpecctraLayer* layer = stack.LayerAt(i);
    // Only power layers with exactly one plane net and a host layer get a plane: (use_net GND VCC)
    // names two and is skipped.
    if (layer->Kind() != lkPower || layer->PlaneNets().size() != 1 || !layer->HostLayerId())
      continue;
    TSpecctraObject* net = FindNet(layer->PlaneNets().front());
    THostPlacement placement;
    placement.Layer = layer->HostLayerId();
    // A plane net with no host net leaves the plane without a net (0).
    placement.Net = net ? ExistingHostNet(*net) : 0;
    placement.Container = GetBoardHandle();
    // The first plane the host refuses ends the loop, and the caller reports the error.
    if (!AddHostSplitPlane(placement, outline)) return false;
  }
  return true;
}
