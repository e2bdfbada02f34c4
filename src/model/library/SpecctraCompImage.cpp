/*
 * Parses an image block into its side, unit, outline, pins, keepouts, conductors and vias, and
 * builds a host component from them for the instance set as current. LoadFromFile hands each
 * statement to HandleStatement; keepouts, conductors and vias go through LoadInto into lists made
 * on first use. ExportToPcb creates the component, zeroes the board offset in the translation
 * state while the outline and contents are converted, and then restores it from the structure
 * section. The component's handle is left in the image's host handle for the instance to take
 * over. FindPinPadstack caches each padstack description by name, misses included.
 */
#include "model/library/SpecctraCompImage.h"

#include <cmath>
#include <limits>

#include "model/files/ResolutionDescriptors.h"
#include "model/files/SpecctraFile.h"
#include "model/geometry/SpecctraCircleShape.h"
#include "model/geometry/SpecctraEmbededConductor.h"
#include "model/geometry/SpecctraFilledPolyShape.h"
#include "model/geometry/SpecctraPolyLineShape.h"
#include "model/geometry/SpecctraRectShape.h"
#include "model/library/SpecctraCompPin.h"
#include "model/library/SpecctraPad.h"
#include "model/library/SpecctraPadstack.h"
#include "model/library/SpecctraViaInstance.h"
#include "model/network/PinNets.h"
#include "model/structure/SpecctraKeepout.h"
#include "rtl/PcbComponent.h"
#include "rtl/PcbObjectCalls.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"


namespace {

// The start of the bounding rectangle: any extent widens it.
constexpr double kNoExtent = 9.9999e8;

// Each side takes the outer value; for example, box (0,0)-(10,10) widened by (-5,2)-(3,12) becomes
// (-5,0)-(10,12).
void Widen(TSpecctraExtent& box, const TSpecctraExtent& by) {
  box.MinX = std::min(box.MinX, by.MinX);
  box.MinY = std::min(box.MinY, by.MinY);
  box.MaxX = std::max(box.MaxX, by.MaxX);
  box.MaxY = std::max(box.MaxY, by.MaxY);
}

// A null list is skipped by the loop condition, and an item without a primary shape adds nothing.
template <class Item>
void WidenByPrimaryShapes(TSpecctraExtent& box, TSpecctraList* list) {
  for (int32_t i = 0; list && i < list->Count(); ++i)
    if (auto* shape = static_cast<Item*>(list->ObjectAt(i))->PrimaryShape())
      Widen(box, shape->GetBounds());
}

}  // namespace

TSpecctraCompImage::TSpecctraCompImage(TSpecctraObject* owner) : TSpecctraObject(owner) {}

TSpecctraCompImage::~TSpecctraCompImage() = default;

bool TSpecctraCompImage::LoadFromFile() {
  // The first token after the keyword is the image name.
  SetName(Parser()->NextTokenText());
  bool result = true;
  const bool loopResult =
      RunTolerantParseLoop([&](int32_t id) { return HandleStatement(id, result); });
  return loopResult && result;
}

bool TSpecctraCompImage::HandleStatement(int32_t id, bool& result) {
  switch (id) {
    // All six keepout keywords load into the one keepout list.
    case KeywordId("keepout"):
    case KeywordId("place_keepout"):
    case KeywordId("via_keepout"):
    case KeywordId("wire_keepout"):
    case KeywordId("bend_keepout"):
    case KeywordId("elongate_keepout"):
      result = LoadInto<TSpecctraKeepout>(FKeepouts) && result;
      return true;
    case KeywordId("conductor"):
      SetFreePrimitiveFlag(true);
      result = LoadInto<TSpecctraEmbededConductor>(FConductors) && result;
      return true;
    case KeywordId("via"):
      SetFreePrimitiveFlag(true);
      result = LoadInto<TSpecctraViaInstance>(FVias) && result;
      return true;
    case KeywordId("outline"): result = LoadOutline() && result; return true;
    case KeywordId("pin"): result = LoadPin() && result; return true;
    case KeywordId("side"): result = LoadSide() && result; return true;
    case KeywordId("unit"):
      // The unit's token is taken directly and does not affect result.
      SetUnitKind(UnitFromToken(*this, NextTokenId()));
      return true;
    case KeywordId("rule"): result = LoadRule() && result; return true;
    case KeywordId("place_rule"): result = LoadPlaceRule() && result; return true;
    case KeywordId("property"): result = LoadProperty() && result; return true;
    // false tells the parse loop that the statement is not one of the image's own.
    default: return false;
  }
}

