#include "model/library/OutComponentPlacementDescriptor.h"

#include <cmath>

#include "common/NumberFormat.h"
#include "model/base/SpecctraText.h"
#include "model/files/ResolutionDescriptors.h"
#include "rtl/PcbComponent.h"
#include "rtl/PcbIteration.h"
#include "rtl/TranslationState.h"
#include "specctra_io/NumberParsing.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {

int32_t HostCoordinate(double value) {
  return static_cast<int32_t>(std::nearbyint(value));
}

// A rotation in the session's range, 0 up to 360 degrees.
double SessionRotation(double degrees) {
  double rotation = std::fmod(degrees, 360.0);
  if (rotation < 0) rotation += 360.0;
  return rotation == 0 || rotation >= 360.0 ? 0.0 : rotation;  // no -0, no 360
}

}  // namespace

bool TOutComponentPlacementDescriptor::ImportFromPcb() {
  ForEachPcbObject(GetBoardHandle(), kPcbObjectComponent,
                   [&](PcbHandle handle) { AddHostComponent(handle); });
  return true;
}

void TOutComponentPlacementDescriptor::AddHostComponent(PcbHandle handle) {
  TPcbComponent component(handle);
  component.Update(kPcbMessageRead);
  TCompInstancePlacementInfo info;
  info.Designator = component.GetName();
  info.X = component.GetX();
  info.Y = component.GetY();
  info.Back = component.GetLayer() != kTopLayer;
  info.Rotation = component.GetRotation();
  AddPlacement(component.GetFootprint(), std::move(info));
}

void TOutComponentPlacementDescriptor::AddPlacement(const std::string& footprint,
                                                    TCompInstancePlacementInfo info) {
  std::string designator = info.Designator;
  FFootprints[footprint].emplace(std::move(designator), std::move(info));
}

bool TOutComponentPlacementDescriptor::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  for (const auto& [footprint, designators] : FFootprints) {
    writer.WriteLine("(component " + QuoteName(footprint), true);
    writer.IndentIn(1);
    for (const auto& [designator, info] : designators) {
      // The import gives a part the design's rotation on either side, so the host rotation
      // is written back as it stands.
      const double rotation = SessionRotation(info.Rotation);
      writer.WriteLine("(place " + QuoteName(designator) + " " +
                           FormatNumber(ToSpecctraX(HostCoordinate(info.X))) + " " +
                           FormatNumber(ToSpecctraY(HostCoordinate(info.Y))) + " " +
                           (info.Back ? "back" : "front") + " " + FormatNumber(rotation) + ")",
                       true);
    }
    writer.IndentOut(1);
    writer.WriteLine(")", true);
  }
  return true;
}

bool TOutComponentPlacementDescriptor::LoadFromFile() {
  bool result = true;
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    switch (id) {
      case KeywordId("resolution"): result = LoadResolution() && result; return true;
      case KeywordId("component"): result = LoadComponent() && result; return true;
      default: return false;
    }
  });
  return loopResult && result;
}

//   (resolution UNIT n): the unit and the fractions of it that the numbers count.
bool TOutComponentPlacementDescriptor::LoadResolution() {
  TSpecctraParser& parser = *Parser();
  SetUnitKind(UnitFromToken(*this, parser.NextToken()));
  const int32_t value = parser.ReadInteger();
  const bool read = !parser.NumberError() && value > 0;
  if (read) FResolution = value;
  const bool closed = parser.ExpectToken(tkCloseParen);
  if (closed) DecreaseDepth();
  return closed && read;
}

// (component IMAGE (place ...) ...): the image is the board's; the places name the parts. The
// loop ends with the component's own closing parenthesis.
bool TOutComponentPlacementDescriptor::LoadComponent() {
  bool result = true;
  Parser()->NextToken();  // the image
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    if (id != KeywordId("place")) return false;
    result = LoadPlace() && result;
    return true;
  });
  return loopResult && result;
}

//   (place REF x y side rotation (PN ...) ...): statements after the rotation have no
//   counterpart on the board and are passed over; a place without a position moves nothing.
bool TOutComponentPlacementDescriptor::LoadPlace() {
  TSpecctraParser& parser = *Parser();
  const int32_t line = parser.Line();
  std::vector<std::pair<int32_t, std::string>> words;
  for (int32_t id = parser.NextToken(); id != tkCloseParen && !StopRequested();
       id = parser.NextToken()) {
    if (id == tkOpenParen) parser.SkipBlock();
    else words.emplace_back(id, parser.TokenText());
  }
  DecreaseDepth();
  if (words.size() < 3) return true;
  TCompInstancePlacementInfo place;
  place.Designator = words[0].second;
  const std::optional<double> x = ParseSpecctraReal(words[1].second);
  const std::optional<double> y = ParseSpecctraReal(words[2].second);
  const int32_t side = words.size() > 3 ? words[3].first : KeywordId("front");
  const std::optional<double> rotation =
      words.size() > 4 ? ParseSpecctraReal(words[4].second) : std::optional<double>(0.0);
  if (!x || !y || !rotation || (side != KeywordId("front") && side != KeywordId("back"))) {
    ReportError("The place statement of " + place.Designator + " in line " +
                std::to_string(line) + " is not understood; the part stays where it is.");
    return false;
  }
  place.X = *x;
  place.Y = *y;
  place.Back = side == KeywordId("back");
  place.Rotation = *rotation;
  FReadPlaces.push_back(std::move(place));
  return true;
}

bool TOutComponentPlacementDescriptor::ExportToPcb() {
  std::map<std::string, PcbHandle, TLessIgnoringCase> components;
  ForEachPcbObject(GetBoardHandle(), kPcbObjectComponent, [&](PcbHandle handle) {
    TPcbComponent component(handle);
    component.Update(kPcbMessageRead);
    components.emplace(component.GetName(), handle);
  });
  TTranslationState& state = TranslationState();
  if (FResolution > 0) state.ResolutionScale = FResolution;
  for (const TCompInstancePlacementInfo& place : FReadPlaces) {
    const auto found = components.find(place.Designator);
    if (found == components.end()) {
      ReportWarning("Component " + place.Designator + " of the session is not on the board.");
      continue;
    }
    PlaceComponent(found->second, place);
  }
  state.ResolutionScale = 1.0;
  return true;
}

// The same steps the design import takes to place a new part: side and rotation, then the
// position; the pads and outline are held relative to the part and follow it.
void TOutComponentPlacementDescriptor::PlaceComponent(PcbHandle handle,
                                                      const TCompInstancePlacementInfo& place) {
  TPcbComponent component(handle);
  component.Update(kPcbMessageRead);
  component.SetLayer(place.Back ? kBottomLayer : kTopLayer);
  component.SetRotation(place.Rotation);
  component.Update(kPcbMessageSecondWrite);
  component.SetX(ToBoardX(place.X));
  component.SetY(ToBoardY(place.Y));
  component.Update(kPcbMessageSecondWrite);
}
