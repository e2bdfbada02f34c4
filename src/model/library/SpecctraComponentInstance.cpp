/*
 * Parses one component placement and builds its host component from the image it names.
 * LoadFromFile takes the designator and then the statements; the first bare token starts the
 * position, read as X, Y, side and rotation. ExportToPcb finds the image by FImageName and checks
 * that the image allows the instance's side. It lends the instance to the image as current while
 * the image builds the component, and then takes over the component's handle. PlaceHostComponent
 * sets the designator, layer, rotation and position and adds the component to the board.
 */
#include "model/library/SpecctraComponentInstance.h"

#include "common/AsciiText.h"
#include "model/base/SpecctraText.h"
#include "model/files/SpecctraFile.h"
#include "model/library/SpecctraCompImage.h"
#include "rtl/PcbComponent.h"
#include "rtl/PcbObjectCalls.h"
#include "rtl/PcbText.h"
#include "specctra_io/SpecctraParser.h"

bool TSpecctraComponentInstance::LoadFromFile() {
  SetName(Parser()->NextTokenText());
  bool result = true;
  const bool loopResult =
      RunTolerantParseLoop([&](int32_t id) { return HandleStatement(id, result); });
  return loopResult && result;
}

bool TSpecctraComponentInstance::HandleStatement(int32_t id, bool& result) {
  switch (id) {
    case tkOpenParen:
    // Parentheses are left to the tolerant loop.
    case tkCloseParen: return false;
    case KeywordId("mirror"):
      // A choice that does not match clears result, but parsing goes on.
      result = LoadChoice(FMirror, {{KeywordId("off"), 0}, {KeywordId("x"), 1}, {KeywordId("y"), 2},
                                    {KeywordId("xy"), 3}}) && result;
      return true;
    case KeywordId("status"):
      result = LoadChoice(FStatus, {{KeywordId("added"), 1}, {KeywordId("deleted"), 2},
                                    {KeywordId("substituted"), 3}}) && result;
      return true;
    case KeywordId("lock_type"):
      result = LoadChoice(FLockType, {{KeywordId("position"), 1}, {KeywordId("gate"), 2},
                                      {KeywordId("subgate"), 3}, {KeywordId("pin"), 4}}) && result;
      return true;
    // logical_part and pn each take the next token as it is.
    case KeywordId("logical_part"): FLogicalPart = Parser()->NextTokenText(); return true;
    case KeywordId("pn"): FPartNumber = Parser()->NextTokenText(); return true;
    case KeywordId("rule"): result = LoadRule() && result; return true;
    case KeywordId("pin"):
      // A pin's own rules (an autorouter writes its clearance class) have no counterpart on
      // the board: reported once per design.
      SkipBlockOncePerKind();
      // Each skipped block is closed at this level so that the depth stays balanced.
      DecreaseDepth();
      return true;
    case KeywordId("region"):
    case KeywordId("place_rule"):
    case KeywordId("property"):
      SkipUnknownBlock();
      DecreaseDepth();
      return true;
    default:
      // The first other token begins the position; later ones are unexpected.
      if (FPositionRead) return false;
      FPositionRead = true;
      result = LoadPlacement() && result;
      return true;
  }
}

// The current token, the one that fell to default, must be X, and Y comes next. FUnplaced is
// cleared only after both numbers parse.
bool TSpecctraComponentInstance::LoadPlacement() {
  TSpecctraParser& parser = *Parser();
  double x = 0;
  if (!parser.CurrentAsFloat(x)) return false;
  FPosition.X = x;
  FPosition.Y = parser.ReadFloat();
  if (parser.NumberError()) return false;
  FUnplaced = false;
  switch (NextTokenId()) {
    case KeywordId("front"): FSide = 0; break;
    case KeywordId("back"): FSide = 1; break;
    // A side other than front or back fails, and the rotation is not read.
    default: return HandleToken() && false;
  }
  FRotation = parser.ReadFloat();
  return !parser.NumberError();
}

// The first matching keyword wins; for example, mirror xy stores 3. With no match, the field is
// left unchanged and the result is false.
bool TSpecctraComponentInstance::LoadChoice(
    uint8_t& field, std::initializer_list<std::pair<int32_t, uint8_t>> choices) {
  const int32_t id = NextTokenId();
  for (const auto& [keyword, value] : choices) {
    if (id == keyword) {
      field = value;
      return true;
    }
  }
  return HandleToken() && false;
}

TSpecctraCompImage* TSpecctraComponentInstance::FindImage() {
  auto* file = dynamic_cast<TSpecctraFile*>(TopObject());
  // Without a file the image is not found, and ExportToPcb reports that.
  return file ? dynamic_cast<TSpecctraCompImage*>(file->FindImage(FImageName)) : nullptr;
}

bool TSpecctraComponentInstance::ExportToPcb() {
  TSpecctraCompImage* image = FindImage();
  if (!image) {
    ReportError("Footprint " + FImageName + " not found. Cannot import component " + Name());
    return false;
  }
  // Side 2 allows both sides; a front-only image (0) used by an instance on the back (1) is
  // rejected.
  if (image->Side() != 2 && image->Side() != FSide) {
    std::string side;
    SideName(FSide, side);
    ReportError("Footprint " + FImageName + " doesn't allow placement on " + side +
                " for component " + Name());
    return false;
  }
  // The instance is current only while the image builds, so PrefetchPinNets sees it. Clearing the
  // image's handle afterwards keeps the next instance from finding this component there.
  image->SetCurrentInstance(this);
  image->ExportToPcb();
  SetHostHandle(image->HostHandle());
  image->SetHostHandle(0);
  image->SetCurrentInstance(nullptr);
  return PlaceHostComponent(HostHandle());
}

bool TSpecctraComponentInstance::PlaceHostComponent(PcbHandle handle) {
  TPcbComponent component(handle);
  component.Update(kPcbMessageRead);
  component.SetOption1(1);
  component.SetOption2(0);
  TPcbText designator(component.GetDesignatorText());
  designator.Update(kPcbMessageRead);
  // The designator text is the name passed through CutText with the limit 254.
  designator.SetText(CutText(Name(), 254));
  designator.SetLayer(kTopOverlay);
  designator.Update(kPcbMessageWrite);
  component.SetRoutedState(1);
  // Side 1 goes on the bottom layer, and anything else on the top layer.
  component.SetLayer(FSide == 1 ? kBottomLayer : kTopLayer);
  component.SetRotation(FRotation);
  // Layer and rotation are written before the position is set, and the position gets a second
  // write of its own.
  component.Update(kPcbMessageSecondWrite);
  // A part without a position goes one inch from the file origin in X and in Y.
  const double inch = UnitsPerInch(UnitKind());
  component.SetX(ToBoardX(FUnplaced ? inch : FPosition.X));
  component.SetY(ToBoardY(FUnplaced ? inch : FPosition.Y));
  component.Update(kPcbMessageSecondWrite);
  // 0 means the board took the component; otherwise the component is destroyed, the handle cleared
  // and false returned.
  if (AddPcbObjectToContainer(GetBoardHandle(), handle) == 0) return true;
  DestroyPcbObject(handle);
  SetHostHandle(0);
  return false;
}