template <class Item>
bool TSpecctraCompImage::LoadInto(std::unique_ptr<TSpecctraList>& list) {
  auto item = std::make_unique<Item>(this);
  const bool loaded = item->LoadFromFile();
  // Depth is decreased whether or not the item loaded; a failed item is discarded, and no list is
  // created for it.
  DecreaseDepth();
  if (!loaded) return false;
  if (!list) list = std::make_unique<TSpecctraList>();
  list->Add(std::move(item));
  return true;
}

bool TSpecctraCompImage::LoadSide() {
  switch (NextTokenId()) {
    case KeywordId("front"): FSide = 0; return true;
    case KeywordId("back"): FSide = 1; return true;
    case KeywordId("both"): FSide = 2; return true;
    // HandleToken runs for its effect on the token, but the result is always false.
    default: return HandleToken() && false;
  }
}

bool TSpecctraCompImage::LoadOutline() {
  // The outline needs a nested shape block. Depth is raised for the parenthesis consumed here and
  // lowered again after the shape has loaded.
  if (NextTokenId() != tkOpenParen) return HandleToken() && false;
  SetBlockDepth(BlockDepth() + 1);
  std::unique_ptr<TSpecctraAbstractGeometryShape> shape;
  switch (NextTokenId()) {
    case KeywordId("circle"): shape = std::make_unique<TSpecctraCircleShape>(this); break;
    case KeywordId("path"): shape = std::make_unique<TSpecctraPolyLineShape>(this); break;
    case KeywordId("polygon"): shape = std::make_unique<TSpecctraFilledPolyShape>(this); break;
    case KeywordId("rect"): shape = std::make_unique<TSpecctraRectShape>(this); break;
    default: return HandleToken() && false;
  }
  const bool loaded = shape->LoadFromFile();
  DecreaseDepth();
  if (!loaded) return false;
  // A later outline statement replaces an earlier one, normalized first.
  shape->Normalize();
  FOutline = std::move(shape);
  return true;
}

bool TSpecctraCompImage::LoadPin() {
  auto pin = std::make_unique<TSpecctraCompPin>(this);
  const bool loaded = pin->LoadFromFile();
  DecreaseDepth();
  // A pin that reports HeldArray is not added to FPins and is destroyed here; its load result is
  // still returned.
  if (loaded && !pin->HeldArray()) FPins.Add(std::move(pin));
  return loaded;
}

const TPinPadstack* TSpecctraCompImage::FindPinPadstack(std::string_view name) {
  // A name the library lacks is cached as nullopt, so it is described once per image. The returned
  // pointer targets a map value, and unordered_map elements keep their address when later names
  // are inserted.
  auto found = FPadstacks.find(name);
  if (found == FPadstacks.end())
    found = FPadstacks.emplace(std::string(name), DescribeLibraryPadstack(name)).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<TPinPadstack> TSpecctraCompImage::DescribeLibraryPadstack(std::string_view name) {
  auto* file = dynamic_cast<TSpecctraFile*>(TopObject());
  // Without a file or library section the error is reported and the nullopt gets cached by
  // FindPinPadstack.
  if (!file || !file->LibrarySection()) {
    ReportError("Invalid library reference ponter returned during pin padstack retrieval.");
    return std::nullopt;
  }
  auto* padstack = dynamic_cast<TSpecctraPadstack*>(file->FindPadstack(name));
  if (!padstack) return std::nullopt;
  padstack->ReportPadsOnUnmappedLayers();
  auto* structure = file->StructureSection();
  // Without a structure section the padstack is described with no layer stack.
  return DescribePadstack(*padstack, structure ? &structure->LayerStack() : nullptr);
}

std::unique_ptr<TSpecctraAbstractGeometryShape> TSpecctraCompImage::ImageBoundingRect() {
  // The box starts inverted so that the first extent sets all four sides.
  TSpecctraExtent box{kNoExtent, kNoExtent, -kNoExtent, -kNoExtent};
  for (int32_t i = 0; i < FPins.Count(); ++i)
    Widen(box, static_cast<TSpecctraCompPin*>(FPins.ObjectAt(i))->PinExtent());
  WidenByPrimaryShapes<TSpecctraEmbededConductor>(box, FConductors.get());
  WidenByPrimaryShapes<TSpecctraKeepout>(box, FKeepouts.get());
  // A side still at its start value means nothing widened the box. An image with no pins,
  // conductors or keepouts therefore gets the rectangle (0,0)-(0,0).
  if (box.MinX == kNoExtent || box.MinY == kNoExtent || box.MaxX == -kNoExtent ||
      box.MaxY == -kNoExtent)
    box = {};
  auto rect = std::make_unique<TSpecctraRectShape>(this);
  *rect->Vertex(0) = {box.MinX, box.MinY};
  *rect->Vertex(1) = {box.MaxX, box.MaxY};
  return rect;
}

bool TSpecctraCompImage::ExportToPcb() {
  TPcbComponent component(CreatePcbObject(kPcbObjectComponent));
  // The handle stays on the image until ExportToPcb of the component instance takes it and clears
  // it.
  SetHostHandle(component.GetHandle());
  component.Update(kPcbMessageRead);
  // The footprint gets the image name passed through CutText with the limit 250.
  component.SetFootprint(CutText(Name(), 250));
  // The board offset is zero while the outline and contents are converted; RestoreBoardOffset puts
  // the structure section's offset back at the end.
  TranslationState().BoardOffsetX = 0;
  TranslationState().BoardOffsetY = 0;
  // A missing or zero-area outline is replaced by the bounding rectangle, and if that too has zero
  // area no outline is exported.
  if (!FOutline || FOutline->GetArea() == 0) FOutline = ImageBoundingRect();
  if (FOutline->GetArea() > 0) FOutline->ExportToPcb();
  ExportContents();
  // The component is written after its contents, then read back.
  component.Update(kPcbMessageSecondWrite);
  component.Update(kPcbMessageRead);
  RestoreBoardOffset();
  return true;
}

void TSpecctraCompImage::ExportContents() {
  // Nets are prefetched before the pins export.
  PrefetchPinNets();
  ExportAllToPcb(&FPins);
  if (FConductors) ExportAllToPcb(FConductors.get());
  if (FVias) ExportAllToPcb(FVias.get());
  if (FKeepouts) ExportAllToPcb(FKeepouts.get());
}

void TSpecctraCompImage::PrefetchPinNets() {
  // Without a current instance there are no instance pins to prefetch.
  if (!FCurrentInstance) return;
  std::vector<std::string> pins;
  pins.reserve(static_cast<std::size_t>(FPins.Count()));
  for (int32_t i = 0; i < FPins.Count(); ++i)
    pins.push_back(static_cast<TSpecctraCompPin*>(FPins.ObjectAt(i))->FullName());
  ::PrefetchPinNets(pins);
}

void TSpecctraCompImage::RestoreBoardOffset() {
  const auto* file = dynamic_cast<const TSpecctraFile*>(TopObject());
  const TVertex offset = file && file->StructureSection() ? file->StructureSection()->BoardOffset()
                                                          : TVertex{};
  // Rounded to the nearest integer, for example 12.6 to 13; a file without a structure section
  // gives offset 0.
  TranslationState().BoardOffsetX = static_cast<int32_t>(std::nearbyint(offset.X));
  TranslationState().BoardOffsetY = static_cast<int32_t>(std::nearbyint(offset.Y));
}
